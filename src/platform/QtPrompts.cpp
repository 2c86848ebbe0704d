// The real Prompts: Qt message boxes, input prompt, file, font and folder dialogs.
#include "platform/QtPrompts.h"

#include "platform/FontDialog.h"

#include "platform/EditorFontQt.h"

#include <QDialog>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>

namespace {
// Puts each prompt on screen as a modal Qt dialog and turns its outcome into the plain values of
// the interface, with nullopt or an empty list for a cancelled one. The calls block until the user
// answers. The dialogs stand over m_parent, a QPointer that turns null when that window is
// destroyed, so later dialogs simply have no parent. File requests carry their filter as an index,
// which is turned into its text here; an index out of range gives an empty string rather than a
// bad access.
QString selectedFilter(const FileDialogRequest& request) {
    return request.filterIndex >= 0 && request.filterIndex < request.filters.size()
               ? request.filters[request.filterIndex]
               : QString();
}

// A name typed without an extension gets the default one, as the dialog promises.
QString withDefaultSuffix(const QString& path, const QString& suffix) {
    // Only the file name is searched for a dot, not the folders: "/a.b/notes" with suffix "txt"
    // becomes "/a.b/notes.txt", while "notes.v2" stays as typed.
    if (suffix.isEmpty() || QFileInfo(path).fileName().contains(QLatin1Char('.'))) {
        return path;
    }
    return path + QLatin1Char('.') + suffix;
}
} // namespace

QString QtPrompts::title() {
    return QStringLiteral("Inkwright");
}

Answer QtPrompts::question(const QString& text) {
    QMessageBox box(QMessageBox::Warning, title(), text,
                    QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, m_parent);
    box.setDefaultButton(QMessageBox::Yes);
    // Escape and closing the box both count as Cancel, while Enter takes Yes.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Yes:
        return Answer::Yes;
    case QMessageBox::No:
        return Answer::No;
    default:
        return Answer::Cancel;
    }
}

void QtPrompts::information(const QString& caption, const QString& text) {
    QMessageBox::information(m_parent, caption, text);
}

void QtPrompts::error(const QString& text) {
    QMessageBox::critical(m_parent, title(), text);
}

std::optional<QString> QtPrompts::input(const QString& prompt, const QString& caption,
                                        const QString& defaultText) {
    bool ok = false;
    const QString text = QInputDialog::getText(m_parent, caption.isEmpty() ? title() : caption,
                                               prompt, QLineEdit::Normal, defaultText, &ok);
    // The flag, not the text, tells a cancel apart, so an empty text confirmed with OK comes back
    // as an empty string.
    return ok ? std::optional<QString>(text) : std::nullopt;
}

QStringList QtPrompts::openFiles(const FileDialogRequest& request) {
    // A local copy because the dialog takes a pointer: it reads the filter to start with and
    // writes back the one the user picked, which is not used further.
    QString filter = selectedFilter(request);
    return QFileDialog::getOpenFileNames(m_parent, request.title, request.folder,
                                         request.filters.join(QStringLiteral(";;")), &filter);
}

std::optional<QString> QtPrompts::saveFile(const FileDialogRequest& request) {
    QFileDialog dialog(m_parent, request.title, request.folder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(request.defaultSuffix);
    // The filters must be in place before one of them can be selected.
    if (!request.filters.isEmpty()) {
        dialog.setNameFilters(request.filters);
        dialog.selectNameFilter(selectedFilter(request));
    }
    if (!request.fileName.isEmpty()) {
        dialog.selectFile(request.fileName);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return std::nullopt;
    }
    return withDefaultSuffix(dialog.selectedFiles().constFirst(), request.defaultSuffix);
}

std::optional<EditorFont> QtPrompts::chooseFont(const EditorFont& start) {
    FontDialog dialog(start, m_parent);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return dialog.chosenFont();
}

std::optional<QString> QtPrompts::chooseFolder(const QString& caption, const QString& start) {
    const QString folder = QFileDialog::getExistingDirectory(m_parent, caption, start);
    // The dialog reports a cancel as an empty path, turned into nullopt here.
    return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
}

std::optional<int> QtPrompts::chooseItem(const QString& prompt, const QString& caption,
                                         const QStringList& items, int current) {
    bool ok = false;
    // The false makes the list not editable, so the user can pick an item but not type another
    // text.
    const QString chosen = QInputDialog::getItem(m_parent, caption.isEmpty() ? title() : caption,
                                                 prompt, items, current, false, &ok);
    if (!ok) return std::nullopt;
    // The dialog returns the item's text, so its position is looked up again. indexOf finds the
    // first equal text, so items need distinct texts for the index to be the row picked.
    const qsizetype index = items.indexOf(chosen);
    return index < 0 ? std::nullopt : std::optional<int>(int(index));
}

int QtPrompts::runModal(QDialog& dialog) {
    // The caller keeps ownership of the dialog and can read its fields after this returns.
    return dialog.exec();
}
