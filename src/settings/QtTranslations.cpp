/*
 * Installs Qt's own translation for the interface language and keeps at most one installed.
 * install first removes and deletes the previous translator, then maps the language name to a file
 * with fileNameFor. It loads that file from Qt's translation folder and installs it, parented to
 * the application object. The QPointer reads as null once its translator is deleted, so a stale
 * pointer is never removed twice.
 */
#include "settings/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

namespace {

// Owned by the application object, so it never outlives it.
QPointer<QTranslator> installed;

} // namespace

namespace QtTranslations {

QString fileNameFor(const QString& languageName) {
    // Trimmed and lower-cased, so " Czech " and "CZECH" both give "qtbase_cs".
    const QString name = languageName.trimmed().toLower();
    if (name == QLatin1String("czech"))
        return QStringLiteral("qtbase_cs");
    if (name == QLatin1String("english"))
        return QStringLiteral("qtbase_en");
    return QString();
}

bool install(const QString& languageName) {
    QCoreApplication* app = QCoreApplication::instance();
    if (!app)
        return false;
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
    const QString file = fileNameFor(languageName);
    // The previous translator is already gone here, so an unknown name leaves no translation
    // installed.
    if (file.isEmpty())
        return false;
    auto* translator = new QTranslator(app);
    // A failed load or install deletes the new translator; `installed` is already null from the
    // removal above.
    if (!translator->load(file, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    installed = translator;
    return true;
}

} // namespace QtTranslations
