// One open document: its name, encoding, line-break style, language, slot, time and file
// identity of the last read or write, what the file on disk looks like now, saved state and
// membership of the find set. Its text lives and dies with it; a window shows it only while it
// is on screen.
#pragma once

#include "documents/DiskStatus.h"
#include "platform/FileIdentity.h"
#include "platform/LineBreaks.h"
#include "platform/TextEncoding.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <memory>

class DocumentBox;
class DocumentManager;
class DocumentText;
class TextBox;
class TextEngine;
enum class Language; // syntax/Language.h

class Document : public QObject {
    Q_OBJECT
  public:
    Document(int slot, TextEngine& engine, DocumentManager& manager);
    ~Document() override;

    // The number that names the document in the Window menu, the sidebar and Ctrl+digit.
    int slot() const { return m_slot; }

    // Its file's full path, "Untitled(n).txt" or a duplicate's name.
    QString name() const { return m_name; }
    void setName(const QString& name);
    // The name without its folder.
    QString fileName() const;
    // Only a name with a folder names a file; new and duplicated documents have none.
    bool hasFolder() const;

    TextEncoding encoding() const { return m_encoding; }
    void setEncoding(TextEncoding encoding);

    // The break its text box types and every command writes: that of the file's first line
    // break when it was read, LF for a new document. Kept by the box, so undo brings it back.
    LineBreak lineBreak() const;
    void setLineBreak(LineBreak style);

    // The last time the program read or wrote the file; invalid when it never did.
    QDateTime lastAction() const { return m_lastAction; }
    void setLastAction(const QDateTime& when) { m_lastAction = when; }

    // The file as the program last read or wrote it: which file it was and what it held.
    // Setting it means the program just read or wrote the file: the disk status starts over.
    const FileIdentity& fileIdentity() const { return m_fileIdentity; }
    void setFileIdentity(const FileIdentity& identity);

    // Whether the file on disk is still what the program last read or wrote (DiskCheck.h).
    const DiskStatus& diskStatus() const { return m_diskStatus; }
    void setDiskStatus(const DiskStatus& status);

    // The language its text is coloured as; chosen from its name and first characters when
    // it is read, reloaded or saved under a new name (DocumentLanguage.h).
    Language language() const { return m_language; }
    void setLanguage(Language language);

    // No changes since it was loaded or saved: the box's save point, so undoing back to the
    // saved text counts as saved again.
    bool isSaved() const;
    // The text now is what the file holds.
    void markSaved();
    // Unsaved whatever the box says, until the next markSaved (a duplicate has no file yet).
    void markUnsaved();

    bool inFindSet() const { return m_inFindSet; }
    void setInFindSet(bool in) { m_inFindSet = in; }

    // The window that shows the document (windowOf gives it as a document window), or null
    // while none does.
    QWidget* view() const { return m_view; }
    // The box of that window, or null.
    DocumentBox* box() const { return m_view ? m_box : nullptr; }
    // The document's text, whether a window shows it or not.
    DocumentText* text() const { return m_text.get(); }
    TextBox* textBox() const;
    // Shows the document, makes it the active one and gives its text the focus.
    void activate();
    // Called by the window that starts (with its box) or stops (with nulls) showing the document.
    void setView(QWidget* window, DocumentBox* box);

  Q_SIGNALS:
    void renamed(Document* document);
    void savedChanged(Document* document);
    // An edit of its text settled, in a window or in the hidden box.
    void textChanged(Document* document);
    // Its caret or selection moved.
    void selectionChanged(Document* document);
    void encodingChanged(Document* document);
    void diskStatusChanged(Document* document);
    void languageChanged(Document* document);
    // A window started showing the document: its box takes the document's view options.
    void shown(Document* document);
    // The document and its text are about to go: a window showing it lets go of its text.
    void aboutToGo(Document* document);

  private:
    void boxModificationChanged();

    int m_slot;
    DocumentManager& m_manager;
    std::unique_ptr<DocumentText> m_text;
    QPointer<QWidget> m_view;
    DocumentBox* m_box = nullptr;
    QString m_name;
    TextEncoding m_encoding = TextEncoding::Utf8;
    QDateTime m_lastAction;
    FileIdentity m_fileIdentity;
    DiskStatus m_diskStatus;
    Language m_language{}; // plain text
    bool m_forcedUnsaved = false;
    bool m_inFindSet = false;
    bool m_lastSaved = true;
};
