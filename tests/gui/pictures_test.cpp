// The compiled-in pictures, drawn from their SVG sources by the toolkit's
// renderer: the sizes the dialogs need, twice as large for a scale factor
// of 2, every shape drawn (the renderer knows only part of SVG), and the
// window icon the same as the icon theme's bitmaps.
#include <gtest/gtest.h>

#include <wx/image.h>
#include <wx/imagpng.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app_icon.h"
#include "pictures.h"

namespace guitest {
namespace {

using lingls::desktop::AboutPicture;
using lingls::desktop::ErrorPicture;
using lingls::desktop::IconPicture;
using lingls::desktop::SmallIconPicture;
using lingls::desktop::WarningPicture;

// Pixels within `tolerance` of the colour, counting only opaque ones.
int PixelsNear(const wxImage& image, unsigned char r, unsigned char g, unsigned char b, int tolerance)
{
    int count = 0;
    for (int y = 0; y < image.GetHeight(); ++y)
        for (int x = 0; x < image.GetWidth(); ++x) {
            if (image.HasAlpha() && image.GetAlpha(x, y) < 200) continue;
            if (std::abs(image.GetRed(x, y) - r) <= tolerance && std::abs(image.GetGreen(x, y) - g) <= tolerance &&
                std::abs(image.GetBlue(x, y) - b) <= tolerance)
                ++count;
        }
    return count;
}

TEST(Pictures, SizesAtScaleOneAndTwo)
{
    struct Case {
        const char* name;
        const wxBitmapBundle& picture;
        wxSize size;
    } cases[] = {
        {"about", AboutPicture(), {278, 220}},  {"warning", WarningPicture(), {48, 48}},
        {"error", ErrorPicture(), {48, 48}},    {"icon", IconPicture(), {256, 256}},
        {"small icon", SmallIconPicture(), {16, 16}},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(c.picture.IsOk()) << c.name;
        EXPECT_EQ(c.picture.GetDefaultSize(), c.size) << c.name;
        for (const double scale : {1.0, 2.0}) {
            const wxSize wanted(static_cast<int>(c.size.x * scale), static_cast<int>(c.size.y * scale));
            const wxBitmap bitmap = c.picture.GetBitmap(wanted);
            EXPECT_EQ(bitmap.GetSize(), wanted) << c.name << " at " << scale;
            const wxImage image = bitmap.ConvertToImage();
            ASSERT_TRUE(image.HasAlpha()) << c.name;
            EXPECT_LT(image.GetAlpha(0, 0), 128) << c.name << ": the corner is transparent";
        }
    }
}

// Every shape of each picture arrives: the digits of the logo (dark strokes),
// the orange arrow, the warning's exclamation mark, the error's cross.
TEST(Pictures, EveryPartIsDrawn)
{
    const wxImage about = AboutPicture().GetBitmap(wxSize(278, 220)).ConvertToImage();
    EXPECT_GT(PixelsNear(about, 0x26, 0x32, 0x38, 10), 300) << "the matrix entries";
    EXPECT_GT(PixelsNear(about, 0xd3, 0x54, 0x00, 20), 150) << "the solution";
    EXPECT_GT(PixelsNear(about, 0x90, 0xa4, 0xae, 10), 80) << "the zeros";
    EXPECT_GT(PixelsNear(about, 0xf5, 0x7c, 0x00, 10), 200) << "the arrow";
    const wxImage warning = WarningPicture().GetBitmap(wxSize(48, 48)).ConvertToImage();
    EXPECT_GT(PixelsNear(warning, 0x11, 0x11, 0x11, 20), 40) << "the exclamation mark";
    const wxImage error = ErrorPicture().GetBitmap(wxSize(48, 48)).ConvertToImage();
    EXPECT_GT(PixelsNear(error, 0xff, 0xff, 0xff, 10), 80) << "the cross";
}

// The window icon and the icon theme's PNGs (drawn from the same sources by
// another renderer) differ only at the edges.
TEST(Pictures, WindowIconMatchesTheIconTheme)
{
    if (wxImage::FindHandler(wxBITMAP_TYPE_PNG) == nullptr) wxImage::AddHandler(new wxPNGHandler);
    const wxIconBundle& icons = lingls::desktop::AppIconBundle();
    EXPECT_EQ(&icons, &lingls::desktop::AppIconBundle()) << "made once per process";
    for (const int size : {16, 32, 48, 128, 256}) {
        const std::string path = std::string(LINGLS_SOURCE_DIR) + "/res/icons/" + std::to_string(size) + "x" +
                                 std::to_string(size) + ".png";
        wxImage theme;
        ASSERT_TRUE(theme.LoadFile(path, wxBITMAP_TYPE_PNG)) << path;
        wxBitmap bitmap;
        bitmap.CopyFromIcon(icons.GetIcon(wxSize(size, size), wxIconBundle::FALLBACK_NONE));
        const wxImage window = bitmap.ConvertToImage();
        ASSERT_EQ(window.GetSize(), theme.GetSize()) << size;
        double difference = 0;
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                const auto alphaOf = [](const wxImage& image, int px, int py) {
                    return image.HasAlpha() ? image.GetAlpha(px, py) / 255.0 : 1.0;
                };
                const double a = alphaOf(window, x, y), b = alphaOf(theme, x, y);
                difference += std::abs(window.GetRed(x, y) * a - theme.GetRed(x, y) * b) +
                              std::abs(window.GetGreen(x, y) * a - theme.GetGreen(x, y) * b) +
                              std::abs(window.GetBlue(x, y) * a - theme.GetBlue(x, y) * b);
            }
        const double mean = difference / (3.0 * size * size);
        EXPECT_LT(mean, 16.0) << size << " px: mean difference per channel";
        RecordProperty("icon_difference_" + std::to_string(size), std::to_string(mean));
    }
}

}  // namespace
}  // namespace guitest
