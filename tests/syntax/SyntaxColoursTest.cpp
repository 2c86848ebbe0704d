// Colours chosen for white made readable on light and dark backgrounds.
#include "syntax/SyntaxColours.h"

#include <gtest/gtest.h>

TEST(SyntaxColours, EveryDesignedColourReadsOnLightAndDarkBackgrounds) {
    const QColor designed[] = {
        QColor(0x00, 0x00, 0x80), QColor(0x00, 0x80, 0x80), QColor(0x7f, 0x00, 0x7f),
        QColor(0x80, 0x80, 0x00), QColor(0x80, 0x80, 0x80), QColor(0xff, 0x00, 0x00),
        QColor(0xff, 0xff, 0x00), QColor(0xff, 0xff, 0xff), QColor(0x00, 0x00, 0x00)};
    const QColor backgrounds[] = {Qt::white, QColor(0xfc, 0xfc, 0xfc), QColor(0x23, 0x26, 0x29),
                                  QColor(0x1e, 0x1e, 0x1e), Qt::black};
    for (const QColor& b : backgrounds)
        for (const QColor& d : designed)
            EXPECT_GE(contrastRatio(readableOn(d, b), b), kReadableContrast)
                << d.name().toStdString() << " on " << b.name().toStdString();
}

TEST(SyntaxColours, ColoursKeepTheirHueAndLightOnesTheirLook) {
    // Navy on white is readable as designed and stays.
    EXPECT_EQ(readableOn(QColor(0x00, 0x00, 0x80), Qt::white), QColor(0x00, 0x00, 0x80));
    // On a dark background it becomes a light blue, still blue.
    const QColor light = readableOn(QColor(0x00, 0x00, 0x80), QColor(0x23, 0x26, 0x29));
    EXPECT_GT(light.lightnessF(), 0.5);
    EXPECT_NEAR(light.hslHueF(), QColor(0x00, 0x00, 0x80).hslHueF(), 0.01);
}

TEST(SyntaxColours, BlackIsPlainText) {
    EXPECT_TRUE(isPlainTextColour(Qt::black));
    EXPECT_TRUE(isPlainTextColour(QColor(0x10, 0x10, 0x10)));
    EXPECT_FALSE(isPlainTextColour(QColor(0x00, 0x00, 0x80)));
    EXPECT_FALSE(isPlainTextColour(QColor(0x80, 0x80, 0x80)));
}
