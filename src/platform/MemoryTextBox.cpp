// An in-memory TextBox for tests of the text logic: the contract's semantics without a window.
#include "platform/MemoryTextBox.h"

#include <algorithm>

// Keeps a text, a selection and undo snapshots in step and reports changes through callbacks.
// Selection changes go through moveSelection, which clamps them and tells whether anything moved.
// Text changes go through replace, which saves a snapshot unless m_groupDepth is above zero, and
// calls back only once text and caret are both in place. An edit group saves its own snapshot at
// the start, and undoing raises the same depth so that it saves none.
bool MemoryTextBox::moveSelection(int start, int length) {
    start = std::clamp(start, 0, int(m_text.size()));
    // The length is limited from the clamped start: in a text of 10, a request for 8 and 5 gives 8
    // and 2.
    length = std::clamp(length, 0, int(m_text.size()) - start);
    const bool moved = start != m_selStart || length != m_selLength;
    m_selStart = start;
    m_selLength = length;
    return moved;
}

void MemoryTextBox::select(int start, int length) {
    if (moveSelection(start, length) && onSelChange) {
        onSelChange();
    }
}

// Text first, then the caret, then the notifications, as the widgets order them.
void MemoryTextBox::replace(int start, int length, const QString& text, int caret) {
    if (m_groupDepth == 0) {
        m_undo.push_back({m_text, m_selStart});
    }
    m_text.replace(start, length, text);
    ++m_revision;
    // The caret is clamped against the new text, so this must come after the replacement.
    const bool moved = moveSelection(caret, 0);
    if (onChange) {
        onChange();
    }
    if (moved && onSelChange) {
        onSelChange();
    }
}

void MemoryTextBox::setText(const QString& text) {
    replace(0, int(m_text.size()), text, 0);
}

QString MemoryTextBox::textRange(int start, int count) const {
    start = std::clamp(start, 0, int(m_text.size()));
    count = std::clamp(count, 0, int(m_text.size()) - start);
    return m_text.mid(start, count);
}

void MemoryTextBox::setSelStart(int start) {
    select(start, 0);
}

void MemoryTextBox::setSelLength(int length) {
    select(m_selStart, length);
}

void MemoryTextBox::setSelText(const QString& text) {
    replace(m_selStart, m_selLength, text, m_selStart + int(text.size()));
}

void MemoryTextBox::setFocus() {
    if (m_focus) {
        return;
    }
    m_focus = true;
    if (onGotFocus) {
        onGotFocus();
    }
}

void MemoryTextBox::beginEditGroup() {
    if (m_groupDepth++ == 0) {
        m_undo.push_back({m_text, m_selStart});
    }
}

void MemoryTextBox::endEditGroup() {
    // The depth is tested before it is lowered, so an unmatched call does nothing.
    if (m_groupDepth > 0 && --m_groupDepth == 0 && m_undo.back().text == m_text) {
        m_undo.pop_back(); // the group changed nothing
    }
}

void MemoryTextBox::undoLastStep() {
    if (m_undo.empty()) {
        return;
    }
    const Step step = m_undo.back();
    m_undo.pop_back();
    ++m_groupDepth; // the undo itself is no new step
    replace(0, int(m_text.size()), step.text, step.selStart);
    --m_groupDepth;
}
