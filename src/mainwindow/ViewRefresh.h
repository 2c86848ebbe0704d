// Coalesces what the main window's views must show again. A change heard while the program's
// own work keeps the views quiet (busy, or changing texts) is noted, and every noted part is
// shown once when that work has settled; otherwise a part is shown at once.
#pragma once

#include <QObject>
#include <functional>

class BusyState;

class ViewRefresh : public QObject {
  public:
    enum Part : unsigned {
        DocumentCommands = 1, // the commands that need a document, the size panel's enabling
        SaveCommands = 2,
        EditCommands = 4,
        SizePanel = 8, // with the encoding and line-break panels
        Caption = 16,
    };

    ViewRefresh(BusyState& busy, std::function<void(unsigned parts)> show, QObject* parent);

    void need(unsigned parts);

  private:
    BusyState& m_busy;
    std::function<void(unsigned)> m_show;
    unsigned m_pending = 0;
};
