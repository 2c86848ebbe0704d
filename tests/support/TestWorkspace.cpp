// A real main window offscreen in a temporary program folder, with scripted prompts.
#include "support/TestWorkspace.h"

#include "documents/modChild.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

TestWorkspace::TestWorkspace() = default;

TestWorkspace::~TestWorkspace() {
    if (main) {
        main->state().blnBusy = true;
        main.reset();
    }
}

mdiMain& TestWorkspace::start(const QStringList& arguments) {
    main = std::make_unique<mdiMain>(dir.path(), prompts);
    main->Load(arguments);
    QCoreApplication::processEvents();
    return *main;
}

bool TestWorkspace::exit() {
    main->mnuFileExit_Click();
    QCoreApplication::processEvents();
    return !main->isVisible();
}

QString TestWorkspace::path(const QString& name) const { return QDir(dir.path()).filePath(name); }

QString TestWorkspace::writeFile(const QString& name, const QByteArray& bytes) const {
    const QString p = path(name);
    QFile f(p);
    if (f.open(QIODevice::WriteOnly)) f.write(bytes);
    return p;
}

QByteArray TestWorkspace::readFile(const QString& name) const {
    QFile f(path(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int TestWorkspace::newDocument() {
    const int slot = NewDocumentWindow(*main);
    QCoreApplication::processEvents();
    return slot;
}

frmFile* TestWorkspace::document(int slot) { return DocumentWindow(*main, slot); }
