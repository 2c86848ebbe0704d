// A status-bar panel that opens a menu when clicked.
#include "mainwindow/StatusPanel.h"

#include <QMenu>
#include <QMouseEvent>

StatusPanel::StatusPanel(QWidget* parent) : QLabel(parent) {
    setCursor(Qt::PointingHandCursor);
}

void StatusPanel::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !m_menu || !isEnabled()) {
        QLabel::mousePressEvent(event);
        return;
    }
    event->accept();
    // Above the panel, as the status bar sits at the bottom of the screen.
    const QSize size = m_menu->sizeHint();
    m_menu->popup(mapToGlobal(QPoint(0, -size.height())));
}
