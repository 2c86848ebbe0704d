// Helpers of the list dialog tests: a started, shown main window, the shown dialog of a kind,
// a dialog's controls by name and a list pictured as text.
#pragma once

#include "app/ShownDialog.h"
#include "platform/Twips.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
#include <QKeySequence>
#include <QListWidget>
#include <QTest>
#include <gtest/gtest.h>
#include <string>

inline void PrintTo(const QStringList& list, std::ostream* os) {
    *os << '{' << list.join(", ").toStdString() << '}';
}

struct Shown {
    TestWorkspace ws;
    MainWindow& w;
    Shown() : w(ws.start()) {
        w.show();
        QApplication::setActiveWindow(&w);
    }
    // Runs the command and returns the dialog it shows.
    template <typename Dialog> Dialog* open(const char* command) {
        EXPECT_TRUE(Click(w, command)) << command;
        return shownDialog<Dialog>(&w);
    }
    QString status() { return w.statusText(); }
};

template <typename T> T* Control(QWidget* dialog, const char* name) {
    T* control = dialog->findChild<T*>(QLatin1String(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
}

// The texts joined by "|", the selected ones in brackets.
inline std::string Picture(const QListWidget* list) {
    std::string s;
    for (int i = 0; i < list->count(); ++i) {
        const std::string t = list->item(i)->text().toStdString();
        if (i > 0) s += "|";
        s += list->item(i)->isSelected() ? "[" + t + "]" : t;
    }
    return s;
}

// Lets events run until done says so, for at most ten seconds.
template <typename F> bool WaitFor(F done) {
    return QTest::qWaitFor(done, 10000);
}

// Presses keys written as a key sequence ("Down, Shift+Down, Ctrl+A") in a widget, one by
// one, and lets the events they cause run.
inline void Press(QWidget* widget, const QString& keys) {
    const QKeySequence sequence(keys);
    for (int k = 0; k < sequence.count(); ++k) {
        QTest::keyClick(widget, sequence[k].key(), sequence[k].keyboardModifiers());
        QCoreApplication::processEvents();
    }
}
