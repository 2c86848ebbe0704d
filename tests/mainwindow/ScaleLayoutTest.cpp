// The layout at a scale factor: run by tests/install/scale-test.sh at scale 1 and 2, which
// compares the two records. Every position and size is in the window's own (logical) pixels,
// so the records match when the window is laid out alike; the icons are drawn from images of
// the device's resolution, not enlarged.
#include "dialogs/AllWindowsDialog.h"
#include "documents/Document.h"
#include "platform/DocumentBox.h"
#include "support/TestWorkspace.h"

#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMdiArea>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QTextStream>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>

namespace {

QString rect(const QWidget* w, const QWidget* to) {
    const QRect r(w->mapTo(to, QPoint(0, 0)), w->size());
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

void settle() {
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
}

} // namespace

TEST(ScaleLayout, RecordsTheLayout) {
    const QString out = qEnvironmentVariable("INKWRIGHT_LAYOUT_FILE");
    if (out.isEmpty()) GTEST_SKIP() << "run by scale-test.sh";
    TestWorkspace ws;
    QByteArray lines;
    for (int i = 1; i <= 120; ++i)
        lines += "<p>line " + QByteArray::number(i) + "</p>\n";
    MainWindow& w = ws.start({ws.writeFile(QStringLiteral("a.html"), lines)});
    w.resize(900, 600);
    w.show();
    settle();
    const qreal dpr = w.devicePixelRatio();

    QFile file(out);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Text));
    QTextStream record(&file);
    record << "scale " << dpr << "\n";
    record << "menu bar " << rect(w.menuBar(), &w) << "\n";
    record << "toolbar " << rect(w.toolBar(), &w) << "\n";
    for (QToolButton* b : w.toolBar()->findChildren<QToolButton*>()) {
        if (!b->isVisible() || !b->defaultAction()) continue;
        const QString name = b->defaultAction()->objectName();
        record << "button " << name << " " << rect(b, &w) << "\n";
        // Sharp: the icon has an image with at least the device's pixels at its size (a
        // picture need not be square); one that lists no sizes is drawn to any size.
        const QSize box = b->iconSize() * dpr;
        const QList<QSize> sizes = b->defaultAction()->icon().availableSizes();
        EXPECT_TRUE(sizes.isEmpty() || std::any_of(sizes.begin(), sizes.end(),
                                                   [&](QSize s) {
                                                       return s.width() >= box.width() ||
                                                              s.height() >= box.height();
                                                   }))
            << name.toStdString();
    }
    record << "status bar " << rect(w.statusBar(), &w) << "\n";
    for (QLabel* l : w.statusBar()->findChildren<QLabel*>())
        if (l->isVisible()) record << "panel " << l->text() << " " << rect(l, &w) << "\n";
    record << "document area " << rect(w.documentArea(), &w) << "\n";
    DocumentBox* box = ws.active()->box();
    record << "line number margin " << box->SendScintilla(QsciScintillaBase::SCI_GETMARGINWIDTHN, 0)
           << "\n";
    record << "line height " << box->SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0) << "\n";

    AllWindowsDialog dialog(w, &w);
    dialog.show();
    settle();
    record << "dialog " << dialog.width() << "x" << dialog.height() << "\n";
    for (QWidget* c : dialog.findChildren<QWidget*>())
        if (c->isVisible() && (qobject_cast<QPushButton*>(c) || qobject_cast<QListWidget*>(c)))
            record << "dialog part " << c->metaObject()->className() << " " << rect(c, &dialog)
                   << "\n";
    dialog.close();
}
