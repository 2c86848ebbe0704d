// The document window: one document's text box inside the main window's document area.
#pragma once

#include "platform/TextEncoding.h"

#include <QString>
#include <QWidget>
#include <array>

class DocumentBox;
class QFrame;
class QMdiSubWindow;
class Shell;

class frmFile : public QWidget {
    Q_OBJECT
public:
    explicit frmFile(Shell& shell);

    // Slot number as decimal text; "0" until the window is given a slot.
    QString Tag = QStringLiteral("0");
    int slot() const { return Tag.toInt(); }

    // The document's name: its file's full path, "Untitled(n).txt" or a duplicate's name.
    QString caption() const { return strCaption; }
    void setCaption(const QString& caption);

    // The frame inside the document area that holds this window.
    QMdiSubWindow* subWindow() const { return sub; }
    void attach(QMdiSubWindow* frame);

    TextEncoding encoding = TextEncoding::Utf8; // how the file was read, and is saved

    DocumentBox* rtfBox = nullptr;
    std::array<QFrame*, 3> linBorder{}; // top, left, bottom

    // The window became the active document.
    void Activate();
    // Lays out the borders and the text box for the current client size.
    void Resize();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void rtfBox_Change();
    void rtfBox_SelChange();
    void rtfBox_GotFocus();
    void syncFrameTitle();

    Shell& shell;
    QMdiSubWindow* sub = nullptr;
    QString strCaption;
};
