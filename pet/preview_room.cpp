/*
 * Draws one figure into an off-screen picture filled with a key colour, then lays that picture
 * over a background. Init has to succeed first, then LoadFigure, then LoadMotion, which refuses a
 * figure without a model. Step draws and advances the motion, while Compose only reads the picture
 * last drawn and can be repeated without moving the figure.
 */
#include "pet/preview_room.h"

#include <algorithm>

#include "engine/model.h"
#include "engine/motion.h"
#include "engine/transform.h"
#include "pet/figure.h"
#include "pet/room_globals.h"
#include "pet/room_picture.h"

namespace {

// Far enough for a figure turning in the middle of the cage.
constexpr float kFarDepth = 2500.0f;

}  // namespace

CPreviewRoom::CPreviewRoom() = default;
CPreviewRoom::~CPreviewRoom() = default;

bool CPreviewRoom::Init() {
  m_pFigure = std::make_unique<CFigure>();
  return m_view.Init(kFarDepth) && m_pFigure->CreateEmpty();
}

bool CPreviewRoom::IsReady() const { return m_pFigure != nullptr && m_view.picture.IsCreated(); }

bool CPreviewRoom::LoadFigure(const std::string& modelPath, const std::string& texturePath) {
  if (!IsReady()) return false;
  // Wipes the previous figure at once, so it does not linger if the load fails or no motion
  // follows.
  m_view.picture.Fill(kRoomKeyColour);
  if (!m_pFigure->LoadModel(modelPath, texturePath)) {
    Empty();
    return false;
  }
  m_pFigure->m_nFrame = 0;
  // Each load places the figure again, so a SetPosition meant for the new figure must come after
  // it.
  m_pFigure->PlaceAtCell(1, 1, 0);
  return true;
}

bool CPreviewRoom::LoadMotion(const std::string& motionPath) {
  return IsReady() && m_pFigure->GetModel() != nullptr && m_pFigure->LoadMotion(motionPath);
}

void CPreviewRoom::Empty() {
  // Back to the empty figure Init made, not to none: a figure reset to none
  // takes no motion, so nothing would ever show again.
  m_pFigure->Reset();
  m_pFigure->CreateEmpty();
}

void CPreviewRoom::ClearFigure() {
  if (m_pFigure) Empty();
  if (m_view.picture.IsCreated()) m_view.picture.Fill(kRoomKeyColour);
}

void CPreviewRoom::SetScale(float scale) { m_view.camera.SetOrthographic(scale); }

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
  // Subtracting keeps the overshoot: with 40 frames, frame 42 becomes 2, not 0. One subtraction is
  // enough while g_nSpeed is no more than the motion's length.
  if (frames > 0 && m_pFigure->m_nFrame >= frames) m_pFigure->m_nFrame -= frames;
  m_pFigure->SetFrame(m_pFigure->m_nFrame);
  // Advanced after the pose is set, so a new motion shows frame 0 first and GetFrame gives the
  // frame due next.
  m_pFigure->m_nFrame += g_nSpeed;
  m_view.picture.Fill(kRoomKeyColour);
  m_view.list.Clear();
  m_view.rasterizer.SetClip(0, kRoomHeight, 0, kRoomWidth);
  m_view.list.AddModel(*m_pFigure->GetModel(), m_view.camera, m_pFigure->GetTexture());
  m_view.list.Draw(m_view.rasterizer);
  m_view.list.Clear();
}

void CPreviewRoom::Compose(const platform::Picture16& background, platform::Picture16& out) const {
  if (HasFigure() && m_view.picture.IsCreated()) {
    ComposePreview(m_view.picture, background, out);
    return;
  }
  out = background;
}

void ComposePreview(const platform::Picture16& picture, const platform::Picture16& background,
                    platform::Picture16& out) {
  const int w = std::min(background.Width(), picture.Width());
  const int h = std::min(background.Height(), picture.Height());
  // Starting from a full copy means key pixels need no write, and any area beyond the figure
  // picture's size keeps the background.
  out = background;
  if (w <= 0 || h <= 0) return;
  // For a picture 470 wide and w of 235 the step is 2 in 16.16, so x = 10 reads column 20. The
  // division rounds down, so the last x still falls inside the picture.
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
