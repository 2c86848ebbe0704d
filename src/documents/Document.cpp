// A document's state; the saved state follows its text box's save point.
#include "documents/Document.h"

#include "documents/DocumentManager.h"
#include "platform/DocumentBox.h"
#include "platform/DocumentText.h"
#include "platform/PathNames.h"

// Keeps one document's state beside its text object and turns changes into signals. The text's
// callbacks arrive here; save-point moves and forced marks meet in boxModificationChanged(), which
// reports only real flips of the saved state. Setters store the new value before they signal, so
// receivers read the current state.
Document::Document(int slot, TextEngine& engine, DocumentManager& manager)
    : m_slot(slot), m_manager(manager), m_text(std::make_unique<DocumentText>(engine)) {
    m_text->onSavePointChanged = [this] { boxModificationChanged(); };
    m_text->onTextChanged = [this] { Q_EMIT textChanged(this); };
    m_text->onSelectionMoved = [this] { Q_EMIT selectionChanged(this); };
}

void Document::setEncoding(TextEncoding encoding) {
    if (encoding == m_encoding) return;
    m_encoding = encoding;
    Q_EMIT encodingChanged(this);
}

// Sent while the members, the text included, still exist.
Document::~Document() {
    // A window showing the document shows nothing until it is given another or closes.
    Q_EMIT aboutToGo(this);
}

void Document::setName(const QString& name) {
    if (name == m_name) return;
    m_name = name;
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
    // A new record makes the earlier comparison and an "ignore" choice meaningless.
    setDiskStatus({});
}

void Document::setDiskStatus(const DiskStatus& status) {
    const bool told = m_diskStatus.needsTelling();
    const DiskState state = m_diskStatus.state;
    m_diskStatus = status;
    // Choosing to ignore a change leaves the state at Changed but ends the need to tell, so both
    // are compared. A new look with the same outcome stays silent.
    if (told != status.needsTelling() || state != status.state) Q_EMIT diskStatusChanged(this);
}

void Document::setLanguage(Language language) {
    if (language == m_language) return;
    m_language = language;
    Q_EMIT languageChanged(this);
}

void Document::setView(QWidget* window, DocumentBox* box) {
    m_view = window;
    m_box = box;
    if (window) Q_EMIT shown(this);
}

TextBox* Document::textBox() const {
    return m_text.get();
}

void Document::activate() {
    m_manager.show(this);
}

LineBreak Document::lineBreak() const {
    return m_text->lineBreak();
}

void Document::setLineBreak(LineBreak style) {
    m_text->setLineBreak(style);
}

bool Document::isSaved() const {
    return !m_forcedUnsaved && !m_text->isModified();
}

void Document::markSaved() {
    // Cleared before the box is reset, so a callback from setModified() already sees the final
    // state.
    m_forcedUnsaved = false;
    m_text->setModified(false);
    // A box that was already unmodified may report nothing, yet lifting the forced mark still
    // changes the saved state.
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
