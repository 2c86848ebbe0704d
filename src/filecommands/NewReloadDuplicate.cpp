// New, Reload and Duplicate: documents made or refilled without the Open dialog.
#include "filecommands/FileCommands.h"

#include "app/BusyState.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentLanguage.h"
#include "documents/DocumentManager.h"
#include "filecommands/CopyName.h"
#include "platform/DocumentText.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>

namespace {

// Makes an untitled document, refills an open one from its file, or copies one under a new name.
// New and duplicate take their document from addDocument and fill it in under a busy guard. For a
// reload, reload handles the status text and the recent list, while reloadDocument asks about
// unsaved changes and does the reading through loadFile.
QString tr(const char* text) {
    return QCoreApplication::translate("FileCommands", text);
}

} // namespace

void FileCommands::newDocument(Shell& shell) {
    WaitCursor wait;
    {
        // The inner block ends the guard before the status text is set; the wait cursor lasts
        // until the function returns.
        BusyGuard busy(shell.busy());
        Document* document = addDocument(shell);
        document->setName(StatusText::untitledName(shell.documents().takeUntitledNumber()));
    }
    shell.setStatusText(tr("New file created"));
}

// Yes saves first and then reads the saved file back, No goes straight on to the load and gives up
// the edits, and Cancel leaves the document as it is.
bool FileCommands::reloadDocument(Shell& shell, QString& path, Document& document) {
    if (!document.isSaved()) {
        Answer a;
        {
            // The caller shows a wait cursor, so the arrow replaces it just while the question is
            // open.
            WaitCursor arrow(Qt::ArrowCursor);
            a = shell.prompts().question(StatusText::saveChangesQuestion(document.fileName()));
        }
        if (a == Answer::Cancel) {
            document.textBox()->setFocus();
            return false;
        }
        if (a == Answer::Yes) {
            saveDocuments(shell, {&document});
            QCoreApplication::processEvents();
            // Changes the user wanted kept are not thrown away by a save that did not happen.
            if (!document.isSaved()) {
                document.textBox()->setFocus();
                return false;
            }
            // The save may have given the document another name. The caller sees the change
            // through the reference and puts the new path in the recent list.
            path = document.name();
            shell.setStatusText(tr("Reloading file: %1").arg(path));
        }
    }
    // The tests run left to right, so loadFile is reached only for an existing file. The prefix is
    // compared with the start of the whole path: "Untitled 1" is refused, "/tmp/Untitled 1" is
    // not.
    const bool reloaded = documentFileExists(shell, path) &&
                          !path.startsWith(QLatin1String("Untitled")) &&
                          loadFile(shell, path, &document);
    document.textBox()->setFocus();
    return reloaded;
}

void FileCommands::reload(Shell& shell) {
    Document* document = shell.documents().active();
    if (!document) return;
    WaitCursor wait;
    QString path = document->name();
    shell.setStatusText(tr("Reloading file: %1").arg(path));
    bool reloaded = false;
    {
        ChangingTextGuard changing(shell.busy());
        // Lets the window show the status text before the load starts.
        QCoreApplication::processEvents();
        reloaded = reloadDocument(shell, path, *document);
        if (!reloaded) {
            shell.setStatusText(tr("Cancelled reloading of file"));
        } else {
            addToRecentFiles(shell, path);
            // The old text's selection went with it.
            shell.setStatusText(tr("File reloaded"));
        }
    }
    QCoreApplication::processEvents();
}

void FileCommands::duplicate(Shell& shell) {
    DocumentManager& documents = shell.documents();
    Document* original = documents.active();
    if (!original) return;
    WaitCursor wait;
    {
        BusyGuard busy(shell.busy());
        const QString name = original->name();
        shell.setStatusText(tr("Duplicating file: %1").arg(name));
        // The names are gathered before addDocument, so the list does not contain the copy itself.
        QStringList openNames;
        for (const Document* d : documents.all())
            openNames.append(d->name());
        QStringList folderFiles;
        // A document without a folder has no neighbouring files to avoid, and its copy's name is
        // then checked against the open documents alone.
        if (original->hasFolder()) {
            const FileSystem& fs = shell.fileSystem();
            for (const QString& file : fs.filesMatching(fs.parentFolder(name), QStringLiteral("*")))
                folderFiles.append(fs.fileName(file));
        }
        Document* copy = addDocument(shell);
        if (!original->textBox()->isEmpty()) copy->textBox()->loadText(original->textBox()->text());
        // Encoding and line-break style are kept on the document apart from its text, so they are
        // carried over separately.
        copy->setEncoding(original->encoding());
        copy->setLineBreak(original->lineBreak());
        copy->setName(copyName(name, openNames, folderFiles));
        chooseDocumentLanguage(*copy);
        // The text equals the original's, but the copy has no file of its own yet, so it must
        // count as unsaved.
        copy->markUnsaved();
        copy->setLastAction(QDateTime::currentDateTimeUtc());
    }
    QCoreApplication::processEvents();
    // The copy is the active document and unsaved: Save, the size panel and the Edit commands
    // follow it, not the source's selection.
    shell.setStatusText(tr("File duplicated"));
}
