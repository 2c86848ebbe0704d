// The test fake of Prompts: records every call and answers from queues, so no test blocks.
#pragma once

#include "platform/Prompts.h"

#include <deque>
#include <functional>
#include <vector>

class ScriptedPrompts : public Prompts {
  public:
    enum class Kind {
        Question,
        Information,
        Error,
        Input,
        OpenFiles,
        SaveFile,
        Font,
        Folder,
        Item,
        Modal
    };

    struct Call {
        Kind kind;
        QString text;  // question, message, prompt, dialog title, start font name; a modal
                       // dialog's object name
        QString title; // caption or title where the call has one
        // File dialogs; the folder picker's start folder; chooseItem's items (filters) and
        // its current index (filterIndex).
        FileDialogRequest request;
        // Its queue was empty: answered Cancel, nothing or nullopt; a modal dialog rejected. Or
        // the action left its modal dialog open, which is then rejected.
        bool unexpected = false;
    };

    // Answers, taken front first, one queue per kind of call.
    std::deque<Answer> answers;
    std::deque<std::optional<QString>> inputs;
    std::deque<QStringList> fileLists;
    std::deque<std::optional<QString>> saveNames;
    std::deque<std::optional<EditorFont>> fonts;
    std::deque<std::optional<QString>> folders;
    std::deque<std::optional<int>> items; // chooseItem: the index chosen
    // runModal: what the user does in the dialog, shown and modal; it should close the dialog.
    std::deque<std::function<void(QDialog&)>> modals;
    // Runs while a question is on screen, before its answer is given: what others do meanwhile.
    std::function<void()> whileAsking;

    std::vector<Call> calls;

    // The texts of the calls of one kind, in order.
    QStringList texts(Kind kind) const;
    bool anyUnexpected() const;

    Answer question(const QString& text) override;
    void information(const QString& caption, const QString& text) override;
    void error(const QString& text) override;
    std::optional<QString> input(const QString& prompt, const QString& title,
                                 const QString& defaultText) override;
    QStringList openFiles(const FileDialogRequest& request) override;
    std::optional<QString> saveFile(const FileDialogRequest& request) override;
    std::optional<EditorFont> chooseFont(const EditorFont& start) override;
    std::optional<QString> chooseFolder(const QString& title, const QString& start) override;
    std::optional<int> chooseItem(const QString& prompt, const QString& title,
                                  const QStringList& items, int current) override;
    int runModal(QDialog& dialog) override;
};
