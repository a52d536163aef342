#include "pictures.h"

namespace lingls::desktop {
namespace svg {
// In the generated pictures_svg.cpp.
extern const char about[];
extern const char warning[];
extern const char error[];
extern const char icon[];
extern const char iconSmall[];
}  // namespace svg

namespace {

// Kept for the whole process and never destroyed: the bitmaps inside belong
// to the toolkit, which is gone by the time static objects are destroyed.
const wxBitmapBundle& Kept(const char* source, int width, int height)
{
    return *new wxBitmapBundle(wxBitmapBundle::FromSVG(source, wxSize(width, height)));
}

}  // namespace

const wxBitmapBundle& AboutPicture()
{
    static const wxBitmapBundle& picture = Kept(svg::about, 278, 220);
    return picture;
}

const wxBitmapBundle& WarningPicture()
{
    static const wxBitmapBundle& picture = Kept(svg::warning, 48, 48);
    return picture;
}

const wxBitmapBundle& ErrorPicture()
{
    static const wxBitmapBundle& picture = Kept(svg::error, 48, 48);
    return picture;
}

const wxBitmapBundle& SmallIconPicture()
{
    static const wxBitmapBundle& picture = Kept(svg::iconSmall, 16, 16);
    return picture;
}

const wxBitmapBundle& IconPicture()
{
    static const wxBitmapBundle& picture = Kept(svg::icon, 256, 256);
    return picture;
}

}  // namespace lingls::desktop
