// The real prompts show the boxes a user expects.
#include "platform/FontDialog.h"
#include "platform/QtPrompts.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `act` on the dialog as soon as it is shown. A dialog that act leaves open fails the test
// and is closed, so that the prompt returns instead of waiting for a user.
void whenModal(const std::function<void(QWidget*)>& act) {
    // The zero timer queues the work instead of running it, so a test calls whenModal first and
    // then the prompt, whose own event loop fires the timer. By then whenModal has returned, which
    // is why act is captured by copy.
    QTimer::singleShot(0, [act] {
        QWidget* modal = nullptr;
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return (modal = QApplication::activeModalWidget()) != nullptr; }));
        act(modal);
        // A dialog that act accepted or rejected is hidden and no longer the active modal widget,
        // so the normal case leaves here.
        if (QApplication::activeModalWidget() != modal || !modal->isVisible()) return;
        ADD_FAILURE() << "left open: " << modal->windowTitle().toStdString();
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    });
}

TEST(QtPrompts, QuestionIsAWarningWithYesNoCancel) {
    QtPrompts prompts;
    const std::pair<QMessageBox::StandardButton, Answer> cases[] = {
        {QMessageBox::Yes, Answer::Yes},
        {QMessageBox::No, Answer::No},
        {QMessageBox::Cancel, Answer::Cancel},
    };
    for (const auto& [button, expected] : cases) {
        // The init capture gives the lambda its own copy, as C++17 lambdas cannot capture a
        // structured binding by name.
        whenModal([button = button](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->windowTitle(), QStringLiteral("Inkwright"));
            EXPECT_EQ(box->icon(), QMessageBox::Warning);
            EXPECT_EQ(box->text(), QStringLiteral("Save changes to 'a.txt'?"));
            EXPECT_EQ(box->standardButtons(),
                      QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
            // Clicking the real button ends the box the way a user would, so the result below goes
            // through the prompt's own mapping from button to Answer.
            box->button(button)->click();
        });
        EXPECT_EQ(prompts.question(QStringLiteral("Save changes to 'a.txt'?")), expected);
    }
}

TEST(QtPrompts, SaveDialogAddsTheDefaultSuffix) {
    QTemporaryDir dir;
    QtPrompts prompts;
    FileDialogRequest request;
    request.title = QStringLiteral("Save As");
    request.folder = dir.path();
    request.filters =
        QStringList{QStringLiteral("Hypertext (*.htm)"), QStringLiteral("All files (*)")};
    request.defaultSuffix = QStringLiteral("htm");
    // A name without a suffix gains the default one, so "page" becomes "page.htm". "notes.txt" has
    // a suffix and keeps it, although the first filter lists only *.htm.
    for (const auto& [typed, expected] :
         {std::pair{"page", "page.htm"}, std::pair{"notes.txt", "notes.txt"}}) {
        whenModal([typed = QString::fromLatin1(typed)](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Save As"));
            dialog->selectFile(typed);
            // QFileDialog::accept is protected, but it is public in QDialog. The call is virtual,
            // so the file dialog's own accept still runs.
            static_cast<QDialog*>(dialog)->accept();
        });
        EXPECT_EQ(prompts.saveFile(request), dir.filePath(QString::fromLatin1(expected)));
    }
    // Cancelling gives nullopt, not an empty path.
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompts.saveFile(request), std::nullopt);
}

TEST(QtPrompts, InputReturnsTheTextOrNothing) {
    QtPrompts prompts;
    whenModal([](QWidget* modal) {
        auto* edit = modal->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // The third argument of input is the text the field starts with. Replacing it with "42"
        // shows that the result is read from the field, not from that argument.
        EXPECT_EQ(edit->text(), QStringLiteral("10"));
        edit->setText(QStringLiteral("42"));
        static_cast<QDialog*>(modal)->accept();
    });
    EXPECT_EQ(prompts.input(QStringLiteral("Line:"), QStringLiteral("Go To"), QStringLiteral("10")),
              QStringLiteral("42"));
    // The starting text is empty this time, and a rejected dialog must still give nullopt and not
    // an empty string.
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompts.input(QStringLiteral("Line:"), QStringLiteral("Go To"), QString()),
              std::nullopt);
}

TEST(QtPrompts, TheFontDialogOffersAColourBesideTheFont) {
    QtPrompts prompts;
    EditorFont start;
    start.name = QStringLiteral("DejaVu Sans");
    start.size = 12;
    whenModal([](QWidget* modal) {
        auto* dialog = qobject_cast<FontDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(dialog->findChild<QPushButton*>(), nullptr);
        // Only the colour is changed here, so the size checked below must come through from the
        // starting font.
        dialog->setChosenColor(QColor(0, 128, 0));
        dialog->accept();
    });
    const std::optional<EditorFont> chosen = prompts.chooseFont(start);
    ASSERT_TRUE(chosen.has_value());
    // Green 128 is 0x80 and lands in the middle byte, with zero on both sides: 0x008000.
    EXPECT_EQ(chosen->color, 0x008000);
    EXPECT_EQ(chosen->size, 12);
    whenModal([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    EXPECT_EQ(prompts.chooseFont(start), std::nullopt);
}

} // namespace
