// A real main window offscreen in a temporary program folder, with scripted prompts. A prompt
// or modal dialog that the test queued no answer for fails the test.
#pragma once

#include "app/BusyState.h"
#include "mainwindow/MainWindow.h"
#include "support/ScriptedPrompts.h"

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>

class Document;

class TestWorkspace {
  public:
    TestWorkspace();
    ~TestWorkspace();

    // Builds the main window and runs the start-up sequence.
    MainWindow& start(const QStringList& arguments = {});
    // Closes the main window as File > Exit does; true when it closed.
    bool exit();
    MainWindow& window() { return *main; }
    ProgramState& state() { return main->state(); }
    BusyState& busy() { return main->busy(); }
    DocumentManager& documents() { return main->documents(); }

    QString folder() const { return dir.path(); }
    QString path(const QString& name) const;
    QString settingsPath() const { return path(QStringLiteral("inkwright.ini")); }
    // Writes bytes to a file in the folder and returns its path.
    QString writeFile(const QString& name, const QByteArray& bytes) const;
    QByteArray readFile(const QString& name) const;

    // A new empty document window.
    Document* newDocument();
    // The document of a slot, or null.
    Document* document(int slot);
    // The active document, or null.
    Document* active();

    ScriptedPrompts prompts;
    // The file-system service the next start() hands to the window; the real one when null.
    std::unique_ptr<FileSystem> fileSystem;

  private:
    QTemporaryDir dir;
    std::unique_ptr<MainWindow> main;
};
