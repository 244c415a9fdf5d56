#include "pet/preview_room.h"

#include <algorithm>

#include "engine/model.h"
#include "engine/motion.h"
#include "engine/transform.h"
#include "pet/figure.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"

namespace {

constexpr float kCameraScale = 0.155f;
constexpr int kDepthBuckets = 10000;
constexpr float kNearDepth = 100.0f;
constexpr float kFarDepth = 2500.0f;
constexpr int kScreenOffsetX = 230;
constexpr int kScreenOffsetY = 243;

}  // namespace

CPreviewRoom::CPreviewRoom() = default;
CPreviewRoom::~CPreviewRoom() = default;

bool CPreviewRoom::Init() {
  m_pFigure = std::make_unique<CFigure>();
  if (!m_picture.Create(kRoomWidth, kRoomHeight, kRoomKeyColour)) return false;
  m_rasterizer.SetMode(CRasterizer::kMode16);
  m_rasterizer.SetClip(0, kRoomHeight, 0, kRoomWidth);
  m_rasterizer.SetTarget(m_picture.Pixels(), kRoomWidth);
  m_rasterizer.SetKeyTexel(kRoomKeyColour);
  m_camera.SetOrthographic(kCameraScale);
  if (!m_pFigure->CreateEmpty()) return false;
  m_camera.SetLocal(LookAt(g_RoomEye, g_RoomTarget, 0.0f));
  m_list.SetDepthBuckets(kDepthBuckets, kNearDepth, kFarDepth);
  m_list.SetScreenOffset(kScreenOffsetX, kScreenOffsetY);
  m_list.SetDrawAllKeyed(true);
  return true;
}

bool CPreviewRoom::IsReady() const { return m_pFigure != nullptr && m_picture.IsCreated(); }

bool CPreviewRoom::LoadFigure(const std::string& modelPath, const std::string& texturePath) {
  if (!IsReady()) return false;
  m_picture.Fill(kRoomKeyColour);
  if (!m_pFigure->LoadModel(modelPath, texturePath)) {
    m_pFigure->Reset();
    return false;
  }
  m_pFigure->m_nFrame = 0;
  m_pFigure->PlaceAtCell(1, 1, 0);
  return true;
}

bool CPreviewRoom::LoadMotion(const std::string& motionPath) {
  return IsReady() && m_pFigure->GetModel() != nullptr && m_pFigure->LoadMotion(motionPath);
}

void CPreviewRoom::ClearFigure() {
  if (m_pFigure) m_pFigure->Reset();
  if (m_picture.IsCreated()) m_picture.Fill(kRoomKeyColour);
}

void CPreviewRoom::SetScale(float scale) { m_camera.SetOrthographic(scale); }

void CPreviewRoom::SetPosition(float x, float y, float z) {
  if (m_pFigure) m_pFigure->SetPosition(x, y, z);
}

void CPreviewRoom::SetAngle(float radians) {
  if (m_pFigure) m_pFigure->SetAngle(radians);
}

bool CPreviewRoom::HasFigure() const {
  return m_pFigure && m_pFigure->GetModel() != nullptr && m_pFigure->GetTexture() != nullptr;
}

int CPreviewRoom::GetFrame() const { return m_pFigure ? m_pFigure->m_nFrame : 0; }

void CPreviewRoom::Step() {
  if (!IsReady() || !HasFigure() || m_pFigure->GetMotion() == nullptr) return;
  const int frames = m_pFigure->GetMotion()->GetFrameCount();
  if (frames > 0 && m_pFigure->m_nFrame >= frames) m_pFigure->m_nFrame -= frames;
  m_pFigure->SetFrame(m_pFigure->m_nFrame);
  m_pFigure->m_nFrame += g_nSpeed;
  m_picture.Fill(kRoomKeyColour);
  m_list.Clear();
  m_rasterizer.SetClip(0, kRoomHeight, 0, kRoomWidth);
  m_list.AddModel(*m_pFigure->GetModel(), m_camera, m_pFigure->GetTexture());
  m_list.Draw(m_rasterizer);
  m_list.Clear();
}

void CPreviewRoom::Compose(const platform::Picture16& background, platform::Picture16& out) const {
  if (HasFigure() && m_picture.IsCreated()) {
    ComposePreview(m_picture, background, out);
    return;
  }
  out = background;
}

void ComposePreview(const platform::Picture16& picture, const platform::Picture16& background,
                    platform::Picture16& out) {
  const int w = std::min(background.Width(), picture.Width());
  const int h = std::min(background.Height(), picture.Height());
  out = background;
  if (w <= 0 || h <= 0) return;
  const std::int32_t stepX = (picture.Width() << 16) / w;
  const std::int32_t stepY = (picture.Height() << 16) / h;
  for (int y = 0; y < h; ++y) {
    const std::uint16_t* source = picture.Row((y * stepY) >> 16);
    std::uint16_t* row = out.Row(y);
    for (int x = 0; x < w; ++x) {
      const std::uint16_t pixel = source[(x * stepX) >> 16];
      if (pixel != kRoomKeyColour) row[x] = pixel;
    }
  }
}
