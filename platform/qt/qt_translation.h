#pragma once

#include <QString>
#include <QTranslator>

namespace platform {

// The words Qt itself writes (the standard buttons of message boxes, the file
// dialog's labels) in the program's language, as the system's own would be,
// instead of English beside the program's texts. Installed for the object's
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
    QTranslator m_translator;
    bool m_installed = false;
};

}  // namespace platform
