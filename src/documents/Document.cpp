// A document's state; the saved state follows its text box's save point.
#include "documents/Document.h"

#include "documents/DocumentWindow.h"
#include "platform/DocumentBox.h"
#include "platform/PathNames.h"

#include <QMdiArea>
#include <QMdiSubWindow>

Document::Document(int slot, DocumentWindow* window) : m_slot(slot), m_window(window) {
    connect(window->box(), &QsciScintilla::modificationChanged, this,
            [this] { boxModificationChanged(); });
}

Document::~Document() {
    // The frame and everything in it go with the document, so its text is freed.
    if (m_window) {
        m_window->detach();
        if (QMdiSubWindow* frame = m_window->subWindow())
            frame->deleteLater();
        else
            m_window->deleteLater();
    }
}

void Document::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
    if (m_window) m_window->showName(name);
    Q_EMIT renamed(this);
}

QString Document::fileName() const {
    return fileNameOf(m_name);
}

bool Document::hasFolder() const {
    return m_name.contains(QLatin1Char('/'));
}

void Document::setFileIdentity(const FileIdentity& identity) {
    m_fileIdentity = identity;
    setDiskStatus({});
}

void Document::setDiskStatus(const DiskStatus& status) {
    const bool told = m_diskStatus.needsTelling();
    const DiskState state = m_diskStatus.state;
    m_diskStatus = status;
    if (told != status.needsTelling() || state != status.state) Q_EMIT diskStatusChanged(this);
}

void Document::setLanguage(Language language) {
    if (language == m_language) return;
    m_language = language;
    Q_EMIT languageChanged(this);
}

DocumentWindow* Document::window() const {
    return m_window;
}

DocumentBox* Document::box() const {
    return m_window ? m_window->box() : nullptr;
}

TextBox* Document::textBox() const {
    return box();
}

void Document::activate() {
    if (m_window) m_window->bringForward();
}

LineBreak Document::lineBreak() const {
    const DocumentBox* b = box();
    return b ? b->lineBreak() : LineBreak::Lf;
}

void Document::setLineBreak(LineBreak style) {
    if (DocumentBox* b = box()) b->setLineBreak(style);
}

bool Document::isSaved() const {
    const DocumentBox* b = box();
    return !m_forcedUnsaved && !(b && b->isModified());
}

void Document::markSaved() {
    m_forcedUnsaved = false;
    if (DocumentBox* b = box()) b->setModified(false);
    boxModificationChanged();
}

void Document::markUnsaved() {
    m_forcedUnsaved = true;
    boxModificationChanged();
}

void Document::boxModificationChanged() {
    const bool saved = isSaved();
    if (saved == m_lastSaved) return;
    m_lastSaved = saved;
    Q_EMIT savedChanged(this);
}
