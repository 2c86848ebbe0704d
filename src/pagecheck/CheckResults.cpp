// The results table; every change of the document's bytes moves the places after it.
#include "pagecheck/CheckResults.h"

#include "documents/Document.h"
#include "platform/DocumentText.h"

// Holds the findings as byte ranges and moves them along as their document is edited. show() swaps
// in a document and its findings within one model reset, and follow() hooks the document's text so
// that bytesChanging() hears of each change before it happens. Lines and columns are not stored:
// place() works them out from the byte offset when a view asks, and the settled edit tells the
// views to ask again. A document that goes empties the table.
CheckResults::CheckResults(QObject* parent) : QAbstractTableModel(parent) {}

CheckResults::~CheckResults() {
    // The text's callback captures this object and, unlike a signal connection, does not end with
    // it, so it must be taken away here.
    follow(nullptr);
}

void CheckResults::show(Document* document, PageFindings findings) {
    beginResetModel();
    // Forgets a removal in the previous text, or the first insertion in the new one at the same
    // offset could pass for a replacement.
    m_replacedAt = -1;
    follow(document);
    m_findings = std::move(findings);
    // Listeners to the reset, the underlines among them, read the document and the findings at
    // once, so both must be in place by now.
    endResetModel();
}

void CheckResults::clear() {
    show(nullptr, {});
}

void CheckResults::follow(Document* document) {
    // The text has room for one such callback, so setting it replaces any other. The document may
    // already be gone, which the guarded pointer shows as null.
    if (m_document && m_document->text()) m_document->text()->onAboutToChange = nullptr;
    for (const QMetaObject::Connection& c : std::as_const(m_connections))
        disconnect(c);
    m_connections.clear();
    m_document = document;
    if (!document) return;
    document->text()->onAboutToChange = [this](qsizetype offset, qsizetype removed,
                                               qsizetype inserted) {
        bytesChanging(offset, removed, inserted);
    };
    m_connections << connect(document, &Document::aboutToGo, this, [this] { clear(); });
    // Once an edit settles, the shown places are read again.
    m_connections << connect(document, &Document::textChanged, this, [this] {
        if (!m_findings.isEmpty())
            Q_EMIT dataChanged(index(0, PlaceColumn), index(count() - 1, PlaceColumn));
    });
}

// Bytes inserted at a finding's start push it along; bytes removed around its start bring it
// to where they were, and what is typed there next (a replacement) starts it again. The end of
// an underline grows with insertions inside it only.
void CheckResults::bytesChanging(qsizetype offset, qsizetype removed, qsizetype inserted) {
    // Where an offset lies once the bytes are gone. With 5 bytes removed at 10, offset 8 stays, 12
    // becomes 10 and 20 becomes 15.
    const auto removing = [&](qsizetype at) {
        return at < offset ? at : at < offset + removed ? offset : at - removed;
    };
    // Must be read before the next line overwrites m_replacedAt. Only the change directly after a
    // removal, at the same offset, counts as a replacement.
    const bool replacing = removed == 0 && offset == m_replacedAt;
    m_replacedAt = removed > 0 ? offset : -1;
    m_stuck.resize(m_findings.size());
    for (qsizetype i = 0; i < m_findings.size(); ++i) {
        PageFinding& f = m_findings[i];
        if (!f.positioned) continue;
        qsizetype start = f.offset;
        qsizetype end = f.offset + f.length;
        if (removed > 0) {
            // Remembered for the next call. The flags are read only after a removal has set them,
            // so old values do no harm.
            m_stuck[size_t(i)] = start >= offset && start < offset + removed;
            start = removing(start);
            end = removing(end);
        }
        if (inserted > 0) {
            // A finding at 10 with length 5 whose bytes are removed shrinks to nothing at 10. If 3
            // bytes are then typed there, its start stays at 10 and its end moves to 13, so it
            // covers the new text.
            if (start >= offset && !(replacing && m_stuck[size_t(i)])) start += inserted;
            if (end > offset || (replacing && m_stuck[size_t(i)])) end += inserted;
        }
        f.offset = start;
        // An insertion at the start of an empty finding moves the start but not the end, which
        // would make the length negative.
        f.length = std::max<qsizetype>(0, end - start);
    }
}

QList<int> CheckResults::rowsAt(qsizetype offset) const {
    QList<int> rows;
    for (int row = 0; row < count(); ++row) {
        const PageFinding& f = m_findings[row];
        // The end is exclusive: offset 10 with length 5 holds 10 to 14, and an empty finding holds
        // nothing.
        if (f.positioned && f.offset <= offset && offset < f.offset + f.length) rows << row;
    }
    return rows;
}

std::pair<long, long> CheckResults::place(int row) const {
    const PageFinding& f = m_findings.at(row);
    if (!f.positioned || !m_document) return {0, 0};
    const DocumentText* text = m_document->text();
    // The text counts from 0 and the table from 1, so {0, 0} is free to mean no place. A column of
    // -1 from the text becomes the 0 that data() leaves out.
    return {text->lineOfUtf8(f.offset) + 1, text->columnOfUtf8(f.offset) + 1};
}

int CheckResults::rowCount(const QModelIndex& parent) const {
    // In a table no cell has children, so a valid parent must report none.
    return parent.isValid() ? 0 : count();
}

int CheckResults::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QString CheckResults::severityName(PageFinding::Severity severity) {
    switch (severity) {
    case PageFinding::Severity::Error:
        return tr("Error");
    case PageFinding::Severity::Warning:
        return tr("Warning");
    case PageFinding::Severity::Info:
        return tr("Note");
    }
    return {};
}

QVariant CheckResults::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= count()) return {};
    const PageFinding& f = m_findings[index.row()];
    if (role == Qt::ToolTipRole && index.column() == MessageColumn) return f.message;
    if (role != Qt::DisplayRole) return {};
    switch (index.column()) {
    case SeverityColumn:
        return severityName(f.severity);
    case PlaceColumn: {
        const auto [line, column] = place(index.row());
        if (line == 0) return QString();
        return column > 0 ? QStringLiteral("%1:%2").arg(line).arg(column) : QString::number(line);
    }
    case MessageColumn:
        return f.message;
    }
    return {};
}

QVariant CheckResults::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    switch (section) {
    case SeverityColumn:
        return tr("Severity");
    case PlaceColumn:
        return tr("Line:Column");
    case MessageColumn:
        return tr("Message");
    }
    return {};
}
