// Insert Date and the Date and Time dialog on the real main window: the target, the menus, the
// dialog's options, sample, buttons, keys and stored placement.
#include "datetime/DateTimeDialog.h"
#include "app/ShownDialog.h"
#include "datetime/DateFormats.h"
#include "find/FindPanel.h"
#include "platform/PlainTextBox.h"
#include "platform/Twips.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Starts the real main window on a test workspace and offers the steps the tests share: storing a
// choice in the settings table, opening the dialog through its menu command, and comparing a text
// with the running clock. The workspace must be declared before the window reference, because
// members are initialised in that order and the reference comes from ws.start().
struct Dates {
    TestWorkspace ws;
    MainWindow& w;
    Dates() : w(ws.start()) {
        w.show();
        // Keyboard focus belongs to the active window, and the commands here depend on which box
        // has the focus.
        QApplication::setActiveWindow(&w);
    }
    // Goes through the menu command, so the command's wiring is tested too. EXPECT_TRUE does not
    // stop the test, so a failed click still goes on to the search for the dialog.
    DateTimeDialog* openDialog() {
        EXPECT_TRUE(Click(w, "mnuFormatDateandTime"));
        return shownDialog<DateTimeDialog>(&w);
    }
    // The text of a choice now, or a second later when the clock ticked in between.
    bool isTextOf(const QString& text, const DateChoice& choice) {
        // The clock is read after the text was written, so the text can be older than this moment
        // but not newer. That is why only one second back is tried.
        const QDateTime now = QDateTime::currentDateTime();
        for (const QDateTime& at : {now, now.addSecs(-1)})
            if (text == DateFormats::buildDateText(choice, ws.state().settings, at)) return true;
        return false;
    }
    // Writes straight to the raw table without a dialog. The dialog takes its choice from there
    // when it opens, so a test calls this before openDialog().
    void save(const DateChoice& choice) {
        DateFormats::storeChoice(ws.state().settings.rawTable(), choice);
    }
};

// Finds a control by object name and type. The result is null when either does not match, and most
// callers use it at once, so renaming a control in the dialog breaks these tests.
template <typename T> T* child(QWidget* dialog, const char* name) {
    return dialog->findChild<T*>(QLatin1String(name));
}

} // namespace

TEST(InsertDate, F5WritesTheSavedChoiceOverTheSelection) {
    Dates d;
    EXPECT_FALSE(Enabled(d.w, "mnuEditDate")) << "no target without a document";
    Document* doc = d.ws.newDocument();
    EXPECT_TRUE(Enabled(d.w, "mnuEditDate"));
    TextBox* box = doc->textBox();
    box->setText("[old] tail");
    box->setSelStart(0);
    // Selects "[old]". What stays is " tail", also five characters long, and both chopped(5) and
    // length() - 5 below count on that.
    box->setSelLength(5);
    // The key is sent to the box's own widget, as typing would be, so the F5 shortcut is tested
    // along with the command.
    QTest::keyClick(box->widget(), Qt::Key_F5);
    QCoreApplication::processEvents();
    ASSERT_TRUE(box->text().endsWith(" tail"));
    // The first-run choice: the short date, one space and the long time.
    EXPECT_TRUE(d.isTextOf(box->text().chopped(5), {})) << box->text().toStdString();
    // This check does not go through DateFormats: the short date comes from the system locale
    // directly, followed by the one joining space.
    EXPECT_TRUE(box->text().contains(
        QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat) + " "));
    EXPECT_EQ(d.w.statusText(), "Date inserted.");
    EXPECT_EQ(box->selLength(), 0);
    EXPECT_EQ(box->selStart(), box->length() - 5) << "the caret after the date";
}

TEST(InsertDate, GoesIntoTheFocusedFindBoxNotTheDocument) {
    Dates d;
    Document* doc = d.ws.newDocument();
    doc->textBox()->setText("document");
    // A pattern of the year alone keeps the expected text from changing between the click and the
    // check, unlike one with a time in it.
    d.save({DateFormats::Custom, 0, 0, 0, "yyyy"});
    ASSERT_TRUE(Click(d.w, "mnuEditFind"));
    PlainTextBox* find = d.w.findPanel()->findBox();
    find->setFocus();
    QCoreApplication::processEvents();
    // The command writes where the edit focus is. Stopping here if the Find panel does not have it
    // keeps the checks below from failing for an unrelated reason.
    ASSERT_TRUE(d.ws.window().editFocus().inFindPanel());
    find->setText("x");
    // The caret goes behind the "x" with nothing selected, so the year is added after it and
    // replaces nothing.
    find->setSelStart(1);
    ASSERT_TRUE(Click(d.w, "mnuEditDate"));
    EXPECT_EQ(find->text(), "x" + QString::number(QDate::currentDate().year()));
    EXPECT_EQ(doc->textBox()->text(), "document");
}

TEST(DateMenus, WhereTheItemsStand) {
    Dates d;
    QStringList format;
    for (QAction* a : d.w.commands().action("mnuFormat")->menu()->actions())
        format << (a->isSeparator() ? QString("-") : a->text());
    // Only the first three entries are pinned, the separator standing as "-"; items further down
    // the menu can change without touching this test.
    EXPECT_EQ(format.mid(0, 3), QStringList({"Fo&nt...", "&Date And Time...", "-"}));
    QAction* insert = d.w.commands().action("mnuEditDate");
    EXPECT_EQ(insert->text(), "&Insert Date");
    EXPECT_EQ(insert->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_TRUE(d.w.commands().action("mnuEdit")->menu()->actions().contains(insert));
}

TEST(DateTimeDialog, LoadsTheSavedChoiceAndFollowsTheOptions) {
    Dates d;
    // Every part gets a value of its own, though Technical uses only one of them. This shows that
    // the dialog loads the unused parts too: date row 4, time row 6, technical row 1 and the
    // pattern "dd".
    d.save({DateFormats::Technical, 4, 6, DateFormats::Iso8601, "dd"});
    DateTimeDialog* dialog = d.openDialog();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Date and Time");
    auto* normal = child<QRadioButton>(dialog, "normalOption");
    auto* technical = child<QRadioButton>(dialog, "technicalOption");
    auto* custom = child<QRadioButton>(dialog, "customOption");
    auto* dates = child<QListWidget>(dialog, "dateList");
    auto* times = child<QListWidget>(dialog, "timeList");
    auto* technicalList = child<QListWidget>(dialog, "technicalList");
    auto* pattern = child<QLineEdit>(dialog, "customPattern");
    auto* sample = child<QLineEdit>(dialog, "sample");
    EXPECT_EQ(normal->text(), "&Normal:");
    EXPECT_EQ(dates->count(), 9);
    EXPECT_EQ(times->count(), 8);
    EXPECT_EQ(technicalList->count(), 4);
    EXPECT_TRUE(technical->isChecked());
    EXPECT_EQ(dates->currentRow(), 4);
    EXPECT_EQ(times->currentRow(), 6);
    EXPECT_EQ(technicalList->currentRow(), 1);
    EXPECT_EQ(pattern->text(), "dd");
    EXPECT_TRUE(sample->isReadOnly());
    // One letter for each enabled input: D for the dates, T for the times, X for the technical
    // list, C for the custom pattern. "--X-" means that only the technical list can be used. The
    // state is read anew at each call.
    const auto enabling = [&] {
        return std::string{dates->isEnabled() ? 'D' : '-', times->isEnabled() ? 'T' : '-',
                           technicalList->isEnabled() ? 'X' : '-',
                           pattern->isEnabled() ? 'C' : '-'};
    };
    EXPECT_EQ(enabling(), "--X-");
    // The sample holds the current time, so its ISO 8601 form is checked and not its digits.
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                    .match(sample->text())
                    .hasMatch())
        << sample->text().toStdString();

    QTest::mouseClick(custom, Qt::LeftButton);
    EXPECT_EQ(enabling(), "---C");
    // The pattern is still the loaded "dd"; changing the option alone must refresh the sample.
    EXPECT_EQ(sample->text(), QDate::currentDate().toString("dd"));
    pattern->setText("yyyy");
    EXPECT_EQ(sample->text(), QString::number(QDate::currentDate().year()));

    QTest::mouseClick(normal, Qt::LeftButton);
    EXPECT_EQ(enabling(), "DT--");
    // Row 6 is "International" and time row 0 is "(None)", so the sample is the bare date in year,
    // month, day order.
    dates->setCurrentRow(6);
    times->setCurrentRow(0);
    EXPECT_EQ(sample->text(), QDate::currentDate().toString("yyyy-MM-dd"));
    // Nothing chosen adds up to zero: the sample shows the saved choice.
    dates->setCurrentRow(0);
    // Normal is option 0 and the time row is 0 from above. The technical row and the pattern count
    // towards the sum even while disabled, so both must be cleared before the sample falls back to
    // the saved ISO 8601 choice.
    technicalList->setCurrentRow(0);
    pattern->clear();
    EXPECT_TRUE(d.isTextOf(sample->text(), {DateFormats::Technical, 0, 0, 1, {}}))
        << sample->text().toStdString();
}

TEST(DateTimeDialog, OkStoresTheChoiceAndCancelDoesNot) {
    Dates d;
    DateTimeDialog* dialog = d.openDialog();
    child<QRadioButton>(dialog, "customOption")->click();
    child<QLineEdit>(dialog, "customPattern")->setText("dd.mm");
    child<QPushButton>(dialog, "cancelButton")->click();
    QCoreApplication::processEvents();
    // Both settings still hold their first-run values, so neither the option nor the pattern
    // "dd.mm" got through.
    EXPECT_EQ(d.ws.state().settings[main_formatoption], "0");
    EXPECT_EQ(d.ws.state().settings[main_customstring], "YYYY-MM-DD");
    EXPECT_EQ(shownDialog<DateTimeDialog>(&d.w), nullptr) << "closed and gone";

    dialog = d.openDialog();
    // The reopened dialog loads from the settings again: Normal is checked, not the Custom option
    // chosen before Cancel.
    EXPECT_TRUE(child<QRadioButton>(dialog, "normalOption")->isChecked());
    child<QRadioButton>(dialog, "technicalOption")->click();
    child<QListWidget>(dialog, "technicalList")->setCurrentRow(1);
    // Return pressed in a list acts as OK; the button itself is not clicked.
    QTest::keyClick(child<QListWidget>(dialog, "technicalList"), Qt::Key_Return);
    QCoreApplication::processEvents();
    // A reference to the live table, so it shows what OK has just written.
    const SettingsTable& s = d.ws.state().settings.rawTable();
    EXPECT_EQ(s[main_formatoption], "1");
    EXPECT_EQ(s[main_bothformat], "1");
    // OK stores the date and time rows as well, although Technical does not use them. They were
    // left at the first-run value 1.
    EXPECT_EQ(s[main_dateformat], "1");
    EXPECT_EQ(s[main_timeformat], "1");
    EXPECT_EQ(shownDialog<DateTimeDialog>(&d.w), nullptr);

    // F5 now writes ISO 8601.
    Document* doc = d.ws.newDocument();
    ASSERT_TRUE(Click(d.w, "mnuEditDate"));
    EXPECT_TRUE(QRegularExpression("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d$")
                    .match(doc->textBox()->text())
                    .hasMatch());
}

TEST(DateTimeDialog, ItsInsertButtonWritesTheShownChoiceWithoutAMessage) {
    Dates d;
    DateTimeDialog* dialog = d.openDialog();
    auto* insert = child<QPushButton>(dialog, "insertDate");
    EXPECT_FALSE(insert->isEnabled()) << "no document open";
    // The document is opened while the dialog stays up, and the button must follow without the
    // dialog being reopened.
    Document* doc = d.ws.newDocument();
    EXPECT_TRUE(insert->isEnabled());
    doc->textBox()->setText("abc");
    doc->textBox()->setSelStart(1);
    // Selects the "b" of "abc". The insertion replaces it and keeps its neighbours, as in
    // "a<2024>c"; the angle brackets are no tokens and are written as they stand.
    doc->textBox()->setSelLength(1);
    child<QRadioButton>(dialog, "customOption")->click();
    child<QLineEdit>(dialog, "customPattern")->setText("<yyyy>");
    insert->click();
    EXPECT_EQ(doc->textBox()->text(), "a<" + QString::number(QDate::currentDate().year()) + ">c");
    EXPECT_NE(d.w.statusText(), "Date inserted.") << "only the document's own selection report";
    EXPECT_TRUE(dialog->isVisible()) << "the dialog stays open";
    EXPECT_EQ(d.ws.state().settings[main_formatoption], "0") << "nothing stored";
    // The insertion has changed the document, so closing it asks about saving. The answer must be
    // queued before the click that raises the question.
    d.ws.prompts.answers.push_back(Answer::No);
    Click(d.w, "mnuFileClose");
    EXPECT_FALSE(insert->isEnabled());
}

TEST(DateTimeDialog, KeysMoveBetweenTheOptionsAndSelectABoxsText) {
    Dates d;
    DateTimeDialog* dialog = d.openDialog();
    QApplication::setActiveWindow(dialog);
    auto* technical = child<QRadioButton>(dialog, "technicalOption");
    technical->setFocus();
    // The letter is sent without Alt. It moves the focus to the option it belongs to, and the next
    // key goes to whichever option then has the focus.
    QTest::keyClick(technical, Qt::Key_C);
    EXPECT_TRUE(child<QRadioButton>(dialog, "customOption")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_N);
    EXPECT_TRUE(child<QRadioButton>(dialog, "normalOption")->hasFocus());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_T);
    EXPECT_TRUE(technical->hasFocus());
    EXPECT_TRUE(child<QRadioButton>(dialog, "normalOption")->isChecked()) << "focus only";

    auto* sample = child<QLineEdit>(dialog, "sample");
    sample->setFocus();
    // The sample is read-only, but its text can still be selected.
    QTest::keyClick(sample, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(sample->selectedText(), sample->text());
    QTest::keyClick(sample, Qt::Key_Escape);
    QCoreApplication::processEvents();
    EXPECT_EQ(shownDialog<DateTimeDialog>(&d.w), nullptr) << "Escape is Cancel";
}

TEST(DateTimeDialog, KeepsItsPlacementUnlessTheSettingsWereIncomplete) {
    Dates d;
    SettingsTable& s = d.ws.state().settings.rawTable();
    // The flag decides whether the stored placement counts: with false the dialog takes the values
    // below, with true it ignores them. The values are twips held as text, and a state of "0" is a
    // normal window.
    s.incomplete = false;
    s[date_left] = "1500";
    s[date_top] = "1800";
    s[date_width] = "7200";
    s[date_height] = "5400";
    s[date_state] = "0";
    DateTimeDialog* dialog = d.openDialog();
    EXPECT_EQ(dialog->frameGeometry(), QRect(Twips::toPixels(1500), Twips::toPixels(1800),
                                             Twips::toPixels(7200), Twips::toPixels(5400)));
    dialog->resize(dialog->width() + 30, dialog->height());
    // The stored width is that of the frame converted back to twips, not the inner width passed to
    // resize().
    EXPECT_EQ(s[date_width],
              QString::number(int(Twips::fromPixels(dialog->frameGeometry().width()))))
        << "stored as it is resized";
    dialog->showMaximized();
    QCoreApplication::processEvents();
    const QString width = s[date_width];
    child<QPushButton>(dialog, "cancelButton")->click();
    // State "2" stands for maximised. Width and state are stored apart, so the normal size is
    // still there for the next opening.
    EXPECT_EQ(s[date_state], "2");
    EXPECT_EQ(s[date_width], width) << "a maximised dialog keeps its normal size";

    // The table still holds the values from above, so the designed placement below can only come
    // from this flag.
    s.incomplete = true;
    dialog = d.openDialog();
    EXPECT_EQ(dialog->frameGeometry(), QRect(Twips::toPixels(1200), Twips::toPixels(1200),
                                             Twips::toPixels(7200), Twips::toPixels(5100)))
        << "the designed placement";
    // Every control lies inside the dialog at its designed size.
    for (QWidget* control : dialog->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        // A hidden control takes no room on the dialog, so its geometry is not checked.
        if (control->isHidden()) continue;
        // geometry() is relative to the parent widget. Only direct children can be compared with
        // the dialog's own rectangle, which is why the search does not go deeper.
        EXPECT_TRUE(dialog->rect().contains(control->geometry()))
            << control->objectName().toStdString();
    }
}

TEST(DateTimeDialog, TheSampleFollowsTheClock) {
    Dates d;
    // The pattern shows seconds, so the sample must change within about one second of opening.
    d.save({DateFormats::Custom, 0, 0, 0, "hh:mm:ss"});
    DateTimeDialog* dialog = d.openDialog();
    auto* sample = child<QLineEdit>(dialog, "sample");
    const QString first = sample->text();
    // qWaitFor() runs the event loop while it waits, so the dialog can update itself; a plain
    // sleep would block it. The five seconds are an upper limit, and the wait ends at the first
    // change.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sample->text() != first; }, 5000));
}
