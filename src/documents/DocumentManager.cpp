// Slots, walkers and the lifecycle signals of the open documents.
#include "documents/DocumentManager.h"

#include "documents/Document.h"
#include "documents/DocumentPresenter.h"

#include <algorithm>

// Keeps the open documents in a table indexed by slot, and beside it an activation history,
// running counts of open and unsaved documents, and a lower bound for the free-slot search. Adding
// or removing a document must update all of these before the signals go out, because listeners may
// query the manager at once. Documents' own signals are passed on, with the unsaved count adjusted
// on the way. Showing and closing go through the presenter if one is set, otherwise straight to
// the model.
DocumentManager::DocumentManager() : m_slots(1) {
    connect(&m_busy, &BusyState::settled, this, &DocumentManager::batchFinished);
}

DocumentManager::~DocumentManager() = default;

Document* DocumentManager::add() {
    const int slot = freeSlot();
    if (slot > highestSlot()) m_slots.resize(size_t(slot) + 1);
    m_slots[size_t(slot)] = std::make_unique<Document>(slot, m_engine, *this);
    Document* document = m_slots[size_t(slot)].get();
    // freeSlot gave the lowest free slot, so everything below it is taken. With slots 1 and 3
    // open, this fills 2 and the next search starts at 3.
    m_lowestFree = slot + 1;
    m_history.push_back(document);
    ++m_count;
    connect(document, &Document::renamed, this, &DocumentManager::renamed);
    connect(document, &Document::savedChanged, this, &DocumentManager::onSavedChanged);
    connect(document, &Document::textChanged, this, &DocumentManager::textChanged);
    connect(document, &Document::selectionChanged, this, &DocumentManager::selectionChanged);
    connect(document, &Document::encodingChanged, this, &DocumentManager::encodingChanged);
    Q_EMIT added(document);
    return document;
}

void DocumentManager::remove(Document* document) {
    if (!document || bySlot(document->slot()) != document) return;
    const int slot = document->slot();
    // Taking ownership out empties the slot first, so bySlot and the walkers no longer find the
    // document while it is being destroyed.
    std::unique_ptr<Document> gone = std::move(m_slots[size_t(slot)]);
    --m_count;
    if (!gone->isSaved()) --m_unsaved;
    // Keeps signals sent during destruction from reaching onSavedChanged, which would change
    // m_unsaved again.
    gone->disconnect(this);
    m_history.erase(std::find(m_history.begin(), m_history.end(), document));
    m_lowestFree = std::min(m_lowestFree, slot);
    // Nobody who hears of the removal may still find the document as the active one.
    const bool wasActive = m_active == document;
    if (wasActive) m_active = nullptr;
    gone.reset();
    Q_EMIT removed(slot);
    if (wasActive) Q_EMIT activeChanged(nullptr);
}

void DocumentManager::show(Document* document, bool maximised) {
    if (!document) return;
    if (m_presenter)
        m_presenter->show(document, maximised);
    else
        setActive(document);
}

void DocumentManager::showActive() {
    show(m_active ? m_active : lastUsed(), true);
}

void DocumentManager::close(Document* document) {
    if (!document || bySlot(document->slot()) != document) return;
    if (m_presenter)
        m_presenter->retire(document);
    else
        remove(document);
}

void DocumentManager::removeAll() {
    // all() returns a separate list, so remove can empty slots during the loop.
    for (Document* document : all())
        remove(document);
}

Document* DocumentManager::bySlot(int slot) const {
    return slot >= 1 && slot <= highestSlot() ? m_slots[size_t(slot)].get() : nullptr;
}

std::vector<Document*> DocumentManager::all() const {
    std::vector<Document*> documents;
    documents.reserve(size_t(m_count));
    for (const auto& d : m_slots)
        if (d) documents.push_back(d.get());
    return documents;
}

void DocumentManager::setActive(Document* document) {
    if (document == m_active) return;
    m_active = document;
    if (document && m_history.back() != document) {
        // Recently used documents sit at the back: the search is short for them.
        const auto at = std::find(m_history.rbegin(), m_history.rend(), document);
        // The base of a reverse iterator is one past its element, hence the - 1. Rotating moves
        // that element to the back and keeps the others in order: A B C D with B activated becomes
        // A C D B.
        std::rotate(at.base() - 1, at.base(), m_history.end());
    }
    Q_EMIT activeChanged(document);
}

Document* DocumentManager::lastUsed(const Document* except) const {
    for (auto it = m_history.rbegin(); it != m_history.rend(); ++it)
        if (*it != except) return *it;
    return nullptr;
}

std::vector<Document*> DocumentManager::byLastUse() const {
    return {m_history.rbegin(), m_history.rend()};
}

int DocumentManager::freeSlot() const {
    for (int i = m_lowestFree; i <= highestSlot(); ++i)
        if (!m_slots[size_t(i)]) return i;
    return highestSlot() + 1;
}

int DocumentManager::position(int slot) const {
    int n = 0;
    for (int i = 1; i <= slot && i <= highestSlot(); ++i)
        n += bySlot(i) != nullptr;
    return n;
}

int DocumentManager::nth(int n) const {
    if (m_count < 2) return -1;
    // Compared with the table's size, not the open count: with slots 1 and 3 open, nth(3) finds no
    // third document and gives -1, but nth(4) gives 3.
    if (n == -1 || n > highestSlot()) {
        for (int i = highestSlot(); i >= 1; --i)
            if (bySlot(i)) return i;
        return -1;
    }
    int seen = 0;
    for (int i = 1; i <= highestSlot(); ++i)
        if (bySlot(i) && ++seen == n) return i;
    return -1;
}

int DocumentManager::next(int slot) const {
    if (m_count < 2) return -1;
    for (int i = slot + 1; i <= highestSlot(); ++i)
        if (bySlot(i)) return i;
    // Wraps to the start, leaving out the slot itself: with 2 and 5 open, next(5) is 2.
    for (int i = 1; i < slot; ++i)
        if (bySlot(i)) return i;
    return -1;
}

int DocumentManager::previous(int slot) const {
    if (m_count < 2) return -1;
    for (int i = slot - 1; i >= 1; --i)
        if (bySlot(i)) return i;
    return nth(-1);
}

void DocumentManager::onSavedChanged(Document* document) {
    // Counts flips, so it relies on the signal coming only when the saved state really changed.
    m_unsaved += document->isSaved() ? -1 : 1;
    Q_EMIT savedChanged(document);
}
