// The test fake of Prompts: records every call and answers from queues, so no test blocks.
#include "support/ScriptedPrompts.h"

#include <QDialog>
#include <QPointer>
#include <algorithm>

namespace {
// The next queued answer, or the cancelled one when none is left.
template <typename T> T take(std::deque<T>& queue, T cancelled, bool& unexpected) {
    // The parameter doubles as the result: with an empty queue the caller's cancelled value goes
    // back untouched and only the flag is raised, so the code under test carries on as if the user
    // had cancelled.
    if (queue.empty()) {
        unexpected = true;
    } else {
        cancelled = std::move(queue.front());
        queue.pop_front();
    }
    return cancelled;
}
} // namespace

QStringList ScriptedPrompts::texts(Kind kind) const {
    QStringList result;
    for (const Call& call : calls) {
        if (call.kind == kind) {
            result += call.text;
        }
    }
    return result;
}

bool ScriptedPrompts::anyUnexpected() const {
    // Information and error calls take nothing from a queue and leave the flag false, so only the
    // kinds that need an answer can count here.
    return std::any_of(calls.begin(), calls.end(), [](const Call& c) { return c.unexpected; });
}

Answer ScriptedPrompts::question(const QString& text) {
    // The record stays local until the answer is known. Prompts raised by whileAsking therefore
    // land in calls before this question, and their growing the vector cannot disturb it.
    Call call{Kind::Question, text, QString(), {}};
    if (whileAsking) whileAsking();
    // Taken after whileAsking has run, so that callback can still queue the answer to this very
    // question.
    const Answer answer = take(answers, Answer::Cancel, call.unexpected);
    calls.push_back(call);
    return answer;
}

void ScriptedPrompts::information(const QString& caption, const QString& text) {
    calls.push_back({Kind::Information, text, caption, {}});
}

void ScriptedPrompts::error(const QString& text) {
    calls.push_back({Kind::Error, text, QString(), {}});
}

std::optional<QString> ScriptedPrompts::input(const QString& prompt, const QString& title,
                                              const QString& defaultText) {
    Call call{Kind::Input, prompt, title, {}};
    call.request.fileName = defaultText;
    const auto answer = take(inputs, std::optional<QString>(), call.unexpected);
    calls.push_back(call);
    return answer;
}

QStringList ScriptedPrompts::openFiles(const FileDialogRequest& request) {
    Call call{Kind::OpenFiles, request.title, request.title, request};
    const QStringList answer = take(fileLists, QStringList(), call.unexpected);
    calls.push_back(call);
    return answer;
}

std::optional<QString> ScriptedPrompts::saveFile(const FileDialogRequest& request) {
    Call call{Kind::SaveFile, request.title, request.title, request};
    // A queued nullopt is a cancel the test planned and stays unflagged; an empty queue returns
    // the same nullopt but marks the call unexpected.
    const auto answer = take(saveNames, std::optional<QString>(), call.unexpected);
    calls.push_back(call);
    return answer;
}

std::optional<EditorFont> ScriptedPrompts::chooseFont(const EditorFont& start) {
    Call call{Kind::Font, start.name, QString(), {}};
    const auto answer = take(fonts, std::optional<EditorFont>(), call.unexpected);
    calls.push_back(call);
    return answer;
}

std::optional<QString> ScriptedPrompts::chooseFolder(const QString& title, const QString& start) {
    Call call{Kind::Folder, title, title, {}};
    call.request.folder = start;
    const auto answer = take(folders, std::optional<QString>(), call.unexpected);
    calls.push_back(call);
    return answer;
}

std::optional<int> ScriptedPrompts::chooseItem(const QString& prompt, const QString& title,
                                               const QStringList& list, int current) {
    Call call{Kind::Item, prompt, title, {}};
    call.request.filters = list;
    call.request.filterIndex = current;
    const auto answer = take(items, std::optional<int>(), call.unexpected);
    calls.push_back(call);
    return answer;
}

int ScriptedPrompts::runModal(QDialog& dialog) {
    // An index, not a reference: the action may raise more prompts, and their push_back can
    // reallocate calls. Unlike question(), the entry goes in first, so nested prompts follow it.
    const size_t index = calls.size();
    calls.push_back({Kind::Modal, dialog.objectName(), dialog.windowTitle(), {}});
    if (modals.empty()) {
        calls[index].unexpected = true;
        dialog.reject();
        return QDialog::Rejected;
    }
    // Moved out and popped before it runs, so a dialog opened from inside the action takes the
    // next entry instead of this one again.
    const std::function<void(QDialog&)> act = std::move(modals.front());
    modals.pop_front();
    if (!dialog.isVisible()) {
        // Modality has to be set before show(); changing it on a visible window has no effect.
        dialog.setModal(true);
        dialog.show();
    }
    // The action may let the dialog close and be deleted; its result is kept as it finishes.
    int result = QDialog::Rejected;
    // Becomes null if the action gets the dialog deleted, which makes the visibility test below
    // skip it.
    QPointer<QDialog> shown(&dialog);
    const QMetaObject::Connection finished =
        QObject::connect(&dialog, &QDialog::finished, [&result](int r) { result = r; });
    act(dialog);
    if (shown && shown->isVisible()) {
        calls[index].unexpected = true;
        // The connection is still in place, so this rejection also overwrites result through
        // finished.
        shown->reject();
    }
    // The lambda holds a reference to the local result, so a dialog that outlives this call must
    // not reach it when it finishes again.
    QObject::disconnect(finished);
    return result;
}
