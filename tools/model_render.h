#pragma once

#include <cstdint>
#include <vector>

#include "engine/camera.h"
#include "engine/primitive_list.h"
#include "engine/rasterizer.h"

class CModel;
class CTexture;

// How a model is looked at.
enum class ViewCamera {
    Room,   // the cage's view: orthographic from (1000, 1000, 1000) at the origin
    Front,  // orthographic from +Z at the same distance, level
};

struct RenderSettings {
    int width = 470;
    int height = 476;
    ViewCamera camera = ViewCamera::Room;
    float scale = 0.155f;  // pixels per model unit
    std::uint16_t background = 0x7FFF;
};

// Draws posed models the way the game draws a cage: its camera, 10,000 depth
// buckets over [100, 3500), every polygon keyed with the transparent texel 0xFFFF,
// into a 16-bit RGB555 picture.
class ModelRenderer {
public:
    explicit ModelRenderer(const RenderSettings& settings);

    // Fills the picture with the background, then draws the model as posed now.
    void Render(CModel& model, const CTexture& texture);
    // Changes the scale and moves the optical axis so that the model as posed now
    // fills most of the picture, centred; the camera keeps its direction. False
    // when no part of the model is in view.
    bool FitTo(CModel& model, const CTexture& texture);

    const std::vector<std::uint16_t>& Picture() const { return m_picture; }
    int Width() const { return m_settings.width; }
    int Height() const { return m_settings.height; }
    // The screen rectangle the last render's polygons cover; false when none.
    bool Bounds(int& left, int& top, int& right, int& bottom) const;

private:
    RenderSettings m_settings;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    CCamera m_camera;
    CPrimitiveList m_list;
    CRasterizer m_rasterizer;
    std::vector<std::uint16_t> m_picture;
};
