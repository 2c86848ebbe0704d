// Looks at the documents' files when the main window gets the focus back and when a document
// is activated: a moment later, and once for a burst of such events.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>

class Document;
class Shell;

class DiskWatch : public QObject {
    Q_OBJECT
  public:
    DiskWatch(Shell& shell, QObject* parent);

    // How long the watch waits for the focus and activations to settle.
    static constexpr int kSettleMs = 150;
    // True from a focus change or activation until the look it scheduled has run.
    bool isPending() const { return m_timer.isActive(); }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // null: every document.
    void schedule(Document* document);
    void check();

    Shell& m_shell;
    QTimer m_timer;
    bool m_all = false;
    qint64 m_allAskedNs = 0; // when every document was last asked for
    struct Pending {
        QPointer<Document> document;
        qint64 askedNs; // when it was last asked for
    };
    QList<Pending> m_pending;
};
