/*
 * Draws a model into a 16-bit picture held in memory: the primitive list collects the model's
 * polygons through the camera, and the rasterizer then draws that list. The constructor does the
 * lasting setup, including handing the rasterizer the picture's own storage, so m_picture must not
 * be resized afterwards. Render can be called again and again, while FitTo uses one render as a
 * measurement and then changes scale and offsets for the next. The scale is held here and in the
 * camera, the offsets here and in the list, so each pair must change together.
 */
#include "tools/model_render.h"

#include <algorithm>
#include <cmath>

#include "engine/model.h"
#include "engine/texture.h"
#include "engine/transform.h"

namespace {

constexpr int kDepthBuckets = 10000;
constexpr float kNearDepth = 100.0f;
constexpr float kFarDepth = 3500.0f;
constexpr std::uint16_t kGameKeyTexel = 0xFFFF;

}  // namespace

ModelRenderer::ModelRenderer(const RenderSettings& settings)
    : m_settings(settings),
      m_picture(static_cast<std::size_t>(settings.width) * static_cast<std::size_t>(settings.height)) {
    m_camera.SetOrthographic(settings.scale);
    const CVector3 target{0.0f, 0.0f, 0.0f};
    if (settings.camera == ViewCamera::Room) {
        m_camera.SetLocal(LookAt({1000.0f, 1000.0f, 1000.0f}, target, 0.0f));
        // The cage puts the optical axis a little left of and below the centre.
        m_nOffsetX = settings.width / 2 - 5;
        m_nOffsetY = settings.height / 2 + 5;
    } else {
        // The square root of 3 times 1000, about 1732, is the length of (1000, 1000, 1000), so
        // both cameras stand equally far from the origin and share one depth range.
        m_camera.SetLocal(LookAt({0.0f, 0.0f, std::sqrt(3.0f) * 1000.0f}, target, 0.0f));
        m_nOffsetX = settings.width / 2;
        m_nOffsetY = settings.height / 2;
    }
    m_list.SetScreenOffset(m_nOffsetX, m_nOffsetY);
    m_list.SetDepthBuckets(kDepthBuckets, kNearDepth, kFarDepth);
    m_list.SetDrawAllKeyed(true);
    m_rasterizer.SetMode(CRasterizer::kMode16);
    m_rasterizer.SetClip(0, settings.height, 0, settings.width);
    m_rasterizer.SetTarget(m_picture.data(), settings.width);
    m_rasterizer.SetKeyTexel(kGameKeyTexel);
}

void ModelRenderer::Render(CModel& model, const CTexture& texture) {
    std::fill(m_picture.begin(), m_picture.end(), m_settings.background);
    m_list.Clear();
    m_list.ResetBounds();
    m_list.AddModel(model, m_camera, &texture);
    m_list.Draw(m_rasterizer);
}

bool ModelRenderer::FitTo(CModel& model, const CTexture& texture) {
    constexpr float kFill = 0.85f;  // of the picture's width or height, whichever binds first
    Render(model, texture);
    int left = 0, top = 0, right = 0, bottom = 0;
    if (!Bounds(left, top, right, bottom)) {
        return false;
    }
    const float scale = m_settings.scale;
    // The bounds include both edge pixels, hence the + 1, which also keeps a one-pixel box from
    // dividing by zero. A box 100 wide and 200 high in a 470 x 476 picture allows 3.995 and 2.023;
    // the smaller wins.
    const float grow = std::min(kFill * static_cast<float>(m_settings.width) / static_cast<float>(right - left + 1),
                                kFill * static_cast<float>(m_settings.height) / static_cast<float>(bottom - top + 1));
    // The model's centre, in model units from the optical axis, goes to the picture's centre.
    const float centreX = (0.5f * static_cast<float>(left + right) - static_cast<float>(m_nOffsetX)) / scale;
    const float centreY = (0.5f * static_cast<float>(top + bottom) - static_cast<float>(m_nOffsetY)) / scale;
    m_settings.scale = scale * grow;
    // With offset 230, scale 0.155 and a box centred at x = 260, the centre lies 30 pixels off the
    // axis; doubling the scale makes that 60, so the new offset is 235 - 60 = 175.
    m_nOffsetX = static_cast<int>(std::lround(0.5f * static_cast<float>(m_settings.width) - centreX * m_settings.scale));
    m_nOffsetY = static_cast<int>(std::lround(0.5f * static_cast<float>(m_settings.height) - centreY * m_settings.scale));
    // Only later renders use the new values: the picture and the bounds still show the measuring
    // render until Render is called again.
    m_camera.SetOrthographic(m_settings.scale);
    m_list.SetScreenOffset(m_nOffsetX, m_nOffsetY);
    return true;
}

bool ModelRenderer::Bounds(int& left, int& top, int& right, int& bottom) const {
    return m_list.GetBounds(left, top, right, bottom) != 0;
}
