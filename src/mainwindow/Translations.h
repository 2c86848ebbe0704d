// The user's language: the program's catalogue and Qt's own, installed at start-up.
#pragma once

#include <QLocale>
#include <QStringList>

class QCoreApplication;

// The folders the program's catalogues are looked for in: beside the program in a build tree,
// share/inkwright/translations in an installed one.
QStringList translationFolders(const QString& programFolder);

// Installs the catalogues for the locale's languages that exist, the program's from the first
// folder that has one and Qt's from its own folder, so that Qt's dialogs speak the same
// language; returns the files installed. English needs none.
QStringList installTranslations(QCoreApplication& app, const QLocale& locale,
                                const QStringList& folders);
