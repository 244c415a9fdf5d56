/*
 * Installs Qt's base translation plus a second translator that looks up file kind words in it, and
 * undoes both on destruction.
 */
#include "platform/qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

QString QtTranslation::FileKindWords::translate(const char* context, const char* sourceText, const char*,
                                                int n) const
{
    // A null string sends Qt on to the next translator.
    if (qstrcmp(context, "QAbstractFileIconProvider") != 0) return {};
    return m_qt.translate("QFileDialog", sourceText, nullptr, n);
}

QtTranslation::QtTranslation(const QString& language)
{
    m_installed = m_translator.load(QStringLiteral("qtbase_") + language,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&m_translator);
    if (!m_installed) return;
    // Qt asks the translator installed last first.
    QCoreApplication::installTranslator(&m_fileKinds);
    QLocale::setDefault(QLocale(language));
}

QtTranslation::~QtTranslation()
{
    if (!m_installed) return;
    // Default-constructed before the constructor changed the default, so it holds the earlier
    // locale.
    QLocale::setDefault(m_previousLocale);
    QCoreApplication::removeTranslator(&m_fileKinds);
    QCoreApplication::removeTranslator(&m_translator);
}

}  // namespace platform
