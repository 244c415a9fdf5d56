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
        m_list.SetScreenOffset(settings.width / 2 - 5, settings.height / 2 + 5);
    } else {
        m_camera.SetLocal(LookAt({0.0f, 0.0f, std::sqrt(3.0f) * 1000.0f}, target, 0.0f));
        m_list.SetScreenOffset(settings.width / 2, settings.height / 2);
    }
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

bool ModelRenderer::Bounds(int& left, int& top, int& right, int& bottom) const {
    return m_list.GetBounds(left, top, right, bottom) != 0;
}
