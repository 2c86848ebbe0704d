// A document's encoding: putting read bytes into it, encoding it for a save, and the File
// menu's Reopen with Encoding and Save with Encoding commands.
#pragma once

#include "platform/DocumentBytes.h"
#include "platform/TextEncoding.h"

#include <QByteArray>
#include <QString>

class Document;
struct FileIdentity;
class QAction;
class QMenu;
class Shell;

namespace EncodingCommands {

// The encodings the menus offer, in their order.
constexpr TextEncoding kMenuEncodings[] = {TextEncoding::Utf8,       TextEncoding::Windows1252,
                                           TextEncoding::Iso8859_15, TextEncoding::Utf16Le,
                                           TextEncoding::Utf16Be,    TextEncoding::Utf8Bom};

// Loads the bytes as read from a file: the encoding found in them, the line-break style of the
// first break. The document is left unmodified with an empty undo history.
bool putBytesInDocument(Document& document, const QByteArray& bytes);
// The same in the given encoding; false (the document untouched) when the bytes are not valid
// in it.
bool putBytesInDocument(Document& document, const QByteArray& bytes, TextEncoding encoding);

// Writes the document over path in its encoding. When that encoding cannot hold the text, it is
// written as UTF-8, the document takes that encoding and note says so.
bool writeDocumentFile(Shell& shell, Document& document, const QString& path, QString& error,
                       QString& note, FileIdentity& written);

// What writeDocumentFile writes, for a save in steps: the bytes, made from the text as they are
// written (so nothing may change the text until they are), the encoding they are in and the
// link a write may follow. Making them may throw std::bad_alloc.
struct BytesToSave {
    DocumentBytes bytes;
    TextEncoding encoding;
    QString followedLink;
};
BytesToSave bytesToSave(const Document& document, const QString& path);
// After the bytes were written: a document written as UTF-8 takes that encoding, and note says
// so.
void noteSavedEncoding(Shell& shell, Document& document, const QString& path, TextEncoding written,
                       QString& note);

// "Saved as UTF-8: name has characters that Windows-1252 cannot hold"
QString savedAsUtf8Note(const QString& fileName, TextEncoding encoding);

// Reopens the active document's file in the menu's encoding item; asks first when unsaved.
void reopenWithEncoding(Shell& shell, int item);
// Asks for an encoding and saves the active document in it.
void saveWithEncoding(Shell& shell);

// Declares "Reopen with Encoding" (inserted before reopenBefore) and "Save with Encoding..."
// (before saveBefore) in the File menu.
void addEncodingCommands(Shell& shell, QMenu& fileMenu, QAction* reopenBefore, QAction* saveBefore);
// Checks the Reopen item of the active document's encoding.
void showActiveEncoding(Shell& shell);

} // namespace EncodingCommands
