// Small helpers for the file command tests: running a menu item as the user would, touching a
// file's modification time, opening files through the command line.
#pragma once

#include "app/CommandTable.h"
#include "documents/Document.h"
#include "platform/DocumentBox.h"
#include "support/TestWorkspace.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QTest>
#include <QToolBar>
#include <ostream>

// Readable failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

// Runs the File menu item by its control name; false when it is disabled (nothing runs).
inline bool Click(MainWindow& w, const char* name) {
    QAction* a = w.commands().action(QLatin1String(name));
    if (!a->isEnabled()) return false;
    a->trigger();
    QCoreApplication::processEvents();
    return true;
}

// Types into a box and lets its change and selection reports arrive, as between keystrokes.
inline void Type(TextBox* box, const QString& text) {
    QTest::keyClicks(box->widget(), text);
    QCoreApplication::processEvents();
}

// A command's enabling as its menu item shows it, or for "tbr:key" as the toolbar button
// shows it (false when the toolbar has no such button).
inline bool Enabled(MainWindow& w, const char* name) {
    const QString id = QLatin1String(name);
    if (id.startsWith(QLatin1String("tbr:"))) {
        auto* button = w.toolBar()->findChild<QWidget*>(id);
        return button && button->isVisible() && button->isEnabled();
    }
    return w.commands().action(id)->isEnabled();
}

// A command of the given rule added to the window's table, so a test can watch how its
// enabling follows the documents before any real command of that rule exists.
inline QAction* AddProbe(MainWindow& w, Availability availability) {
    Command probe;
    probe.id = QStringLiteral("probe%1").arg(int(availability));
    probe.caption = probe.id;
    probe.availability = availability;
    return w.commands().add(probe);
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
inline Document* Active(TestWorkspace& ws) {
    return ws.active();
}

// Lets an ordinary user work in the workspace folder (see OrdinaryUser).
inline void OpenFolderToEveryone(const TestWorkspace& ws) {
    QFile::setPermissions(ws.folder(), QFile::Permissions(0x7777));
}
