// The findings of the last page check, as a table for the results panel: severity,
// line:column and message. Their places move with the document's text as it is edited.
#pragma once

#include "documents/Document.h"
#include "pagecheck/PageFinding.h"

#include <QAbstractTableModel>
#include <QPointer>
#include <vector>

class CheckResults : public QAbstractTableModel {
    Q_OBJECT
  public:
    enum Column { SeverityColumn, PlaceColumn, MessageColumn, ColumnCount };

    explicit CheckResults(QObject* parent = nullptr);
    ~CheckResults() override;

    // The findings of the document's text as it is now; from here on they follow its edits.
    void show(Document* document, PageFindings findings);
    void clear();

    // The document the findings are about; null when there are none, or it closed.
    Document* document() const { return m_document; }
    const PageFinding& finding(int row) const { return m_findings.at(row); }
    int count() const { return int(m_findings.size()); }
    // The rows whose underlined bytes hold the offset.
    QList<int> rowsAt(qsizetype offset) const;
    // Line and column of a row, both from 1; {0, 0} without a place, a column of 0 where the
    // line is too long to count along.
    std::pair<long, long> place(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

    static QString severityName(PageFinding::Severity severity);

  private:
    void follow(Document* document);
    void bytesChanging(qsizetype offset, qsizetype removed, qsizetype inserted);

    QPointer<Document> m_document;
    PageFindings m_findings;
    // Where bytes were just removed, and which findings started among them: bytes inserted
    // there next replace what was removed, and those findings start at them.
    qsizetype m_replacedAt = -1;
    std::vector<bool> m_stuck;
    QList<QMetaObject::Connection> m_connections;
};
