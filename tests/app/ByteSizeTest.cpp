// Size texts of the size panel.
#include "app/ByteSize.h"

#include <gtest/gtest.h>

// Pins the size texts where the unit, the number of decimals or the rounding changes, and the
// wording the size panel adds for a missing file and a single byte.
TEST(ByteSize, Examples) {
    const struct {
        double count;
        const char* text;
    } cases[] = {
        {0, "0 bytes"},
        {2, "2 bytes"},
        {500, "500 bytes"},
        {1023, "1023 bytes"},
        {1024, "1.00 kB"},
        {1536, "1.5 kB"},
        {10240, "10.0 kB"},
        {12345, "12.1 kB"},
        {123456, "121 kB"},
        {1048575, "1024 kB"},
        {1048576, "1.00 MB"},
        {1234567, "1.18 MB"},
        {10485760, "10.0 MB"},
        {1073741824, "1.00 GB"},
        {5368709120.0, "5.00 GB"},
        {107374182400.0, "100 GB"},
    };
    // The row 1048575 shows that the unit is picked before rounding: 1048575 / 1024 is just under
    // 1024, so it prints as 1024 kB and not as 1.00 MB.
    for (const auto& c : cases) {
        EXPECT_EQ(formatByteSize(c.count), QString::fromLatin1(c.text)) << c.count;
    }
}

TEST(ByteSize, RoundsHalfToEven) {
    // Exact halves after the first rounding go to the even neighbour.
    EXPECT_EQ(formatByteSize(1024 * 12.25), "12.2 kB");
    // 100.5 is exact in binary, so this is a true tie.
    EXPECT_EQ(formatByteSize(1024 * 100.5), "100 kB");
    EXPECT_EQ(formatByteSize(1024 * 101.5), "102 kB");
}

TEST(SizePanel, OneByteIsSingular) {
    EXPECT_EQ(sizePanelText(false, 0), "(No file)");
    EXPECT_EQ(sizePanelText(true, 0), "0 bytes");
    EXPECT_EQ(sizePanelText(true, 1), "1 byte");
    EXPECT_EQ(sizePanelText(true, 2), "2 bytes");
    EXPECT_EQ(sizePanelText(true, 2048), "2.00 kB");
}
