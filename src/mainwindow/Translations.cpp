// The user's language: the program's catalogue and Qt's own, installed at start-up.
#include "mainwindow/Translations.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QStringList translationFolders(const QString& programFolder) {
    const QDir dir(programFolder);
    return {dir.filePath(QStringLiteral("translations")),
            QDir::cleanPath(dir.filePath(QStringLiteral("../share/inkwright/translations")))};
}

QStringList installTranslations(QCoreApplication& app, const QLocale& locale,
                                const QStringList& folders) {
    QStringList installed;
    const auto install = [&](const QString& name, const QString& folder) {
        auto* translator = new QTranslator(&app);
        if (translator->load(locale, name, QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator)) {
            installed.append(translator->filePath());
            return true;
        }
        delete translator;
        return false;
    };
    for (const QString& folder : folders) {
        if (install(QStringLiteral("inkwright"), folder)) break;
    }
    // Qt's own only with the program's, so that a window never mixes two languages.
    if (!installed.isEmpty())
        install(QStringLiteral("qtbase"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    return installed;
}
