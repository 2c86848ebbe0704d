// The clipboard tracker knows whether text is there without asking on every keystroke.
#include "platform/Clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <gtest/gtest.h>

namespace {

TEST(Clipboard, TracksTextPutThereByAnyone) {
    QClipboard* system = QGuiApplication::clipboard();
    // Emptied before the tracker is made, so that text left by another program or test does not
    // count.
    system->clear();
    Clipboard clipboard;
    EXPECT_FALSE(clipboard.holdsText());

    clipboard.setText(QStringLiteral("copied\r\nlines"));
    EXPECT_TRUE(clipboard.holdsText());
    EXPECT_EQ(clipboard.text(), QStringLiteral("copied\r\nlines"));

    clipboard.clear();
    EXPECT_FALSE(clipboard.holdsText());

    // Goes around the tracker, which has to notice the change by itself.
    system->setText(QStringLiteral("from another program"));
    EXPECT_TRUE(clipboard.holdsText());

    // The clipboard takes ownership in setMimeData, so this must not be deleted here.
    auto* image = new QMimeData;
    image->setImageData(QImage(2, 2, QImage::Format_RGB32));
    system->setMimeData(image);
    EXPECT_FALSE(clipboard.holdsText());
}

} // namespace
