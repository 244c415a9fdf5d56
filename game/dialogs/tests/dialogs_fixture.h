#pragma once

// The cage dialog and the menu panel over a headless game's eight cages,
// with plain pictures of their sizes in place of the game's, and mouse
// events sent straight to them on the offscreen platform.

#include <QApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <memory>

#include "game/app/game_state.h"
#include "game/controls/picture_loader.h"
#include "game/controls/tests/picture_fixture.h"
#include "game/rules/tests/rules_fixture.h"

inline constexpr std::uint32_t kMaskInside = 0x000000;
inline constexpr std::uint32_t kMaskOutside = 0xFFFFFF;

// Answers the modal dialog that comes up next (the dialog's own loop runs
// the answer).
template <typename Answer>
void WhenModal(Answer answer) {
  QTimer::singleShot(0, [answer] {
    if (QWidget* modal = QApplication::activeModalWidget()) answer(modal);
  });
}

class DialogsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    EnsureQtApplication();
    SetPictureResourceRoot(QString::fromStdString(Path("res").string()));
    Picture("174", 320, 440);
    Picture("249", 160, 460);
    for (int id : {233, 270, 255, 236, 183, 307, 263, 282, 234, 271, 257, 237, 185, 306, 262, 281}) {
      Picture(std::to_string(id), 78, 80);
    }
    for (int id : {179, 180, 324, 325}) Picture(std::to_string(id), 36, 36);
    for (int id : {320, 321}) Picture(std::to_string(id), 36, 36, kMaskInside);
    Picture("182", 18, 14);
    Picture("322", 18, 14, kMaskInside);
    for (const char* caption : {"C_MOVE", "C_LOAD"}) ButtonPictures(caption, 70, 24);
    for (const char* caption : {"M_ESAAGE", "M_ESAIRE", "M_CLEAN", "M_SHOP", "M_LAYOUT", "M_OPTION", "M_EXIT"}) {
      ButtonPictures(caption, 120, 26);
    }
    for (const char* caption :
         {"M_SEND1", "M_SEND2", "M_DATA1", "M_DATA2", "M_WALK1", "M_WALK2", "M_RETURN1", "M_RETURN2"}) {
      ButtonPictures(caption, 96, 24);
    }
    g_nCurrentCage = 0;
  }

  void TearDown() override {
    SetPictureResourceRoot(QStringLiteral(":"));
    g_nCurrentCage = 0;
    g_bCageShow = false;
    g_bMainShow = true;
    RulesTest::TearDown();
  }

  // The menu panel's 18 tab pictures.
  void TabPictures() const {
    for (const char* name : {"m_s_b_in", "m_s_r_in", "m_s_noo", "m_s_no", "m_s_m_of", "m_s_m_on", "m_s_o_on",
                             "m_s_o_of", "m_s_mmn", "m_s_nm", "m_s_ool", "m_s_oor", "main_s_b", "main_s_r", "m_s_mo",
                             "m_s_om", "m_s_mml", "m_s_mmr"}) {
      ::WriteBytes(Path("2d/" + std::string(name) + ".qd"), SolidBmp(137, 225, 0x60A0C0));
    }
  }

  void Picture(const std::string& name, int width, int height, std::uint32_t rgb = 0x806040) const {
    ::WriteBytes(Path("res/bitmaps/" + name + ".bmp"), SolidBmp(width, height, rgb));
  }
  void ButtonPictures(const std::string& caption, int width, int height) const {
    Picture(caption + "U", width, height, 0xE0C080);
    Picture(caption + "D", width, height, 0xA08040);
  }

  // Where a window stands: its frame's corner (no frame on an X server
  // without a window manager) and its size.
  static QRect Place(const QWidget& window) { return {window.pos(), window.size()}; }
  // Where a window of its size stands when centred on its screen.
  static QRect ScreenCentre(const QWidget& window) {
    const QRect area = window.screen()->geometry();
    return {QPoint(area.x() + (area.width() - window.width()) / 2, area.y() + (area.height() - window.height()) / 2),
            window.size()};
  }
  // A shown window in the screen's corner, as a parent that a dialog must
  // not centre itself over.
  static std::unique_ptr<QWidget> CornerParent() {
    auto parent = std::make_unique<QWidget>();
    parent->setGeometry(0, 0, 120, 120);
    parent->show();
    return parent;
  }

  static void Mouse(QWidget& widget, QEvent::Type type, QPoint at) {
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), widget.mapToGlobal(QPointF(at)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(&widget, &event);
  }
  static void Click(QWidget& widget, QPoint at) {
    Mouse(widget, QEvent::MouseButtonPress, at);
    Mouse(widget, QEvent::MouseButtonRelease, at);
  }
  static void Drag(QWidget& widget, QPoint from, QPoint to) {
    Mouse(widget, QEvent::MouseButtonPress, from);
    Mouse(widget, QEvent::MouseMove, (from + to) / 2);
    Mouse(widget, QEvent::MouseMove, to);
    Mouse(widget, QEvent::MouseButtonRelease, to);
  }
};
