// What the journals of sessions that ended without a clean exit hold, and what to do with it:
// Recover (the default), Open as New Documents, Discard or Later.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <vector>

class QTreeWidget;

class RecoveryDialog : public QDialog {
    Q_OBJECT
  public:
    // The dialog's results.
    enum Choice { Later = 0, Recover = 1, OpenAsNew = 2, Discard = 3 };

    struct Row {
        QString name;
        qint64 size = -1;
        QDateTime changed;
        QString onDisk; // "unchanged", "changed", "missing", "" for a document with no file
        bool damaged = false;
    };

    explicit RecoveryDialog(const std::vector<Row>& rows, QWidget* parent = nullptr);

    QTreeWidget* list() const { return m_list; }

  private:
    QTreeWidget* m_list;
};
