// A document's encoding on the way in and out, and the commands that change it.
#include "filecommands/EncodingCommands.h"

#include "app/BusyState.h"
#include "app/CommandIds.h"
#include "app/CommandTable.h"
#include "app/ProgramState.h"
#include "app/Shell.h"
#include "app/StatusText.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentText.h"
#include "platform/FileSystem.h"
#include "platform/Prompts.h"
#include "platform/TextLoad.h"
#include "platform/WaitCursor.h"

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QMenu>
#include <cerrno>
#include <cstring>
#include <new>

namespace {

QString tr(const char* text) {
    return QCoreApplication::translate("EncodingCommands", text);
}

const QString kReopenMenu = CommandId::FileReopenEncoding;

// Registration and lookup both build an item's id here, so the two agree: item 2 becomes the
// submenu's id followed by "(2)".
QString reopenItemId(int item) {
    return QStringLiteral("%1(%2)").arg(kReopenMenu).arg(item);
}

// One index serves the menu items, the names in the save dialog and the argument of
// reopenWithEncoding; each index that comes from outside is checked against this count.
constexpr int kMenuItems = int(std::size(EncodingCommands::kMenuEncodings));

// False when the text did not fit into the box (out of memory).
bool putText(Document& document, const QString& text, TextEncoding encoding) {
    // The box is filled first: when that fails, the recorded encoding and line break stay as they
    // were.
    if (!document.text()->loadUtf8(text.toUtf8())) return false;
    document.setEncoding(encoding);
    document.setLineBreak(firstLineBreak(QStringView(text)));
    return true;
}

// The reopened file replaces the text as a reload does; false when nothing was reopened.
bool reopenAs(Shell& shell, Document& document, TextEncoding encoding) {
    const QString path = document.name();
    const Result<BytesRead> read = shell.fileSystem().readBytes(path);
    if (!read) {
        shell.setStatusText(
            QCoreApplication::translate("EncodingCommands", "File could not be opened: %1")
                .arg(read.error()));
        return false;
    }
    if (!EncodingCommands::putBytesInDocument(document, read->bytes, encoding)) {
        // One argument fills both places, because arg() replaces each occurrence of the
        // lowest-numbered marker.
        shell.setStatusText(
            QCoreApplication::translate("EncodingCommands",
                                        "Could not reopen as %1: the file is not valid %1")
                .arg(encodingName(encoding)));
        return false;
    }
    // Reached only once the box holds the file's own content, so nothing is left to save.
    document.markSaved();
    document.setLastAction(QDateTime::currentDateTimeUtc());
    // The identity comes from the same read as the bytes. A later save to this name takes its link
    // target from it, see bytesToSave.
    document.setFileIdentity(read->identity);
    return true;
}

} // namespace

// Here the load itself reports the encoding, whereas the overload below is told which one to use.
// False means that the load did not finish or that memory ran out.
bool EncodingCommands::putBytesInDocument(Document& document, const QByteArray& bytes) {
    // As a file is read: decoded block by block into the box.
    try {
        TextLoad load([&]() -> DocumentText& { return *document.text(); });
        TextLoad::feed(load, bytes, FileSystem::kReadBlock);
        if (!load.finish()) return false;
        // The load is asked for its encoding and line break only after it has finished; a failed
        // load changes neither value in the document.
        document.setEncoding(load.encoding());
        document.setLineBreak(load.lineBreak());
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

bool EncodingCommands::putBytesInDocument(Document& document, const QByteArray& bytes,
                                          TextEncoding encoding) {
    // Bytes that give no text in this encoding stop here, before the box is touched.
    const std::optional<QString> text = decodeBytesAs(bytes, encoding);
    return text && putText(document, *text, encoding);
}

QString EncodingCommands::savedAsUtf8Note(const QString& fileName, TextEncoding encoding) {
    // Both values go in with one call, so a file name that itself contains "%2" is not filled in a
    // second time.
    return tr("Saved as UTF-8: %1 has characters that %2 cannot hold")
        .arg(fileName, encodingName(encoding));
}

EncodingCommands::BytesToSave EncodingCommands::bytesToSave(const Document& document,
                                                            const QString& path) {
    // UTF-8 goes from where the text keeps it, any other encoding is converted a piece at a
    // time as it is written: no whole copy of the text on the way.
    const DocumentBytes bytes(*document.text(), document.encoding());
    // A link at the name is followed only if the document was read or last written through
    // that very link; a name it never had follows none.
    const FileIdentity& recorded = document.fileIdentity();
    // The encoding returned is the one the bytes really have, which can differ from the
    // document's; noteSavedEncoding acts on that difference. The path must match the document's
    // name exactly, letter case included, for the link to be followed.
    return {bytes, bytes.encoding(),
            path == document.name() && recorded.isKnown() ? recorded.linkTarget : QString()};
}

void EncodingCommands::noteSavedEncoding(Shell& shell, Document& document, const QString& path,
                                         TextEncoding written, QString& note) {
    if (written == document.encoding()) return;
    // The note names the encoding that could not hold the text, so it has to be built before the
    // next line replaces that encoding. When nothing differs, note keeps whatever the caller had
    // in it.
    note = savedAsUtf8Note(shell.fileSystem().fileName(path), document.encoding());
    document.setEncoding(written);
}

// On false only error is set; on true, written holds the new file's identity, and note is filled
// if the encoding had to change.
bool EncodingCommands::writeDocumentFile(Shell& shell, Document& document, const QString& path,
                                         QString& error, QString& note, FileIdentity& written) {
    TextEncoding used = document.encoding();
    try {
        const BytesToSave save = bytesToSave(document, path);
        used = save.encoding;
        const Result<FileIdentity> done =
            shell.fileSystem().writeBytes(path, save.bytes, save.followedLink);
        if (!done) {
            error = done.error();
            return false;
        }
        written = *done;
    } catch (const std::bad_alloc&) {
        // Memory ran out on the way: this save fails, the program and its documents go on.
        error = QString::fromLocal8Bit(std::strerror(ENOMEM));
        return false;
    }
    // Done only after a successful write, so a failed save leaves the document's encoding alone.
    noteSavedEncoding(shell, document, path, used, note);
    return true;
}

void EncodingCommands::reopenWithEncoding(Shell& shell, int item) {
    Document* document = shell.documents().active();
    if (!document || item < 0 || item >= kMenuItems) return;
    const TextEncoding encoding = kMenuEncodings[item];
    if (!FileCommands::documentFileExists(shell, document->name())) {
        shell.setStatusText(tr("The file is not on disk: save it first"));
        // The click has already checked the chosen item in its exclusive group. Leaving without a
        // reopened file therefore has to move the mark back to the document's real encoding.
        showActiveEncoding(shell);
        return;
    }
    if (!document->isSaved()) {
        Answer a;
        {
            WaitCursor arrow(Qt::ArrowCursor);
            a = shell.prompts().question(StatusText::saveChangesQuestion(document->fileName()));
        }
        if (a == Answer::Cancel) {
            showActiveEncoding(shell);
            return;
        }
        // An answer of No passes both tests: the reopened text then replaces the unsaved changes.
        if (a == Answer::Yes) {
            FileCommands::saveDocuments(shell, {document});
            // Changes the user wanted kept are not thrown away by a save that did not happen.
            if (!document->isSaved()) {
                showActiveEncoding(shell);
                return;
            }
        }
    }
    WaitCursor wait;
    bool reopened = false;
    {
        // The guard covers just the replacement of the text and ends before the messages and the
        // focus change.
        ChangingTextGuard changing(shell.busy());
        reopened = reopenAs(shell, *document, encoding);
    }
    // No message for a failure here: reopenAs has already shown the reason, and another text would
    // cover it.
    if (reopened) {
        shell.setStatusText(tr("File reopened as %1").arg(encodingName(encoding)));
    }
    showActiveEncoding(shell);
    document->textBox()->setFocus();
}

void EncodingCommands::saveWithEncoding(Shell& shell) {
    Document* document = shell.documents().active();
    if (!document) return;
    QStringList names;
    // Stays 0, the first entry, when the document's encoding is not among those in the menu.
    int current = 0;
    for (int i = 0; i < kMenuItems; ++i) {
        names.append(encodingName(kMenuEncodings[i]));
        if (kMenuEncodings[i] == document->encoding()) current = i;
    }
    std::optional<int> chosen;
    {
        WaitCursor arrow(Qt::ArrowCursor);
        chosen = shell.prompts().chooseItem(tr("Save the file in this encoding:"),
                                            tr("Save with Encoding"), names, current);
    }
    if (!chosen || *chosen < 0 || *chosen >= kMenuItems) return;
    const TextEncoding previous = document->encoding();
    const TextEncoding encoding = kMenuEncodings[*chosen];
    // Noted before the save, because afterwards the document may no longer be there to ask.
    const int slot = document->slot();
    // Set before saving, since bytesToSave reads the encoding from the document.
    document->setEncoding(encoding);
    // Whether it was written, counted: two saves within one millisecond leave the same time.
    const bool written = FileCommands::saveDocuments(shell, {document}) > 0;
    // Compares the pointer without following it; a document that has left its slot is not touched
    // again.
    if (shell.documents().bySlot(slot) != document) return;
    // The old encoding returns only if the chosen one is still set. After a write that fell back
    // to UTF-8, the document keeps UTF-8, as that is what the file now holds.
    if (!written && document->encoding() == encoding) {
        // Nothing was written: the document stays as it was.
        document->setEncoding(previous);
    }
    showActiveEncoding(shell);
}

void EncodingCommands::addEncodingCommands(Shell& shell, QMenu& fileMenu, QAction* reopenBefore,
                                           QAction* saveBefore) {
    // The File menu owns the submenu, which owns the group and its actions. The handlers hold the
    // shell by reference, so it must outlive the menu.
    auto* reopen = new QMenu(tr("Reopen &with Encoding"), &fileMenu);
    auto* group = new QActionGroup(reopen);
    for (int i = 0; i < kMenuItems; ++i) {
        QAction* action = reopen->addAction(encodingName(kMenuEncodings[i]));
        action->setCheckable(true);
        group->addAction(action);
        QObject::connect(action, &QAction::triggered, action,
                         [&shell, i] { reopenWithEncoding(shell, i); });
        shell.commands().addAction(reopenItemId(i), action, Availability::Document);
    }
    // The active document can change between two openings, so the mark is set anew each time.
    QObject::connect(reopen, &QMenu::aboutToShow, reopen, [&shell] { showActiveEncoding(shell); });
    fileMenu.insertMenu(reopenBefore, reopen);
    shell.commands().addSubmenu(kReopenMenu, reopen, Availability::Document);

    Command save;
    save.id = CommandId::FileSaveEncoding;
    save.caption = tr("Save with Encodin&g...");
    save.availability = Availability::Document;
    save.run = [&shell] { saveWithEncoding(shell); };
    fileMenu.insertAction(saveBefore, shell.commands().add(save));
}

void EncodingCommands::showActiveEncoding(Shell& shell) {
    const Document* active = shell.documents().active();
    for (int i = 0; i < kMenuItems; ++i) {
        const QString id = reopenItemId(i);
        // Items are registered in index order, so a missing one means that no later one exists
        // either.
        if (!shell.commands().contains(id)) return;
        // Without an active document, or with an encoding that is not in the menu, no item stays
        // checked.
        shell.commands().action(id)->setChecked(active && active->encoding() == kMenuEncodings[i]);
    }
}
