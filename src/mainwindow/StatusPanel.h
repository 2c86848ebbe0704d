// A status-bar panel that opens a menu when clicked: the encoding and line-break panels.
#pragma once

#include <QLabel>
#include <QMenu>
#include <QPointer>

class StatusPanel : public QLabel {
    Q_OBJECT
  public:
    explicit StatusPanel(QWidget* parent = nullptr);
    // The menu a click opens above the panel.
    void setMenu(QMenu* menu) { m_menu = menu; }
    QMenu* menu() const { return m_menu; }

  protected:
    void mousePressEvent(QMouseEvent* event) override;

  private:
    QPointer<QMenu> m_menu;
};
