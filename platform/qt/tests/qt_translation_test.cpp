#include "platform/qt/qt_translation.h"

#include <QAbstractButton>
#include <QFileIconProvider>
#include <QFileInfo>
#include <algorithm>
#include <QMessageBox>
#include <gtest/gtest.h>

#include "platform/core/tests/temp_folder.h"

namespace platform {
namespace {

bool WrittenInCjk(const QString& text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.unicode() > 0x2E80; });
}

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
            EXPECT_TRUE(WrittenInCjk(translated)) << translated.toStdString();
        }
        EXPECT_EQ(YesButtonText(), english) << "gone with its object";
    }
}

// The file dialog's type column: a folder's word is one Qt's translations
// leave out, a file's type is described in the default locale's language.
TEST(QtTranslation, TheFileDialogsTypeColumnSpeaksTheProgramsLanguage)
{
    TempFolder folder;
    WriteText(folder / "notes.txt", "words");
    const QFileInfo subfolder(QString::fromStdString(folder.Path().string()));
    const QFileInfo text(QString::fromStdString((folder / "notes.txt").string()));
    const QFileIconProvider kinds;
    const QString englishFolder = kinds.type(subfolder), englishText = kinds.type(text);
    ASSERT_EQ(englishFolder, QString("Folder"));
    ASSERT_FALSE(WrittenInCjk(englishText)) << englishText.toStdString();
    for (const char* language : {"zh_TW", "ja"}) {
        SCOPED_TRACE(language);
        {
            QtTranslation words(language);
            ASSERT_TRUE(words.Installed());
            EXPECT_TRUE(WrittenInCjk(kinds.type(subfolder))) << kinds.type(subfolder).toStdString();
            EXPECT_TRUE(WrittenInCjk(kinds.type(text))) << kinds.type(text).toStdString();
        }
        EXPECT_EQ(kinds.type(subfolder), englishFolder) << "gone with its object";
        EXPECT_EQ(kinds.type(text), englishText);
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
