// The command table: ids as object names, shared actions, enabling rules and loud lookups.
#include "app/CommandTable.h"
#include "support/TestWorkspace.h"

#include <QAction>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QWidget>
#include <gtest/gtest.h>

// Checks the command table from two sides. Small tables built on a bare widget show how one
// command becomes a disabled action, how update enables it by rule, and how an unknown id ends the
// process. The later tests read the program's own source text with regular expressions and compare
// the ids found there with each other and with the commands of a started main window. Those tests
// therefore need the source tree at run time, and they depend on how the lookups are written.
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
    // The facts already satisfy the command's rule here, but that rule is not in the list, so the
    // action keeps its old state. A caller that leaves out an affected rule leaves its actions
    // stale.
    table.update(facts, {Availability::Document});
    EXPECT_FALSE(action->isEnabled()) << "only the rules named are evaluated";
    table.update(facts, {Availability::ActiveUnsaved});
    EXPECT_TRUE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(runs, 1);
}

// The facts are filled by position, so a change in the member order of CommandFacts changes what
// these rows mean. Members left out at the end of a row keep their defaults.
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
        {Availability::Page, {true, true, true, true, true, true, true, true, true, false}, false},
        {Availability::Page,
         {true, false, false, false, false, false, false, false, false, true},
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CommandTable::isAvailable(c.rule, c.facts), c.enabled) << int(c.rule);
}

TEST(CommandTableDeathTest, AnIdThatNamesNoCommandStopsTheProgram) {
    // The threadsafe style runs the test afresh in a new process instead of going on from a fork,
    // which matters when other threads may be running.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    QWidget window;
    CommandTable table(&window);
    // The pattern is matched against what the dying process writes to stderr, so the message must
    // name the misspelt id.
    EXPECT_DEATH(table.action(QStringLiteral("mnuFileSaev")), "mnuFileSaev");
}

namespace {

// A file that cannot be read gives the same empty text as an empty one, so callers must check for
// it.
QString sourceText(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(file.readAll());
}

// The constants of the id header, by name.
QHash<QString, QString> commandIdConstants() {
    const QString header = sourceText(QStringLiteral(INKWRIGHT_SOURCE_DIR "/src/app/CommandIds.h"));
    // Captures the constant's name and its text. The pattern expects single spaces and the whole
    // definition on one line; a constant written in another way is not collected.
    const QRegularExpression constant(
        QStringLiteral(R"re(constexpr char (\w+)\[\] = "([^"]+)";)re"));
    QHash<QString, QString> ids;
    for (auto m = constant.globalMatch(header); m.hasNext();) {
        const auto match = m.next();
        ids.insert(match.captured(1), match.captured(2));
    }
    return ids;
}

} // namespace

TEST(CommandTable, EachIdConstantHasAnIdOfItsOwn) {
    const QHash<QString, QString> ids = commandIdConstants();
    // Without a lower bound the test would pass on an empty table, for instance after the header
    // moved or its style changed.
    ASSERT_GT(ids.size(), 50);
    QHash<QString, QString> nameOf;
    for (auto it = ids.cbegin(); it != ids.cend(); ++it) {
        EXPECT_FALSE(nameOf.contains(it.value()))
            << it.key().toStdString() << " and " << nameOf.value(it.value()).toStdString()
            << " are both " << it.value().toStdString();
        nameOf.insert(it.value(), it.key());
    }
}

// Every id the program's code names in a lookup is a command of the running program: a
// literal, a constant of the id header, or an item of an array the header names.
TEST(CommandTable, EveryIdTheCodeLooksUpExists) {
    // The ids are looked up in a started main window, so commands registered during start-up count
    // as well.
    TestWorkspace ws;
    MainWindow& w = ws.start();
    const QHash<QString, QString> ids = commandIdConstants();
    // Matches action("x") as well as the id wrapped in QStringLiteral or QLatin1String. The
    // backslash before the last quote keeps the raw string from ending there.
    const QRegularExpression literal(
        QStringLiteral(R"(action\((?:QStringLiteral|QLatin1String)?\(?"([^"]+)\")"));
    const QRegularExpression constant(QStringLiteral(R"(action\(CommandId::(\w+)\))"));
    // Captures the constant that names the array; the index after the comma is ignored.
    const QRegularExpression item(QStringLiteral(R"(action\(CommandId::item\(CommandId::(\w+),)"));
    QStringList looked;
    QDirIterator it(QStringLiteral(INKWRIGHT_SOURCE_DIR "/src"), {"*.cpp", "*.h"}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString text = sourceText(path);
        ASSERT_FALSE(text.isEmpty()) << path.toStdString();
        for (auto m = literal.globalMatch(text); m.hasNext();)
            looked << m.next().captured(1);
        for (auto m = constant.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            ASSERT_TRUE(ids.contains(name)) << name.toStdString();
            looked << ids.value(name);
        }
        for (auto m = item.globalMatch(text); m.hasNext();) {
            const QString name = m.next().captured(1);
            ASSERT_TRUE(ids.contains(name)) << name.toStdString();
            // An array's constant holds the id without an index, so a value of mnuX is noted as
            // mnuX(%1) and resolved below.
            looked << ids.value(name) + QStringLiteral("(%1)");
        }
    }
    ASSERT_GE(looked.size(), 20) << "the lookups are found";
    for (const QString& id : looked) {
        // An id with "%1" names an array of items: some item of it must exist.
        bool found = w.commands().contains(id);
        // Tries mnuX(0) to mnuX(9) and stops at the first hit. An array whose items all have
        // higher indices would be reported as missing.
        for (int i = 0; i < 10 && !found && id.contains("%1"); ++i)
            found = w.commands().contains(id.arg(i));
        EXPECT_TRUE(found) << id.toStdString();
    }
}
