// A real main window offscreen in a temporary program folder, with scripted prompts.
#pragma once

#include "app/mdiMain.h"
#include "platform/ScriptedPrompts.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class frmFile;

class TestWorkspace {
public:
    TestWorkspace();
    ~TestWorkspace();

    // Builds the main window and runs the start-up sequence.
    mdiMain& start(const QStringList& arguments = {});
    // Closes the main window as File > Exit does; true when it closed.
    bool exit();
    mdiMain& window() { return *main; }
    ProgramState& state() { return main->state(); }

    QString folder() const { return dir.path(); }
    QString path(const QString& name) const;
    QString settingsPath() const { return path(QStringLiteral("inkwright.ini")); }
    // Writes bytes to a file in the folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    // A new empty document window; its slot.
    int newDocument();
    frmFile* document(int slot);

    ScriptedPrompts prompts;

private:
    QTemporaryDir dir;
    std::unique_ptr<mdiMain> main;
};
