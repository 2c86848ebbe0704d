// A real main window offscreen in a temporary program folder, with scripted prompts.
#include "support/TestWorkspace.h"

#include "documents/Document.h"
#include "filecommands/FileCommands.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

TestWorkspace::TestWorkspace() = default;

TestWorkspace::~TestWorkspace() {
    // The window goes first, so that prompts raised while it is torn down are already in calls
    // when the loop checks them.
    main.reset();
    for (const ScriptedPrompts::Call& call : prompts.calls) {
        if (!call.unexpected) continue;
        if (call.kind == ScriptedPrompts::Kind::Modal)
            ADD_FAILURE() << "Modal dialog with no scripted action, or left open by it: "
                          << call.text.toStdString();
        else
            ADD_FAILURE() << "Unexpected prompt: " << call.text.toStdString();
    }
}

MainWindow& TestWorkspace::start(const QStringList& arguments) {
    // The move leaves fileSystem null, so a later start() needs it set again to keep a substitute.
    // On such a restart the new window is built before the assignment destroys the old one.
    main = std::make_unique<MainWindow>(dir.path(), prompts, std::move(fileSystem));
    main->start(arguments);
    QCoreApplication::processEvents();
    return *main;
}

bool TestWorkspace::exit() {
    main->exit();
    QCoreApplication::processEvents();
    return !main->isVisible();
}

QString TestWorkspace::path(const QString& name) const {
    // An absolute name comes back unchanged, without the folder in front.
    return QDir(dir.path()).filePath(name);
}

QString TestWorkspace::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString p = path(name);
    QFile f(p);
    // Opening for writing truncates, so earlier content is replaced, not extended.
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return p;
}

QByteArray TestWorkspace::readFile(const QString& name) const {
    QFile f(path(name));
    // A file that cannot be opened and an empty one both give an empty array.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

Document* TestWorkspace::newDocument() {
    // Needs start() first, since main is null until then.
    Document* document = FileCommands::addDocument(*main);
    QCoreApplication::processEvents();
    return document;
}

Document* TestWorkspace::document(int slot) {
    return main->documents().bySlot(slot);
}

Document* TestWorkspace::active() {
    return main->documents().active();
}
