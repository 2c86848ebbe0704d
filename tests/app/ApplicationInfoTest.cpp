// The application information the program gives the platform.
#include "mainwindow/Application.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

// A display name would be appended by the X11 and Wayland platforms to every window caption
// that does not already end with it: the About box would read "Inkwright v0.0.895 — Inkwright".
TEST(ApplicationInfo, NamesTheProgramWithoutDecoratingCaptions) {
    setApplicationInfo();
    EXPECT_EQ(QCoreApplication::applicationName(), "inkwright");
    EXPECT_EQ(QCoreApplication::applicationVersion(), "0.0.895");
    EXPECT_EQ(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName())
        << "no display name of its own";
}
