#include "game/controls/held_keys.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <memory>

#include "picture_fixture.h"

namespace {

// A modal box whose default button answers Enter, as the give-away choice and
// the message boxes do; it counts its answers.
struct Box {
  Box() {
    auto* layout = new QVBoxLayout(&dialog);
    auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
    ok->setDefault(true);
    layout->addWidget(ok);
    QObject::connect(ok, &QPushButton::clicked, &dialog, [this] {
      ++answers;
      dialog.accept();
    });
    dialog.setModal(true);
    dialog.show();
  }
  QDialog dialog;
  int answers = 0;
};

void Send(QWidget& to, QEvent::Type type, int key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
  QApplication::sendEvent(&to, &event);
}

class HeldKeyGuardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureQtApplication();
    m_guard = std::make_unique<HeldKeyGuard>();
  }
  std::unique_ptr<HeldKeyGuard> m_guard;
};

TEST_F(HeldKeyGuardTest, AKeyHeldFromTheLastBoxDoesNotAnswerTheNext) {
  // Repeats as the X server sends them: unmarked presses only, or marked
  // release-and-press pairs.
  struct Case {
    const char* what;
    bool markedPairs;
  };
  for (const Case& c : {Case{"unmarked presses", false}, Case{"marked pairs", true}}) {
    auto choice = std::make_unique<Box>();
    Send(choice->dialog, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(choice->answers, 1) << c.what;
    choice.reset();
    Box confirmation;
    for (int repeat = 0; repeat < 5; ++repeat) {
      if (c.markedPairs) Send(confirmation.dialog, QEvent::KeyRelease, Qt::Key_Return, true);
      Send(confirmation.dialog, QEvent::KeyPress, Qt::Key_Return, c.markedPairs);
    }
    EXPECT_EQ(confirmation.answers, 0) << c.what;
    EXPECT_TRUE(confirmation.dialog.isVisible()) << c.what;
    // Let go, then pressed in the box itself: that answers it.
    Send(confirmation.dialog, QEvent::KeyRelease, Qt::Key_Return);
    EXPECT_EQ(confirmation.answers, 0) << c.what;
    Send(confirmation.dialog, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(confirmation.answers, 1) << c.what;
    Send(confirmation.dialog, QEvent::KeyRelease, Qt::Key_Return);
  }
}

TEST_F(HeldKeyGuardTest, OtherKeysAndKeysLetGoBeforeTheBoxShowsAnswerIt) {
  {
    Box choice;
    Send(choice.dialog, QEvent::KeyPress, Qt::Key_Return);
    Send(choice.dialog, QEvent::KeyRelease, Qt::Key_Return);
  }
  Box confirmation;
  Send(confirmation.dialog, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(confirmation.answers, 1);
  Send(confirmation.dialog, QEvent::KeyRelease, Qt::Key_Return);

  {
    Box choice;
    Send(choice.dialog, QEvent::KeyPress, Qt::Key_Enter);
  }
  Box next;
  Send(next.dialog, QEvent::KeyPress, Qt::Key_Enter);
  EXPECT_EQ(next.answers, 0) << "the keypad's Enter still held";
  Send(next.dialog, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(next.answers, 1) << "the other Enter, pressed in the box";
  Send(next.dialog, QEvent::KeyRelease, Qt::Key_Return);
  Send(next.dialog, QEvent::KeyRelease, Qt::Key_Enter);
}

}  // namespace
