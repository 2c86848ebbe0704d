// What the journals of sessions that ended without a clean exit hold, and what to do with it:
// Recover (the default), Open as New Documents, Discard or Later.
#pragma once

#include <QDateTime>
#include <QDialog>
#include <QString>
#include <vector>

class QTreeView;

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

    explicit RecoveryDialog(std::vector<Row> rows, QWidget* parent = nullptr);

    // Its model has a row for each entry and the four columns; texts are made as shown.
    QTreeView* list() const { return m_list; }

  private:
    QTreeView* m_list;
};
