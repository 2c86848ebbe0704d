// A whole page check, Tidy's and the links', on a copy of the text; and the runner that does
// it on a worker thread so that typing never waits for it.
#pragma once

#include "pagecheck/LinkCheck.h"
#include "pagecheck/PageFinding.h"

#include <QByteArray>
#include <QObject>

struct PageCheckInput {
    QByteArray utf8; // the page's own copy: the document may change meanwhile
    LinkFolders folders;
};

// Both checks' findings, positionless first, then in the order of the text.
PageFindings checkPage(const PageCheckInput& input);

class PageCheckRunner : public QObject {
    Q_OBJECT
  public:
    using QObject::QObject;

    // Starts a check on the pool's thread; finished follows here with the same ticket.
    quint64 start(PageCheckInput input);
    bool isRunning() const { return m_running > 0; }

  Q_SIGNALS:
    void finished(quint64 ticket, const PageFindings& findings);

  private:
    quint64 m_lastTicket = 0;
    int m_running = 0;
};
