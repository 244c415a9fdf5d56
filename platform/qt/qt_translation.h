#pragma once

#include <QLocale>
#include <QString>
#include <QTranslator>

namespace platform {

// The words Qt itself writes (the standard buttons of message boxes, the file
// dialog's labels and its type column) in the program's language, as the
// system's own would be, instead of English beside the program's texts; the
// default locale is the language's too, so what Qt picks by locale (the
// description of a file's type) speaks it as well. Installed for the object's
// life; without the translation installed on the machine, English stays.
//   QtTranslation words("zh_TW");   // after the QApplication
class QtTranslation {
public:
    // language: a Qt locale name such as "zh_TW" or "ja".
    explicit QtTranslation(const QString& language);
    ~QtTranslation();
    QtTranslation(const QtTranslation&) = delete;
    QtTranslation& operator=(const QtTranslation&) = delete;

    bool Installed() const { return m_installed; }

private:
    // Qt's translations leave the file icon provider's words ("Folder",
    // "File", "Drive" in the file dialog's type column) out; the file
    // dialog's own context holds the same words.
    class FileKindWords final : public QTranslator {
    public:
        explicit FileKindWords(const QTranslator& qt) : m_qt(qt) {}
        bool isEmpty() const override { return false; }
        QString translate(const char* context, const char* sourceText, const char* disambiguation,
                          int n) const override;

    private:
        const QTranslator& m_qt;
    };

    QTranslator m_translator;
    FileKindWords m_fileKinds{m_translator};
    QLocale m_previousLocale;
    bool m_installed = false;
};

}  // namespace platform
