// The program's icon: every size the desktop asks for, on the application and its windows.
#include "mainwindow/Application.h"
#include "support/TestWorkspace.h"

#include <QApplication>
#include <QIcon>
#include <gtest/gtest.h>

TEST(ProgramIcon, EverySizeOnTheApplicationAndTheMainWindow) {
    const QIcon icon = programIcon();
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        EXPECT_TRUE(icon.availableSizes().contains(QSize(size, size))) << size;
        const QImage image = icon.pixmap(size).toImage();
        ASSERT_EQ(image.size(), QSize(size, size));
        // Drawn on a transparent ground with something in the middle.
        EXPECT_EQ(qAlpha(image.pixel(0, 0)), 0) << size;
        EXPECT_GT(qAlpha(image.pixel(size / 2, size / 2)), 200) << size;
    }

    setApplicationInfo();
    EXPECT_EQ(QGuiApplication::desktopFileName(), "org.example.Inkwright");
    EXPECT_EQ(QApplication::windowIcon().availableSizes(), icon.availableSizes());
    TestWorkspace ws;
    EXPECT_EQ(ws.start().windowIcon().availableSizes(), icon.availableSizes());
}
