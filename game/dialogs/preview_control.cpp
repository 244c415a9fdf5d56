#include "game/dialogs/preview_control.h"

#include <QPainter>
#include <cstring>

#include "pet/folders.h"
#include "pet/hamster_record.h"
#include "pet/message_box.h"

namespace {

constexpr char kHamsterFolder[] = ".\\3d\\hamster\\";
constexpr float kHamsterScale = 0.8f;

}  // namespace

platform::Picture16 DialogPicturePart(const QImage& dialogPicture, const QRect& place) {
  QImage under = dialogPicture.copy(place);
  if (under.isNull() || under.size() != place.size()) {
    under = QImage(place.size(), QImage::Format_RGB32);
    under.fill(Qt::white);
  }
  platform::Picture16 out;
  const QImage rgb = under.convertToFormat(QImage::Format_RGB555);
  if (rgb.isNull() || !out.Create(rgb.width(), rgb.height())) return out;
  for (int y = 0; y < rgb.height(); ++y) {
    std::memcpy(out.Row(y), rgb.constScanLine(y), static_cast<std::size_t>(rgb.width()) * 2);
  }
  return out;
}

CPreviewControl::CPreviewControl(const QImage& dialogPicture, const QRect& place, QWidget* parent)
    : QWidget(parent) {
  setGeometry(place);
  m_back = DialogPicturePart(dialogPicture, place);
  m_shown = m_back;
}

bool CPreviewControl::Init() {
  m_bReady = m_room.Init();
  return m_bReady;
}

bool CPreviewControl::LoadHamster(const CHamsterRecord& record) {
  const std::string folder(kHamsterFolder);
  const std::string texture = folder + record.GetTextureFile();
  const std::string model = folder + "hamster.bac";
  const std::string motion = folder + "hamster.tra";
  // Told for the player's sake, in this order; the loads decide.
  if (FileExists(model, true) && FileExists(texture, true)) FileExists(motion, true);
  if (!m_bReady || !m_room.LoadFigure(model, texture) || !m_room.LoadMotion(motion)) {
    m_room.ClearFigure();
    update();
    return false;
  }
  m_room.SetScale(kHamsterScale);
  m_room.SetPosition(0, -50, -200);
  update();
  return true;
}

void CPreviewControl::ClearFigure() {
  m_room.ClearFigure();
  update();
}

void CPreviewControl::Tick() {
  if (!g_bMessageBoxOpen && isVisible()) update();
}

void CPreviewControl::paintEvent(QPaintEvent*) {
  m_room.Step();
  m_room.Compose(m_back, m_shown);
  if (!m_shown.IsCreated()) return;
  const QImage frame(reinterpret_cast<const uchar*>(m_shown.Pixels()), m_shown.Width(), m_shown.Height(),
                     m_shown.Width() * 2, QImage::Format_RGB555);
  QPainter painter(this);
  painter.drawImage(0, 0, frame);
}
