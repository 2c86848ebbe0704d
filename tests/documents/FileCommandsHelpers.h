// Small helpers for the file command tests: running a menu item as the user would, touching a
// file's modification time, opening files through the command line.
#pragma once

#include "documents/DocumentTable.h"
#include "documents/frmFile.h"
#include "platform/DocumentBox.h"
#include "support/TestWorkspace.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Runs the File menu item by its control name; false when it is disabled (nothing runs).
inline bool Click(mdiMain& w, const char* name) {
    QAction* a = w.action(QLatin1String(name));
    if (!a || !a->isEnabled()) return false;
    a->trigger();
    QCoreApplication::processEvents();
    return true;
}

// Types into a box and lets its change and selection reports arrive, as between keystrokes.
inline void Type(TextBox* box, const QString& text) {
    QTest::keyClicks(box->widget(), text);
    QCoreApplication::processEvents();
}

inline bool Enabled(mdiMain& w, const char* name) {
    QAction* a = w.action(QLatin1String(name));
    return a && a->isEnabled();
}

// Another program changed the file: its time moves by seconds from now.
inline void TouchFile(const QString& path, int seconds) {
    QFile f(path);
    if (f.open(QIODevice::ReadWrite))
        f.setFileTime(QDateTime::currentDateTime().addSecs(seconds),
                      QFileDevice::FileModificationTime);
}

inline QByteArray Bytes(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The active document window, or null.
inline frmFile* Active(TestWorkspace& ws) {
    return ws.document(ws.window().activeSlot());
}

// Lets an ordinary user work in the workspace folder (see OrdinaryUser).
inline void OpenFolderToEveryone(const TestWorkspace& ws) {
    QFile::setPermissions(ws.folder(), QFile::Permissions(0x7777));
}
