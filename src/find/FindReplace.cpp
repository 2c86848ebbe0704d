// The find/replace engine over the text box contract and the document table.
#include "find/FindReplace.h"

#include "app/BusyState.h"
#include "app/EditTarget.h"
#include "app/Shell.h"
#include "documents/Document.h"
#include "documents/DocumentManager.h"
#include "platform/LineBreaks.h"
#include "platform/TextBox.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

// Each command compiles its request into the shared search, then works on the active document
// first and on the rest of the find set in slot order, wrapping round. The find commands pass
// every box through one search routine and select the match they get. Replace builds on Find Next,
// while Replace All rewrites whole boxes and records the state of each changed document. Undo
// Replace All relies on that record still matching, so any later change to one of those documents
// blocks it.
QString tr(const char* text, const char* disambiguation = nullptr, int n = -1) {
    return QCoreApplication::translate("FindReplace", text, disambiguation, n);
}

// Null both for a slot without a document and for a document without a text box, so the search
// loops skip either.
TextBox* boxOf(const DocumentManager& documents, int slot) {
    const Document* d = documents.bySlot(slot);
    return d ? d->textBox() : nullptr;
}

} // namespace

FindReplace::FindReplace(Shell& shell) : m_shell(shell), m_search(QString(), {}) {}

// With slots 1, 2, 3, 5 and 6 in the set and slot 3 given, the result is 5, 6, 1, 2. Within each
// half the order is the one documents.all() gives.
std::vector<int> FindReplace::otherTargets(const DocumentManager& documents, int slot) {
    std::vector<int> slots;
    std::vector<int> below;
    for (const Document* d : documents.all()) {
        if (!d->inFindSet() || d->slot() == slot) continue;
        (d->slot() > slot ? slots : below).push_back(d->slot());
    }
    slots.insert(slots.end(), below.begin(), below.end());
    if (slots.empty()) slots.push_back(-1);
    return slots;
}

TextSearch::Match FindReplace::search(const TextSearch& search, const TextBox& box, int start,
                                      int stop, bool& forward) {
    if (box.isEmpty() || search.isEmpty()) return {};
    // A stop before the start turns the search backward, and the caller's flag stays changed for
    // its next call. The -1 for no stop has to be excluded, as it is below every start.
    if (stop != -1 && stop < start) forward = false;
    // Without a selection, a caret at 4 gives start 5, which is index 4 again below. With one the
    // start is a character further on, so the selected match is not found again.
    if (start <= 0) start = box.selStart() + 1 + (box.selLength() != 0 ? 1 : 0);
    if (forward && search.searchesBytes()) {
        // The widget's own bytes, without a converted copy of the text.
        if (const QByteArrayView bytes = box.utf8View(); !bytes.isEmpty()) {
            const qsizetype from = box.utf8FromIndex(start - 1);
            const qsizetype limit = stop == -1 ? -1 : box.utf8FromIndex(stop);
            const qsizetype at = search.findForwardUtf8(bytes, from, limit);
            // Only -1 means no match. Any other negative result falls through to the search on the
            // converted text.
            if (at == -1) return {};
            if (at >= 0) return {box.indexFromUtf8(at), search.byteMatchLength()};
        }
    }
    const QString text = box.text();
    if (forward) return search.findForward(text, start - 1, stop);
    // The stop is not passed on here; for a backward search it has no effect on the range.
    return search.findBackward(text, start);
}

// Must run before anything uses m_search or m_replaceText, which it overwrites even when the
// pattern is invalid. On false the callers return at once, so the error text stays in the status
// bar.
bool FindReplace::prepare(const FindRequest& request) {
    m_search = TextSearch(request.findText, request.options);
    m_replaceText = request.replaceText;
    if (m_search.isValid()) return true;
    m_shell.setStatusText(m_search.errorText());
    return false;
}

void FindReplace::notFound() {
    m_shell.setStatusText(tr("Text was not found"));
}

void FindReplace::selectMatch(Document& document, TextSearch::Match match) {
    TextBox* box = document.textBox();
    box->setSelStart(match.start);
    box->setSelLength(match.length);
    // Read before activate(), which can move the focus into the document and so hide where it was.
    const bool panelHadFocus = m_shell.editFocus().inFindPanel();
    document.activate();
    if (panelHadFocus && returnFocusToPanel) returnFocusToPanel();
}

bool FindReplace::findNext(const FindRequest& request) {
    DocumentManager& documents = m_shell.documents();
    Document* active = documents.active();
    if (!active || !active->textBox()) return false;
    if (!prepare(request)) return false;
    TextBox& box = *active->textBox();
    // Moves the start past the selected text so the next match cannot overlap it: a selection at 4
    // of length 3 gives 7.
    if (box.selLength() != 0) box.setSelStart(box.selStart() + box.selLength());
    bool forward = true;
    if (const auto m = search(m_search, box, -1, -1, forward); m.found()) {
        selectMatch(*active, m);
        return true;
    }
    for (int slot : otherTargets(documents, active->slot())) {
        TextBox* other = boxOf(documents, slot);
        if (!other) continue;
        if (const auto m = search(m_search, *other, 1, -1, forward); m.found()) {
            selectMatch(*documents.bySlot(slot), m);
            return true;
        }
    }
    // The wrapped search covers the part before the caret. At caret 0 the first search has already
    // seen the whole text.
    if (const int caret = box.selStart(); caret > 0) {
        if (const auto m = search(m_search, box, 1, caret, forward); m.found()) {
            selectMatch(*active, m);
            return true;
        }
    }
    notFound();
    return false;
}

bool FindReplace::findPrevious(const FindRequest& request) {
    DocumentManager& documents = m_shell.documents();
    Document* active = documents.active();
    if (!active || !active->textBox()) return false;
    if (!prepare(request)) return false;
    TextBox& box = *active->textBox();
    const int caret = box.selStart();
    bool forward = false;
    // Caret 0 has nothing before it, and a start of 0 would be taken by search() as a request to
    // start from the caret.
    if (caret > 0) {
        if (const auto m = search(m_search, box, caret, 1, forward); m.found()) {
            selectMatch(*active, m);
            return true;
        }
    }
    const std::vector<int> others = otherTargets(documents, active->slot());
    // Walks the Find Next order in reverse: from slot 3 with others 5, 6, 1, 2 it visits 2, 1, 6,
    // 5, each from its end.
    for (auto it = others.rbegin(); it != others.rend(); ++it) {
        TextBox* other = boxOf(documents, *it);
        if (!other) continue;
        if (const auto m = search(m_search, *other, other->length(), 1, forward); m.found()) {
            selectMatch(*documents.bySlot(*it), m);
            return true;
        }
    }
    if (caret < box.length()) {
        if (const auto m = search(m_search, box, box.length(), caret, forward); m.found()) {
            selectMatch(*active, m);
            return true;
        }
    }
    notFound();
    return false;
}

// The panel's replace text has CR LF breaks; a document gets its own.
QString FindReplace::replaceTextFor(const TextBox& box) const {
    return withLineBreaks(m_replaceText, box.lineBreak());
}

// A selection that is itself a whole match is replaced at once. Otherwise the next match is found,
// replaced and left selected, so one call changes at most one match.
bool FindReplace::replace(const FindRequest& request) {
    DocumentManager& documents = m_shell.documents();
    Document* active = documents.active();
    if (!active || !active->textBox()) return false;
    if (!prepare(request)) return false;
    TextBox& box = *active->textBox();
    if (const QString selected = box.selText(); m_search.matchesWhole(selected)) {
        box.setSelText(m_search.replacementFor(selected, replaceTextFor(box)));
        return true;
    }
    findNext(request);
    // Fetched again because findNext() may have activated another document, whose own line breaks
    // the replacement then needs.
    Document* now = documents.active();
    TextBox* found = now ? now->textBox() : nullptr;
    const QString selected = found ? found->selText() : QString();
    if (!found || !m_search.matchesWhole(selected)) {
        notFound();
        return false;
    }
    const QString replacement = m_search.replacementFor(selected, replaceTextFor(*found));
    found->beginEditGroup();
    found->setSelText(replacement);
    // The caret is taken to stand after the inserted text: a three-character replacement ending at
    // 7 is selected from 4.
    found->setSelStart(found->selStart() - int(replacement.size()));
    found->setSelLength(int(replacement.size()));
    found->endEditGroup();
    return true;
}

// Replaces one span, from r.from to r.to, instead of editing match by match. The group makes it
// the single step that undoReplaceAll() takes back. The caret returns to its old index, even if
// text before it grew or shrank.
bool FindReplace::replaceAllIn(TextBox& box) {
    const TextSearch::Rewrite r = m_search.rewriteAll(box.text(), replaceTextFor(box));
    if (r.count == 0) return false;
    const int caret = box.selStart();
    box.beginEditGroup();
    box.setSelStart(r.from);
    box.setSelLength(r.to - r.from);
    box.setSelText(r.replacement);
    box.setSelStart(caret);
    box.endEditGroup();
    return true;
}

int FindReplace::replaceAll(const FindRequest& request) {
    DocumentManager& documents = m_shell.documents();
    Document* active = documents.active();
    if (!active || !active->textBox()) return 0;
    if (!prepare(request)) return 0;
    BusyState& state = m_shell.busy();
    std::vector<Document*> changed;
    {
        ChangingTextGuard changing(state);
        {
            // The active document's own change handling runs: size panel, unsaved state.
            ChangingTextGuard quiet(state, false);
            if (replaceAllIn(*active->textBox())) changed.push_back(active);
        }
        const std::vector<int> others = otherTargets(documents, active->slot());
        for (auto it = others.rbegin(); it != others.rend(); ++it) {
            Document* d = documents.bySlot(*it);
            if (d && d->textBox() && replaceAllIn(*d->textBox())) changed.push_back(d);
        }
        {
            // Pending events run while both guards hold, and before the revisions are recorded
            // below, so changes they make are part of the recorded state.
            BusyGuard busy(state);
            QCoreApplication::processEvents();
        }
        const int n = int(changed.size());
        m_shell.setStatusText(n == 0   ? tr("No files changed")
                              : n == 1 ? tr("1 file changed")
                                       : tr("%n files changed", nullptr, n));
    }
    // Every Replace All that gets this far drops the previous record, even if it changed nothing.
    // A single changed document leaves no record.
    m_lastReplaceAll.clear();
    if (changed.size() >= 2) {
        for (Document* d : changed)
            m_lastReplaceAll.push_back({d, d->textBox()->revision(), d->lastAction()});
    }
    if (undoStateChanged) undoStateChanged();
    return int(changed.size());
}

// All or nothing: if one of three documents was closed, saved or edited since, none can be
// restored this way.
bool FindReplace::canUndoReplaceAll() const {
    if (m_lastReplaceAll.empty()) return false;
    return std::all_of(m_lastReplaceAll.begin(), m_lastReplaceAll.end(), [](const Changed& c) {
        return c.document && c.document->textBox() &&
               c.document->textBox()->revision() == c.revision && !c.document->isSaved() &&
               c.document->lastAction() == c.lastAction;
    });
}

int FindReplace::undoReplaceAll() {
    if (!canUndoReplaceAll()) {
        m_lastReplaceAll.clear();
        return 0;
    }
    // The record is emptied before the undo, so it cannot run twice and undoStateChanged sees
    // nothing left to undo.
    const std::vector<Changed> changed = std::exchange(m_lastReplaceAll, {});
    {
        ChangingTextGuard changing(m_shell.busy());
        // The revision check above is what makes the last step the Replace All and not a later
        // edit.
        for (const Changed& c : changed)
            c.document->textBox()->undoLastStep();
    }
    const int n = int(changed.size());
    m_shell.setStatusText(tr("%n files restored", nullptr, n));
    if (undoStateChanged) undoStateChanged();
    return n;
}
