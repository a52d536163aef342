// The font of the three text fields: "Courier" at the size chosen in the
// font-size control, 12 to 36 points.
#pragma once

#include <wx/font.h>
#include <wx/string.h>

#include "calc/limits.h"

namespace lingls::desktop {

using lingls::maxFieldFontSize;
using lingls::minFieldFontSize;

// The font-size control's name for screen readers, and its tooltip, which
// also says when a new size takes effect.
wxString FontSizeName();
wxString FontSizeToolTip();

// The size that a text typed into the font-size control stands for: a
// number outside 12..36 counts as the nearer bound, a text that is no
// number as 12.  Blanks around the number are ignored; a decimal number
// ("20.4", "20,6") is rounded.
int FontSizeFromText(const wxString& text);

// Courier at pointSize.  Where the system has no fixed-width face under
// that name, the toolkit's fixed-width family at the same size.
wxFont FieldFont(int pointSize);

}  // namespace lingls::desktop
