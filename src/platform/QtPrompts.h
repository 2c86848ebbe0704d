// The real Prompts: Qt message boxes, input prompt, file, font and folder dialogs.
#pragma once

#include "platform/Prompts.h"

#include <QPointer>
#include <QWidget>

class QtPrompts : public Prompts {
  public:
    explicit QtPrompts(QWidget* parent = nullptr) : m_parent(parent) {}
    // The window the dialogs stand over.
    void setParentWidget(QWidget* parent) { m_parent = parent; }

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

    // The program's title, the caption of every question.
    static QString title();

  private:
    QPointer<QWidget> m_parent;
};
