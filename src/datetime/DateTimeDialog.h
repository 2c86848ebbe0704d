// The Date and Time dialog: chooses the format Insert Date writes, with a sample that follows
// the clock, and inserts the current choice itself. Modeless, owned by the main window.
#pragma once

#include "app/DialogGeometry.h"
#include "datetime/DateFormats.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTimer;
class Shell;

class DateTimeDialog : public QDialog {
    Q_OBJECT
  public:
    DateTimeDialog(Shell& shell, QWidget* owner);

    // Shows the dialog, placed as stored on its first showing, and brings it forward.
    void present();

    // The choice the controls show now.
    DateChoice currentChoice() const;
    // The sample box shows the text of the current choice.
    void updateSamples();
    // Replaces the insertion target's selection with the current choice's text.
    void insertDate();

  protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void done(int result) override;

  private:
    void loadChoice();
    void chooseOption(int option);
    void layoutControls(bool force);
    void updateInsertButton();

    Shell& m_shell;
    DialogGeometry m_geometry;
    bool m_ignoreEvents = false;
    bool m_placed = false;
    QLabel* m_sampleLabel;
    QLineEdit* m_sample;
    QPushButton* m_insert;
    QRadioButton* m_options[3];
    QListWidget* m_dateList;
    QListWidget* m_timeList;
    QListWidget* m_technicalList;
    QLineEdit* m_pattern;
    QPushButton* m_ok;
    QPushButton* m_cancel;
    QTimer* m_timer;
};
