// The command table: ids as object names, shared actions, enabling rules and loud lookups.
#include "app/CommandTable.h"
#include "support/TestWorkspace.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

TEST(CommandTable, EachCommandIsOneActionNamedByItsId) {
    QWidget window;
    CommandTable table(&window);
    int runs = 0;
    Command save;
    save.id = QStringLiteral("mnuFileSave");
    save.caption = QStringLiteral("&Save");
    save.shortcut = QKeySequence(QStringLiteral("Ctrl+S"));
    save.availability = Availability::ActiveUnsaved;
    save.run = [&runs] { ++runs; };
    QAction* action = table.add(save);
    EXPECT_EQ(action->objectName(), "mnuFileSave");
    EXPECT_EQ(table.action("mnuFileSave"), action);
    EXPECT_FALSE(action->isEnabled()) << "starts as with no document open";
    action->trigger();
    EXPECT_EQ(runs, 0) << "a disabled action does not run";

    CommandFacts facts;
    facts.activeUnsaved = true;
    table.update(facts, {Availability::Document});
    EXPECT_FALSE(action->isEnabled()) << "only the rules named are evaluated";
    table.update(facts, {Availability::ActiveUnsaved});
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(runs, 1);
}

TEST(CommandTable, RulesTable) {
    const struct {
        Availability rule;
        CommandFacts facts;
        bool enabled;
    } cases[] = {
        {Availability::Always, {}, true},
        {Availability::Never, {true, true, true, true, true, true, true}, false},
        {Availability::Document, {true}, true},
        {Availability::AnyUnsaved, {true, false, true}, true},
        {Availability::Selection, {true, false, false, false, true}, false}, // no target
        {Availability::Selection, {true, false, false, true, true}, true},
        {Availability::Paste, {true, false, false, true, false, false, true}, true},
        {Availability::Paste, {true, false, false, false, false, false, true}, false},
        {Availability::Text, {true, false, false, true, false, true}, true},
        {Availability::EditTarget, {false, false, false, true}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandTable::isAvailable(c.rule, c.facts), c.enabled) << int(c.rule);
}

TEST(CommandTableDeathTest, AnIdThatNamesNoCommandStopsTheProgram) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget window;
    CommandTable table(&window);
    EXPECT_DEATH(table.action(QStringLiteral("mnuFileSaev")), "mnuFileSaev");
}

// Every id the program's code names in a lookup is a command of the running program.
TEST(CommandTable, EveryIdTheCodeLooksUpExists) {
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const QRegularExpression lookup(
        QStringLiteral(R"(action\((?:QStringLiteral|QLatin1String)?\(?"([^"]+)\")"));
    QStringList looked;
    QDirIterator it(QStringLiteral(INKWRIGHT_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        QFile file(it.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
        const QString text = QString::fromUtf8(file.readAll());
        for (auto m = lookup.globalMatch(text); m.hasNext();)
            looked << m.next().captured(1);
    }
    ASSERT_FALSE(looked.isEmpty());
    for (const QString& id : looked) {
        // An id with "%1" names an array of items: some item of it must exist.
        bool found = w.commands().contains(id);
        for (int i = 0; i < 10 && !found && id.contains("%1"); ++i)
            found = w.commands().contains(id.arg(i));
        EXPECT_TRUE(found) << id.toStdString();
    }
}
