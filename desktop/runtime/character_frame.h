#pragma once

// The character's picture for one tick, built without a screen: the posed
// body rendered into a 16-bit picture, cut out by the key colour into a mask,
// with the tips laid over it. The window shows the picture where the mask
// says, at the rectangle the frame gives.

#include <cstdint>
#include <vector>

#include "engine/camera.h"
#include "engine/primitive_list.h"
#include "engine/rasterizer.h"
#include "platform/core/picture16.h"

class CMaskedImage;
class CModel;
class CTexture;

struct PlacedTip {
    const CMaskedImage* image = nullptr;
    int x = 0;
    int y = 0;
    bool inFront = true;
};

// A screen rectangle: left, top, width, height.
struct FrameRect {
    int left = 0, top = 0, width = 0, height = 0;
    bool IsEmpty() const { return width <= 0 || height <= 0; }
};

class CharacterFrame {
public:
    // Untouched pixels of the picture before the mask is made.
    static constexpr std::uint16_t kKeyColour = 0xFFFF;
    static constexpr std::uint8_t kMaskTransparent = 1;
    static constexpr std::uint8_t kMaskOpaque = 0;

    CharacterFrame();

    // Frame and camera sizes for a scale (values not above 0 keep the last);
    // headerValue is the motion file's vertical offset in unscaled pixels.
    void SetScale(double scale, int headerValue);

    // Renders the posed body (nothing without a texture) and the tips, for a
    // character at (x, y) on the screen. Returns where the picture goes; its
    // first width x height pixels of Picture() and Mask() (pitch FrameWidth)
    // hold it.
    FrameRect Build(CModel* body, const CTexture* texture, const PlacedTip& eventTip, const PlacedTip& permanentTip,
                    double x, double y);

    int FrameWidth() const { return m_nFrameWidth; }
    int FrameHeight() const { return m_nFrameHeight; }
    int OffsetY() const { return m_nOffsetY; }
    const CCamera& Camera() const { return m_camera; }
    const platform::Picture16& Picture() const { return m_picture; }
    // One byte per picture pixel: kMaskTransparent or kMaskOpaque.
    const std::vector<std::uint8_t>& Mask() const { return m_mask; }

private:
    bool EnsureBuffers();

    CCamera m_camera;
    CPrimitiveList m_list;
    CRasterizer m_rasterizer;
    int m_nFrameWidth = 0;
    int m_nFrameHeight = 0;
    int m_nOffsetX = 0;
    int m_nOffsetY = 0;
    platform::Picture16 m_picture;
    std::vector<std::uint8_t> m_mask;
};
