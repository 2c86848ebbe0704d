// Access keys: in every menu and submenu of the main window each key opens one item, so Alt+V
// then a letter runs that item instead of only moving the highlight.
#include "support/FileCommandsHelpers.h"

#include <QMenu>
#include <QMenuBar>
#include <gtest/gtest.h>

namespace {

// The access key of a caption: the character after a single "&" ("&&" is a literal "&"), or
// none. The shortcut text after a tab is not part of the caption.
QChar AccessKey(const QString& text) {
    const QString caption = text.section(QLatin1Char('\t'), 0, 0);
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] == QLatin1Char('&')) {
            ++i;
            continue;
        }
        return caption[i + 1].toLower();
    }
    return {};
}

// Every clash under a menu, as "Menu > Item and Item share K", walking its submenus too.
void Clashes(QMenu* menu, const QString& path, QStringList& found, int& menusSeen) {
    Q_EMIT menu->aboutToShow(); // the menus that fill themselves when opened
    ++menusSeen;
    QHash<QChar, QString> owners;
    for (QAction* item : menu->actions()) {
        if (item->isSeparator() || !item->isVisible()) continue;
        const QChar key = AccessKey(item->text());
        if (!key.isNull()) {
            const auto owner = owners.constFind(key);
            if (owner != owners.constEnd())
                found << QStringLiteral("%1: \"%2\" and \"%3\" share %4")
                             .arg(path, *owner, item->text(), key);
            else
                owners.insert(key, item->text());
        }
        if (item->menu())
            Clashes(item->menu(), path + QStringLiteral(" > ") + item->text(), found, menusSeen);
    }
}

} // namespace

TEST(MenuAccessKeys, AreUniqueInEveryMenuAndSubmenu) {
    TestWorkspace ws;
    const QString page = ws.writeFile("page.html", "<p>words</p>\n");
    const QString notes = ws.writeFile("notes.txt", "words\n");
    MainWindow& w = ws.start({page, notes});

    // The menu bar itself, then each menu under it.
    QStringList found;
    int menusSeen = 0;
    QHash<QChar, QString> top;
    for (QAction* item : w.menuBar()->actions()) {
        const QChar key = AccessKey(item->text());
        if (!key.isNull() && top.contains(key))
            found << QStringLiteral("menu bar: \"%1\" and \"%2\" share %3")
                         .arg(top.value(key), item->text(), key);
        top.insert(key, item->text());
        if (item->menu()) Clashes(item->menu(), item->text(), found, menusSeen);
    }
    EXPECT_GE(menusSeen, 10) << "the File, Edit, View, Format, Window and Help menus and "
                                "their submenus";
    EXPECT_TRUE(found.isEmpty()) << found.join(QLatin1Char('\n')).toStdString();
}

TEST(MenuAccessKeys, TheCaptionReaderSkipsLiteralAmpersands) {
    const struct {
        const char* text;
        QChar key;
    } cases[] = {
        {"&File", QLatin1Char('f')},
        {"Syntax &Colouring", QLatin1Char('c')},
        {"Fish && &Chips", QLatin1Char('c')},
        {"&&amp;", QChar()},
        {"Select &All\tCtrl+A", QLatin1Char('a')},
        {"Plain\tCtrl+&A", QChar()},
    };
    for (const auto& c : cases)
        EXPECT_EQ(AccessKey(QString::fromLatin1(c.text)), c.key) << c.text;
}
