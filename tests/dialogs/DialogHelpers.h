// Helpers of the list dialog tests: a started, shown main window, the shown dialog of a kind,
// a dialog's controls by name and a list pictured as text.
#pragma once

#include "app/ShownDialog.h"
#include "platform/Twips.h"
#include "support/FileCommandsHelpers.h"

#include <QApplication>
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
