/*
 * Turns the text of the font-size control into a size within the bounds, and builds the fields'
 * font and the control's German texts.
 */
#include "font_size.h"

#include <cmath>
#include <string>

namespace lingls::desktop {

int FontSizeFromText(const wxString& text)
{
    std::string s = text.ToStdString(wxConvUTF8);
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return minFieldFontSize;
    s = s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);

    std::size_t i = 0;
    bool negative = false;
    if (s[i] == '+' || s[i] == '-') negative = s[i++] == '-';
    // A double takes any number of digits without integer overflow; the bounds are applied at the
    // end.
    double value = 0.0;
    bool digits = false;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
        value = value * 10.0 + (s[i++] - '0');
        digits = true;
    }
    if (i < s.size() && (s[i] == '.' || s[i] == ',')) {
        ++i;
        double scale = 0.1;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            // "20,6" gives 20 + 6 * 0.1 = 20.6, which rounds to 21.
            value += (s[i++] - '0') * scale;
            scale /= 10.0;
            digits = true;
        }
    }
    // A lone "-" or "," has no digits, and "14pt" stops at the "p"; both give the minimum.
    if (!digits || i != s.size()) return minFieldFontSize;
    if (negative) value = -value;
    value = std::round(value);
    // Both bounds are checked before the cast, since converting a double beyond the range of int
    // is undefined.
    if (value < minFieldFontSize) return minFieldFontSize;
    if (value > maxFieldFontSize) return maxFieldFontSize;
    return static_cast<int>(value);
}

// The literal is split before "e" because a hex escape takes every hex digit that follows.
wxString FontSizeName() { return wxString::FromUTF8("Schriftgr\xC3\xB6\xC3\x9F" "e"); }

wxString FontSizeToolTip()
{
    // The size is taken at the next example, "Lösen" or "Löschen".
    const wxString format = wxString::FromUTF8("%s (%d bis %d), gilt ab dem n\xC3\xA4" "chsten Befehl");
    return wxString::Format(format, FontSizeName(), minFieldFontSize, maxFieldFontSize);
}

wxFont FieldFont(int pointSize)
{
    wxFont font(pointSize, wxFONTFAMILY_SWISS, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL, false,
                "Courier", wxFONTENCODING_DEFAULT);
    // The system may substitute a proportional face for a missing "Courier", so the width is
    // checked too.
    if (!font.IsOk() || !font.IsFixedWidth())
        font = wxFont(pointSize, wxFONTFAMILY_TELETYPE, wxFONTSTYLE_NORMAL, wxFONTWEIGHT_NORMAL);
    return font;
}

}  // namespace lingls::desktop
