#include "platform/qt/qt_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace platform {

QtTranslation::QtTranslation(const QString& language)
{
    m_installed = m_translator.load(QStringLiteral("qtbase_") + language,
                                    QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
                  QCoreApplication::installTranslator(&m_translator);
}

QtTranslation::~QtTranslation()
{
    if (m_installed) QCoreApplication::removeTranslator(&m_translator);
}

}  // namespace platform
