/*
 * Installs Qt's Italian base translation, with the application object as its parent.
 */
#include "translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace translations {

bool installItalian()
{
    auto* qt = new QTranslator(QCoreApplication::instance());
    if (!qt->load(QStringLiteral("qtbase_it"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        // A translator that failed to load is deleted instead of staying a child of the
        // application.
        delete qt;
        return false;
    }
    return QCoreApplication::installTranslator(qt);
}

}  // namespace translations
