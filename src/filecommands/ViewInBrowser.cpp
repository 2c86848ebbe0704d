// File > View in Browser: the active document's file handed to the desktop's browser, once
// it is saved; only files a browser shows as a page, picture or text are handed over, since
// the desktop would open any other kind with whatever program it keeps for it.
#include "filecommands/FileCommands.h"

#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/Prompts.h"
#include "platform/WaitCursor.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMimeDatabase>
#include <QUrl>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("FileCommands", text);
}

bool browserShows(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    for (const char* family : {"text/html", "application/xhtml+xml", "image/svg+xml",
                               "application/xml", "application/javascript", "application/json"})
        if (type.inherits(QLatin1String(family))) return true;
    for (const char* exact :
         {"text/plain", "text/css", "text/javascript", "text/markdown", "image/png", "image/jpeg",
          "image/gif", "image/webp", "application/pdf"})
        if (type.name() == QLatin1String(exact)) return true;
    return false;
}

} // namespace

void FileCommands::viewInBrowser(Shell& shell) {
    Document* document = shell.documents().active();
    if (!document) return;
    if (!documentFileExists(shell, document->name())) {
        // A new document, or one whose file went: it needs a file first.
        if (!saveDocumentAs(shell, *document)) return;
    } else if (!document->isSaved()) {
        Answer a;
        {
            WaitCursor arrow(Qt::ArrowCursor);
            a = shell.prompts().question(
                tr("Save the changes to %1 before viewing it in the browser?")
                    .arg(document->fileName()));
        }
        if (a == Answer::Cancel) return;
        if (a == Answer::Yes) {
            const int slot = document->slot();
            saveDocuments(shell, {document});
            if (shell.documents().bySlot(slot) != document || !document->isSaved()) return;
        }
    }
    const QString path = document->name();
    if (!browserShows(path)) {
        shell.setStatusText(tr("Only web pages, pictures and text can be viewed in the browser."));
        return;
    }
    if (QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        shell.setStatusText(tr("Opened in the browser: %1").arg(path));
    else
        shell.setStatusText(tr("The browser could not be started."));
}
