// Shared helpers of the editing tests: a started workspace with documents, and keys pressed as
// the user presses them.
#pragma once

#include "documents/Document.h"
#include "filecommands/FileCommands.h"
#include "platform/DocumentBox.h"
#include "support/FileCommandsHelpers.h"
#include "support/TestWorkspace.h"
#include "windows/DocumentWindow.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <ostream>

// The Qt key a UK keyboard sends for a virtual-key code with the shift mask.
inline Qt::Key QtKeyFor(int code, int shift) {
    const bool shifted = shift & 1;
    if (code >= 'A' && code <= 'Z') return Qt::Key(Qt::Key_A + (code - 'A'));
    if (code >= '0' && code <= '9') {
        static const Qt::Key kShifted[] = {Qt::Key_ParenRight,  Qt::Key_Exclam,    Qt::Key_QuoteDbl,
                                           Qt::Key_sterling,    Qt::Key_Dollar,    Qt::Key_Percent,
                                           Qt::Key_AsciiCircum, Qt::Key_Ampersand, Qt::Key_Asterisk,
                                           Qt::Key_ParenLeft};
        return shifted ? kShifted[code - '0'] : Qt::Key(Qt::Key_0 + (code - '0'));
    }
    if (code >= 112 && code <= 135) return Qt::Key(Qt::Key_F1 + (code - 112));
    switch (code) {
    case 9:
        return shifted ? Qt::Key_Backtab : Qt::Key_Tab;
    case 13:
        return Qt::Key_Return;
    case 43:
        return Qt::Key_Execute;
    case 93:
        return Qt::Key_Menu;
    case 187:
        return shifted ? Qt::Key_Plus : Qt::Key_Equal;
    case 188:
        return shifted ? Qt::Key_Less : Qt::Key_Comma;
    case 189:
        return shifted ? Qt::Key_Underscore : Qt::Key_Minus;
    case 190:
        return shifted ? Qt::Key_Greater : Qt::Key_Period;
    case 191:
        return shifted ? Qt::Key_Question : Qt::Key_Slash;
    case 192: // without key positions a shifted "@" reads as the digit 2 of a US keyboard
        return Qt::Key_Apostrophe;
    case 223:
        return shifted ? Qt::Key_notsign : Qt::Key_QuoteLeft;
    }
    return Qt::Key_unknown;
}

inline Qt::KeyboardModifiers ModifiersFor(int shift) {
    Qt::KeyboardModifiers m;
    if (shift & 1) m |= Qt::ShiftModifier;
    if (shift & 2) m |= Qt::ControlModifier;
    if (shift & 4) m |= Qt::AltModifier;
    return m;
}

class EditingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        w = &ws.start();
        w->activateWindow();
        QApplication::setActiveWindow(w);
        QCoreApplication::processEvents();
    }

    // A new saved document holding text with the given selection, its box focused.
    DocumentBox* open(const QString& text, int selStart = 0, int selLength = 0) {
        Document* d = ws.newDocument();
        DocumentBox* box = d->box();
        box->loadText(text);
        box->setSelStart(selStart);
        box->setSelLength(selLength);
        box->setFocus();
        QCoreApplication::processEvents();
        return box;
    }

    // Presses the key as the user would, into whatever widget.
    void press(QWidget* target, Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Function keys carry no text, and Ctrl with a letter gives a control character, not
        // the letter QTest would make of it.
        if (key >= Qt::Key_Escape || (modifiers & Qt::ControlModifier))
            QTest::sendKeyEvent(QTest::Click, target, key, QString(), modifiers);
        else
            QTest::keyClick(target, key, modifiers);
        QCoreApplication::processEvents();
    }
    void pressCode(QWidget* target, int code, int shift) {
        press(target, QtKeyFor(code, shift), ModifiersFor(shift));
    }

    // A command of that id that counts its runs, for keys whose command another part of the
    // program declares.
    // Counts the runs of a command; a command that exists keeps doing its own work too.
    int* probe(const QString& id) {
        auto runs = std::make_shared<int>(0);
        m_probes.push_back(runs);
        if (w->commands().contains(id)) {
            QObject::connect(w->commands().action(id), &QAction::triggered, [runs] { ++*runs; });
            return runs.get();
        }
        Command c;
        c.id = id;
        c.caption = id;
        c.run = [runs] { ++*runs; };
        w->commands().add(c);
        return runs.get();
    }

    TestWorkspace ws;
    MainWindow* w = nullptr;

  private:
    std::vector<std::shared_ptr<int>> m_probes;
};
