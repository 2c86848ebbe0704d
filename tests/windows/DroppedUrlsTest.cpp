// Drops from file managers: file URLs with this machine's name or percent-encoding open.
#include "support/FileCommandsHelpers.h"
#include "windows/FileDropTarget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMimeData>
#include <QSysInfo>
#include <QUrl>
#include <gtest/gtest.h>

TEST(DroppedUrls, HostsAndPercentEncoding) {
    TestWorkspace ws;
    const QString file = ws.writeFile("a b\u20ac%.html", "A");
    const QByteArray path = QUrl::fromLocalFile(file).toEncoded().mid(int(strlen("file://")));
    ASSERT_TRUE(path.contains("%20") && path.contains("%E2%82%AC") && path.contains("%25"));
    const QByteArray host = QSysInfo::machineHostName().toUtf8();
    struct Case {
        QByteArray uriList;
        QStringList files;
    };
    const Case cases[] = {
        {"file://" + path + "\r\n", {file}},
        {"file://localhost" + path + "\r\n", {file}},
        {"file://" + host + path + "\r\n", {file}},
        {"file://" + host.toUpper() + path + "\r\n", {file}},
        // A comment line and two files; a file on another machine is left out.
        {"# from a file manager\r\nfile://" + path + "\r\nfile://elsewhere.example" + path +
             "\r\nfile://" + path + "\r\n",
         {file, file}},
        {"https://example.org" + path + "\r\n", {}},
    };
    for (const Case& c : cases) {
        QMimeData data;
        data.setData(QStringLiteral("text/uri-list"), c.uriList);
        EXPECT_EQ(FileDropTarget::droppedFiles(&data), c.files) << c.uriList.toStdString();
    }

    // Dropped with this machine's name, it opens as any other drop does.
    MainWindow& w = ws.start();
    QMimeData data;
    data.setData(QStringLiteral("text/uri-list"), "file://" + host + path + "\r\n");
    QWidget* area = w.documentArea()->viewport();
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &enter);
    ASSERT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(area, &drop);
    ASSERT_EQ(ws.documents().count(), 1);
    EXPECT_EQ(Active(ws)->name(), file);
}
