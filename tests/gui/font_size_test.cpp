// The font size that a text in the font-size control stands for.
#include <gtest/gtest.h>

#include "font_size.h"

namespace {

struct Row {
    const char* text;
    int size;
};

TEST(FontSize, TextToSize)
{
    // Sizes are held to 12 to 36, so 50 gives 36 and 11 gives 12. Text that is no plain number
    // gives 12, even with leading digits as in 20abc. Point and comma both serve as decimal sign
    // with rounding: 20,6 gives 21.
    const Row rows[] = {
        {"12", 12}, {"20", 20}, {"36", 36}, {"50", 36}, {"37", 36}, {"11", 12}, {"0", 12},
        {"-3", 12}, {"", 12},   {"  ", 12}, {"abc", 12}, {"20abc", 12}, {"2 0", 12}, {" 18 ", 18},
        {"+14", 14}, {"20.4", 20}, {"20,6", 21}, {"99999999999999999999", 36}, {"1e3", 12}, {".", 12},
    };
    for (const Row& row : rows) EXPECT_EQ(lingls::desktop::FontSizeFromText(row.text), row.size) << '"' << row.text << '"';
}

TEST(FontSize, FieldFontIsFixedWidthAtTheSize)
{
    for (const int size : {12, 20, 36}) {
        const wxFont font = lingls::desktop::FieldFont(size);
        EXPECT_EQ(font.GetPointSize(), size);
        EXPECT_TRUE(font.IsFixedWidth());
        // Either test suffices, since the face name reported depends on the installed fonts.
        EXPECT_TRUE(font.GetFaceName() == "Courier" || font.GetFamily() == wxFONTFAMILY_TELETYPE);
    }
}

}  // namespace
