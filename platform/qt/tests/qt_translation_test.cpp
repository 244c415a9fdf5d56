#include "platform/qt/qt_translation.h"

#include <QAbstractButton>
#include <algorithm>
#include <QMessageBox>
#include <gtest/gtest.h>

namespace platform {
namespace {

QString YesButtonText()
{
    QMessageBox box(QMessageBox::Question, "Pelliwink", "?", QMessageBox::Yes | QMessageBox::No);
    return box.button(QMessageBox::Yes)->text();
}

// The game speaks Traditional Chinese and pip Japanese: the buttons Qt adds
// speak it too, for as long as the translation is installed.
TEST(QtTranslation, StandardButtonsSpeakTheProgramsLanguageWhileInstalled)
{
    const QString english = YesButtonText();
    ASSERT_EQ(english, QString("&Yes"));
    for (const char* language : {"zh_TW", "ja"}) {
        SCOPED_TRACE(language);
        {
            QtTranslation words(language);
            ASSERT_TRUE(words.Installed()) << "qt6-translations-l10n missing";
            const QString translated = YesButtonText();
            EXPECT_NE(translated, english);
            EXPECT_TRUE(std::any_of(translated.begin(), translated.end(), [](QChar c) { return c.unicode() > 0x2E80; }))
                << translated.toStdString();
        }
        EXPECT_EQ(YesButtonText(), english) << "gone with its object";
    }
}

TEST(QtTranslation, AnUnknownLanguageKeepsEnglish)
{
    QtTranslation words("xx_NOWHERE");
    EXPECT_FALSE(words.Installed());
    EXPECT_EQ(YesButtonText(), QString("&Yes"));
}

}  // namespace
}  // namespace platform
