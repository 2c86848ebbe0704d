// The command line: options, "--" and file arguments.
#include "mainwindow/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// One argument list and everything parse() must make of it; paths compares in order, so an empty
// argument counts as an entry too.
struct Case {
    QStringList arguments;
    CommandLine::Action action;
    bool newWindow;
    QStringList paths;
};

} // namespace

TEST(CommandLine, OptionsAndPaths) {
    using A = CommandLine::Action;
    // An option row also fixes what stays out of paths: {"--new-window", "a.html"} must leave just
    // "a.html", with newWindow true.
    const Case cases[] = {
        {{}, A::Run, false, {}},
        {{"a.html", "b c.txt"}, A::Run, false, {"a.html", "b c.txt"}},
        {{"--help"}, A::Help, false, {}},
        {{"--version"}, A::Version, false, {}},
        {{"a.html", "--version", "--help"}, A::Version, false, {"a.html"}},
        {{"--new-window", "a.html"}, A::Run, true, {"a.html"}},
        // After "--" every argument is a file, a second "--" included.
        {{"--", "--help"}, A::Run, false, {"--help"}},
        {{"a", "--", "--new-window", "--", "-x"}, A::Run, false, {"a", "--new-window", "--", "-x"}},
        // Anything else is a file name as before, however it looks.
        {{"-", "-h", "--helpme", "--new-window=1", ""},
         A::Run,
         false,
         {"-", "-h", "--helpme", "--new-window=1", ""}},
    };
    for (const Case& c : cases) {
        const CommandLine line = CommandLine::parse(c.arguments);
        // Labels a failure with its row; spaces join the arguments, so "b c.txt" reads like two of
        // them.
        const QString shown = c.arguments.join(QLatin1Char(' '));
        // EXPECT rather than ASSERT lets the remaining fields and rows run after a mismatch.
        EXPECT_EQ(line.action, c.action) << shown.toStdString();
        EXPECT_EQ(line.newWindow, c.newWindow) << shown.toStdString();
        EXPECT_EQ(line.paths, c.paths) << shown.toStdString();
    }
}

TEST(CommandLine, HelpAndVersionTexts) {
    // Compared whole, so a new version number or a lost line feed fails here.
    EXPECT_EQ(CommandLine::versionText(), "Inkwright 0.0.895\n");
    const QString help = CommandLine::helpText();
    EXPECT_TRUE(help.startsWith("Usage: inkwright [--new-window] [--] [FILE...]\n"));
    // The spaces around "--" matter: a bare "--" would already match inside "--help".
    for (const char* option : {"--new-window", "--help", "--version", "  --  "})
        EXPECT_TRUE(help.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(help.endsWith('\n'));
}
