// Filling the underline indicator from the results and answering tooltips over it.
#include "pagecheck/CheckUnderlines.h"

#include "documents/Document.h"
#include "pagecheck/CheckResults.h"
#include "platform/DocumentBox.h"
#include "platform/DocumentText.h"

#include <QHelpEvent>
#include <QToolTip>

namespace {

using Base = QsciScintillaBase;

// Colours as the box takes them, 0xBBGGRR: red, amber, blue.
int colourOf(PageFinding::Severity severity) {
    switch (severity) {
    case PageFinding::Severity::Error:
        return 0x0000E0;
    case PageFinding::Severity::Warning:
        // Read as 0xBBGGRR this is no blue, 0x90 green and 0xE0 red.
        return 0x0090E0;
    case PageFinding::Severity::Info:
        return 0xD07000;
    }
    return 0;
}

qsizetype byteLength(const DocumentText& text) {
    // Indicators are set in UTF-8 bytes, not characters, so the end index is converted: a lone "é"
    // gives 2.
    return text.utf8FromIndex(text.length());
}

} // namespace

CheckUnderlines::CheckUnderlines(CheckResults& results, QObject* parent)
    : QObject(parent), m_results(results) {
    // show() and clear() both end in a reset, so this one connection covers a new check, a cleared
    // one and a document that goes.
    connect(&results, &QAbstractItemModel::modelReset, this, &CheckUnderlines::refill);
}

CheckUnderlines::~CheckUnderlines() {
    for (QObject* viewport : std::as_const(m_watched))
        viewport->removeEventFilter(this);
}

void CheckUnderlines::setShown(bool shown) {
    if (shown == m_shown) return;
    m_shown = shown;
    refill();
}

void CheckUnderlines::unmark() {
    // Without this the previous document would go on preparing its boxes each time it is shown.
    disconnect(m_shownConnection);
    if (m_marked) {
        DocumentText& text = *m_marked->text();
        // Clears the whole text rather than the findings' ranges, because by now the results may
        // already hold another document's.
        text.setIndicator(kIndicator, 0, 0, byteLength(text));
    }
    m_marked = nullptr;
}

void CheckUnderlines::refill() {
    // Comes before the early return, so that hiding the underlines or clearing the results also
    // removes the old marks.
    unmark();
    Document* document = m_results.document();
    if (!m_shown || !document) return;
    m_marked = document;
    DocumentText& text = *document->text();
    // Errors last, so that where findings overlap the worst one's colour shows.
    for (const auto severity : {PageFinding::Severity::Info, PageFinding::Severity::Warning,
                                PageFinding::Severity::Error}) {
        for (int row = 0; row < m_results.count(); ++row) {
            const PageFinding& f = m_results.finding(row);
            // Findings without a place or with nothing to underline appear in the table only.
            if (f.severity == severity && f.positioned && f.length > 0)
                text.setIndicator(kIndicator, colourOf(severity) | Base::SC_INDICVALUEBIT, f.offset,
                                  f.length);
        }
    }
    // A document already in a box may not announce itself again soon, so its box is prepared now;
    // later boxes come through the shown signal.
    if (document->box()) prepareBox(*document);
    m_shownConnection =
        connect(document, &Document::shown, this, [this](Document* shown) { prepareBox(*shown); });
}

// The indicator's look belongs to the box, not the text: each box that shows the text learns it.
void CheckUnderlines::prepareBox(Document& document) {
    DocumentBox* box = document.box();
    if (!box) return;
    box->SendScintilla(Base::SCI_INDICSETSTYLE, kIndicator, Base::INDIC_SQUIGGLE);
    // Makes the indicator take its colour from the value stored in the text, which refill() sets
    // with SC_INDICVALUEBIT. One indicator number can so carry three colours.
    box->SendScintilla(Base::SCI_INDICSETFLAGS, kIndicator, Base::SC_INDICFLAG_VALUEBEFORE);
    QWidget* viewport = box->viewport();
    // A box can be prepared many times, but its viewport needs the filter and the destroyed
    // connection just once.
    if (m_watched.contains(viewport)) return;
    m_watched.insert(viewport);
    viewport->installEventFilter(this);
    // Drops the pointer as the viewport goes, since the destructor calls every viewport left in
    // the set.
    connect(viewport, &QObject::destroyed, this, [this](QObject* gone) { m_watched.remove(gone); });
}

bool CheckUnderlines::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::ToolTip || !m_marked || !m_shown) return false;
    auto* box = qobject_cast<DocumentBox*>(watched->parent());
    // A watched box may by now show another text, whose positions have nothing to do with these
    // findings.
    if (!box || box->attached() != m_marked->text()) return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    // Gives -1 when the pointer is not close to a character, so empty space past a line's end
    // shows no message.
    const long at =
        box->SendScintilla(Base::SCI_POSITIONFROMPOINTCLOSE,
                           static_cast<unsigned long>(help->pos().x()), long(help->pos().y()));
    QStringList messages;
    if (at >= 0 && m_marked->text()->indicatorAt(kIndicator, at) != 0) {
        // Overlapping findings show only the worst one's colour, but the tooltip lists the message
        // of each, one to a line.
        for (int row : m_results.rowsAt(at))
            messages << m_results.finding(row).message;
    }
    if (messages.isEmpty()) {
        // Takes down a tip left from an underline the pointer has moved away from.
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    QToolTip::showText(help->globalPos(), messages.join(QLatin1Char('\n')), box->viewport());
    return true;
}
