#include "game/dialogs/shop_dlg.h"

#include <QFont>
#include <algorithm>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QTimerEvent>

#include "game/app/game_state.h"
#include "game/app/hamster_app.h"
#include "game/controls/bitmap_button.h"
#include "game/controls/dib_static.h"
#include "game/controls/screen_place.h"
#include "game/dialogs/game_dialogs.h"
#include "pet/data_file.h"
#include "pet/folders.h"
#include "pet/life_hooks.h"
#include "pet/object_catalogue.h"
#include "pet/random_range.h"
#include "pet/room_navigator.h"
#include "pet/sound_shortcuts.h"
#include "platform/core/messages.h"
#include "platform/qt/modal_scope.h"

namespace {

const QColor kTextColour(38, 30, 28);
const QRect kCommentRect(122, 37, 168, 102);
const QRect kFaceRect(17, 32, 89, 112);
const QRect kPreviewRect(18, 189, 179, 176);
constexpr int kTickMs = 50;

struct ShopButtonPlace {
  int id;
  const char* caption;
  QPoint position;
  int category;  // 0 for the buttons that choose none
};
constexpr std::array<ShopButtonPlace, 11> kButtonPlaces{{
    {kShopTalkUp, "S_UE", {128, 156}, 0},
    {kShopTalkDown, "S_SITA", {170, 156}, 0},
    {kShopHamsters, "S_PIPU", {220, 156}, kHamsterCategory},
    {kShopCategory1, "S_ESA", {220, 203}, 1},
    {kShopCategory2, "S_SOZAI", {220, 250}, 2},
    {kShopCategory3, "S_SU", {220, 297}, 3},
    {kShopCategory4, "S_HITUJYU", {220, 344}, 4},
    {kShopReturn, "S_SH_MDR", {220, 391}, 0},
    {kShopPrevious, "S_S_L", {15, 392}, 0},
    {kShopNext, "S_S_R", {153, 392}, 0},
    {kShopBuy, "S_KONYU", {76, 393}, 0},
}};

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<int>(text.size())); }

// One star for the common coats (letter e) up to five for the rarest (a).
std::string CoatStars(const std::string& stem) {
  const int stars = stem.empty() ? 1 : std::clamp('f' - stem.front(), 1, 5);
  std::string text;
  for (int i = 0; i < stars; ++i) text += "★";
  return text;
}

bool ToPicture16(const QImage& image, platform::Picture16& out) {
  const QImage rgb = image.convertToFormat(QImage::Format_RGB555);
  if (rgb.isNull() || !out.Create(rgb.width(), rgb.height())) return false;
  for (int y = 0; y < rgb.height(); ++y) {
    const auto* row = reinterpret_cast<const std::uint16_t*>(rgb.constScanLine(y));
    std::copy(row, row + rgb.width(), out.Row(y));
  }
  return true;
}

}  // namespace

CShopDlg::CShopDlg(int hamstersInGame, QWidget* parent)
    : CBitmapDialog(kShopBackground, false, parent), m_visit(m_grades, g_nShopLevel), m_nHamstersInGame(hamstersInGame) {
  setWindowTitle(FromUtf8(std::string(platform::kMessageCaption)));
  SetControlTextColour(kTextColour);
  ReadDataTable(m_grades, "o_bmp");
  SetupButtons();
  EnableNavButtons(false);
  m_bPreviewReady = m_preview.Init() && HasBackground();
  if (m_bPreviewReady) m_bPreviewReady = ToPicture16(Background().copy(kPreviewRect), m_previewBackground);
  CentreOnScreen(*this);
  m_nTimer = startTimer(kTickMs);
  if (LoadTalk("ai_" + std::to_string(RandomInRange(1, 5)))) ShowTalk();
  PlayBgm("shop.wav", true);
}

CShopDlg::~CShopDlg() = default;

void CShopDlg::SetupButtons() {
  for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
    const ShopButtonPlace& place = kButtonPlaces[i];
    auto* button = new CBitmapButton(QString::fromLatin1(place.caption), this);
    button->AutoLoad();
    button->move(place.position);
    m_buttons[i] = button;
    if (place.category != 0) {
      connect(button, &CBitmapButton::clicked, this, [this, category = place.category] { OnCategory(category); });
    }
  }
  m_pPressed = Button(kShopHamsters);
  connect(Button(kShopTalkUp), &CBitmapButton::clicked, this, [this] { OnTalkStep(-1); });
  connect(Button(kShopTalkDown), &CBitmapButton::clicked, this, [this] { OnTalkStep(1); });
  connect(Button(kShopPrevious), &CBitmapButton::clicked, this, [this] { OnStep(-1); });
  connect(Button(kShopNext), &CBitmapButton::clicked, this, [this] { OnStep(1); });
  connect(Button(kShopBuy), &CBitmapButton::clicked, this, [this] { OnBuy(); });
  connect(Button(kShopReturn), &CBitmapButton::clicked, this, [this] { reject(); });

  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(14);
  m_pComment = new QLabel(this);
  m_pComment->setGeometry(kCommentRect);
  m_pComment->setFont(font);
  m_pComment->setWordWrap(true);
  m_pComment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  m_pFace = new CDIBStatic(this);
  m_pFace->setGeometry(kFaceRect);
  SetFace(1);
}

CBitmapButton* CShopDlg::Button(int id) const {
  for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
    if (kButtonPlaces[i].id == id) return m_buttons[i];
  }
  return nullptr;
}

QString CShopDlg::CommentText() const { return m_pComment->text(); }

void CShopDlg::EnableNavButtons(bool on) {
  for (int id : {kShopPrevious, kShopNext, kShopBuy}) Button(id)->setEnabled(on);
}

void CShopDlg::OnCategory(int category) {
  PlaySe02();
  CBitmapButton* chosen = nullptr;
  for (std::size_t i = 0; i < kButtonPlaces.size(); ++i) {
    if (kButtonPlaces[i].category == category) chosen = m_buttons[i];
  }
  SetButtonPairPressed(m_pPressed, chosen);
  m_pPressed = chosen;
  m_visit.ChooseCategory(category);
  EnableNavButtons(m_visit.CanBrowse());
  ShowItem();
}

void CShopDlg::OnStep(int delta) {
  PlaySe01();
  m_visit.Step(delta);
  ShowItem();
}

void CShopDlg::OnTalkStep(int delta) {
  PlaySe01();
  m_nTalkIndex += delta;
  ShowTalk();
}

void CShopDlg::OnBuy() {
  PlaySe01();
  m_nTalkIndex = 0;
  const int thanks = RandomInRange(1, 5);
  const ShopPurchase outcome = m_visit.Buy(m_nHamstersInGame);
  if (outcome == ShopPurchase::Bought) {
    if (m_visit.Category() == kHamsterCategory) ShowItem();
    if (LoadTalk("ko_" + std::to_string(thanks))) ShowTalk();
  } else if (const std::string refusal = RefusalTalkKey(outcome); !refusal.empty()) {
    if (LoadTalk(refusal)) ShowTalk();
  }
  update(kPreviewRect);
}

void CShopDlg::ShowItem() {
  update(kPreviewRect);
  if (!m_visit.CanBrowse()) return;
  LoadPreview();
  m_nTalkIndex = 0;
  if (LoadTalk(m_visit.CurrentTalkKey())) ShowTalk();
}

bool CShopDlg::LoadPreview() {
  if (!m_bPreviewReady) return false;
  const ShopOffer& offer = *m_visit.CurrentOffer();
  const bool hamster = m_visit.Category() == kHamsterCategory;
  std::string texture, motion, model;
  if (hamster) {
    model = ".\\3d\\hamster\\hamster.bac";
    texture = ".\\3d\\hamster\\" + offer.baseName + ".qd";
    motion = ".\\3d\\hamster\\hamster.tra";
  } else {
    ObjectAssetNames(offer.type, texture, motion, model, true);
  }
  if (!FileExists(model, true) || !FileExists(texture, true) || !FileExists(motion, true)) return false;
  if (!m_preview.LoadFigure(model, texture) || !m_preview.LoadMotion(motion)) return false;
  if (hamster) {
    m_preview.SetScale(0.8f);
    m_preview.SetPosition(0, -50, -200);
  } else {
    // A ladder is tall: lower and nearer, so that all of it shows.
    const bool ladder = ObjectClassOf(offer.type) == kLadderClass;
    m_preview.SetScale(0.4f);
    m_preview.SetPosition(0, ladder ? -400 : -50, ladder ? -100 : 0);
  }
  StepPreview();
  return true;
}

void CShopDlg::StepPreview() {
  if (!m_bPreviewReady || !m_preview.HasFigure()) return;
  m_preview.Step();
  m_preview.Compose(m_previewBackground, m_previewShown);
  update(kPreviewRect);
}

bool CShopDlg::LoadTalk(const std::string& key) {
  std::optional<CShopTalk> talk = LoadShopTalk(key, m_visit.CurrentSexWord());
  if (!talk) return false;
  m_talk = std::move(*talk);
  return true;
}

void CShopDlg::ShowTalk() {
  const ShopComment& comment = m_talk.Comment(m_nTalkIndex);
  m_pComment->setText(FromUtf8(comment.text));
  SetFace(comment.face);
}

void CShopDlg::SetFace(int face) {
  m_nFace = ClampShopFace(face);
  m_pFace->LoadResource(kShopFaceBitmaps[static_cast<std::size_t>(m_nFace - 1)], false);
  m_pFace->setGeometry(kFaceRect);
  m_pFace->show();
}

void CShopDlg::reject() {
  if (m_bClosed) return;
  m_bClosed = true;
  PlaySe02();
  m_visit.WriteBack();
  killTimer(m_nTimer);
  done(Accepted);
}

void CShopDlg::accept() { reject(); }

void CShopDlg::keyPressEvent(QKeyEvent* event) {
  // Enter does not end the shop; Escape leaves it as the return button does.
  if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) return;
  CBitmapDialog::keyPressEvent(event);
}

void CShopDlg::timerEvent(QTimerEvent* event) {
  if (event->timerId() != m_nTimer) {
    CBitmapDialog::timerEvent(event);
    return;
  }
  if (g_bMessageBoxOpen) return;
  StepPreview();
  if (m_bFirstTick) {
    m_bFirstTick = false;
    ShowMainWindows(ShowCommand::Hide);
  }
}

void CShopDlg::paintEvent(QPaintEvent* event) {
  CBitmapDialog::paintEvent(event);
  const ShopOffer* offer = m_visit.CurrentOffer();
  if (offer == nullptr) return;
  QPainter painter(this);
  if (m_preview.HasFigure() && m_previewShown.IsCreated()) {
    const QImage shown(reinterpret_cast<const uchar*>(m_previewShown.Pixels()), m_previewShown.Width(),
                       m_previewShown.Height(), m_previewShown.Pitch() * static_cast<int>(sizeof(std::uint16_t)),
                       QImage::Format_RGB555);
    painter.drawImage(kPreviewRect.topLeft(), shown);
  }
  painter.setPen(kTextColour);
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(16);
  painter.setFont(font);
  const bool hamster = m_visit.Category() == kHamsterCategory;
  painter.drawText(kPreviewRect.adjusted(6, 6, -6, 30 - kPreviewRect.height()), Qt::AlignCenter,
                   FromUtf8(m_visit.CurrentTitle()));
  font.setPixelSize(13);
  painter.setFont(font);
  const std::string line = hamster ? "稀有度 " + CoatStars(offer->baseName) : "庫存 " + std::to_string(offer->count);
  painter.drawText(kPreviewRect.adjusted(6, kPreviewRect.height() - 26, -6, -4), Qt::AlignCenter, FromUtf8(line));
}

void RunShop(QWidget* parent) {
  CShopDlg shop(theApp.CountHamsters(), parent);
  shop.setWindowModality(Qt::ApplicationModal);
  platform::ModalScope::Exec(shop);
  PlayBgm("main.wav", true);
  ShowMainWindows(ShowCommand::Show);
  if (GetPendingHamsterCount() > 0) OpenNamingDlg(theApp);
}
