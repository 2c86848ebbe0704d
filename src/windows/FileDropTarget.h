// Drag and drop of files onto the program's windows and bars: local files open, anything else
// is refused, and nothing is taken while a bulk operation runs.
#pragma once

#include <QObject>
#include <QStringList>

class QMimeData;
class QWidget;
class Shell;

class FileDropTarget : public QObject {
    Q_OBJECT
  public:
    // Makes target accept file drops; the filter lives as long as the target. A text box
    // (keepOtherDrops) still takes dropped text as text.
    static void install(Shell& shell, QWidget* target, bool keepOtherDrops = false);

    // The local files the data names, in its order; empty when it names none.
    static QStringList droppedFiles(const QMimeData* data);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    FileDropTarget(Shell& shell, QObject* parent, bool keepOtherDrops);
    Shell& shell;
    bool keepOtherDrops;
};
