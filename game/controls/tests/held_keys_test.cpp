#include "game/controls/held_keys.h"

#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTimer>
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

// Milliseconds of the server's clock; a repeat's release and press share one.
quint64 g_now = 1000;

void Send(QWidget& to, QEvent::Type type, int key, bool autoRepeat = false) {
  QKeyEvent event(type, key, Qt::NoModifier, QString(), autoRepeat);
  event.setTimestamp(g_now);
  QApplication::sendEvent(&to, &event);
}

// One repeat of a held key: a release and a press at one moment, marked as
// repeats or not, or a press alone.
enum class Repeats { PressesOnly, UnmarkedPairs, MarkedPairs };

void Repeat(QWidget& to, int key, Repeats repeats) {
  g_now += 40;
  if (repeats != Repeats::PressesOnly) Send(to, QEvent::KeyRelease, key, repeats == Repeats::MarkedPairs);
  Send(to, QEvent::KeyPress, key, repeats == Repeats::MarkedPairs);
}

// The key let go, and pressed again a moment later.
void LetGoAndPress(QWidget& to, int key) {
  g_now += 300;
  Send(to, QEvent::KeyRelease, key);
  g_now += 200;
  Send(to, QEvent::KeyPress, key);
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
  const struct {
    const char* what;
    Repeats repeats;
  } cases[] = {{"presses only", Repeats::PressesOnly},
               {"unmarked pairs", Repeats::UnmarkedPairs},
               {"marked pairs", Repeats::MarkedPairs}};
  for (const auto& c : cases) {
    auto choice = std::make_unique<Box>();
    Send(choice->dialog, QEvent::KeyPress, Qt::Key_Return);
    EXPECT_EQ(choice->answers, 1) << c.what;
    choice.reset();
    Box confirmation;
    for (int repeat = 0; repeat < 5; ++repeat) Repeat(confirmation.dialog, Qt::Key_Return, c.repeats);
    EXPECT_EQ(confirmation.answers, 0) << c.what;
    EXPECT_TRUE(confirmation.dialog.isVisible()) << c.what;
    // Let go, then pressed in the box itself: that answers it.
    LetGoAndPress(confirmation.dialog, Qt::Key_Return);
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

// The confirmation as the game shows it: a message box run by exec(), the
// held key's repeats arriving while it runs.
TEST_F(HeldKeyGuardTest, AMessageBoxRunByExecIsNotAnsweredByTheHeldKey) {
  {
    Box choice;
    Send(choice.dialog, QEvent::KeyPress, Qt::Key_Return);
    ASSERT_EQ(choice.answers, 1);
  }
  QMessageBox confirmation(QMessageBox::Question, QStringLiteral("Pelliwink"), QStringLiteral("?"),
                           QMessageBox::Yes | QMessageBox::No);
  confirmation.setDefaultButton(QMessageBox::Yes);
  bool shownAfterRepeats = false;
  QTimer::singleShot(0, &confirmation, [&] {
    QWidget* focus = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &confirmation;
    for (int repeat = 0; repeat < 5; ++repeat) Repeat(*focus, Qt::Key_Return, Repeats::UnmarkedPairs);
    shownAfterRepeats = confirmation.isVisible();
    // Escape, pressed in the box, answers it.
    Send(confirmation, QEvent::KeyPress, Qt::Key_Escape);
  });
  EXPECT_EQ(confirmation.exec(), QMessageBox::No);
  EXPECT_TRUE(shownAfterRepeats);
}

// The key's release reached no window of the game (the box it was pressed in
// went at the press): a press after a pause longer than repeats leave is the
// next box's own.
TEST_F(HeldKeyGuardTest, APressLongAfterTheLastOneIsFreshWhenTheReleaseWasLost) {
  {
    Box choice;
    Send(choice.dialog, QEvent::KeyPress, Qt::Key_Escape);
  }
  Box confirmation;
  g_now += HeldKeyGuard::kLongestRepeatGapMs / 2;
  Send(confirmation.dialog, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(confirmation.answers, 1) << "another key";
  Box next;
  Send(next.dialog, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(next.answers, 0) << "Enter is still down";
  g_now += HeldKeyGuard::kLongestRepeatGapMs + 1;
  Send(next.dialog, QEvent::KeyPress, Qt::Key_Return);
  EXPECT_EQ(next.answers, 1) << "pressed again after a pause";
}

}  // namespace
