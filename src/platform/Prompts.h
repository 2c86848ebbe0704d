// Every message box, input prompt and file/font/folder dialog goes through this interface, and
// so does every dialog of the program's own that waits modally, so tests can script the answers
// and no dialog is left waiting for a user who is not there.
#pragma once

#include "platform/EditorFont.h"

#include <QString>
#include <QStringList>
#include <optional>

class QDialog;

enum class Answer { Yes, No, Cancel, Ok };

struct FileDialogRequest {
    QString title;
    QString folder;      // start folder
    QString fileName;    // preselected name (save)
    QStringList filters; // "Hypertext (*.htm*)" style
    int filterIndex = 0;
    QString defaultSuffix; // save: appended when the name has none
};

class Prompts {
  public:
    virtual ~Prompts() = default;

    // Yes/No/Cancel question with the warning icon and the program title.
    virtual Answer question(const QString& text) = 0;
    // Information box with an OK button.
    virtual void information(const QString& caption, const QString& text) = 0;
    // Error box with an OK button.
    virtual void error(const QString& text) = 0;
    // Input prompt; nullopt when cancelled.
    virtual std::optional<QString> input(const QString& prompt, const QString& title,
                                         const QString& defaultText) = 0;
    // Open dialog with multiple selection; empty when cancelled.
    virtual QStringList openFiles(const FileDialogRequest& request) = 0;
    // Save dialog; nullopt when cancelled.
    virtual std::optional<QString> saveFile(const FileDialogRequest& request) = 0;
    virtual std::optional<EditorFont> chooseFont(const EditorFont& start) = 0;
    virtual std::optional<QString> chooseFolder(const QString& title, const QString& start) = 0;
    // One item of a list, starting at current; nullopt when cancelled.
    virtual std::optional<int> chooseItem(const QString& prompt, const QString& title,
                                          const QStringList& items, int current) = 0;
    // Shows a dialog of the program's own modally and returns its result once it has closed.
    virtual int runModal(QDialog& dialog) = 0;
};
