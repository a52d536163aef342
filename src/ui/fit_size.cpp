/*
 * Adds up minimum sizes down a tree of box sizers: SizeForEveryControl sums the shown items, and
 * ItemSize calls it again for each inner sizer.
 */
#include "fit_size.h"

#include <algorithm>

#include <wx/sizer.h>

namespace lingls::desktop {

namespace {

wxSize BorderOf(const wxSizerItem& item)
{
    const int border = item.GetBorder();
    const int flags = item.GetFlag();
    return wxSize(((flags & wxLEFT) ? border : 0) + ((flags & wxRIGHT) ? border : 0),
                  ((flags & wxTOP) ? border : 0) + ((flags & wxBOTTOM) ? border : 0));
}

wxSize ItemSize(wxSizerItem& item)
{
    // CalcMin would ask the inner sizer for its own minimum, shares included, so the size comes
    // from the recursion and the border is added by hand.
    if (item.IsSizer()) return SizeForEveryControl(*item.GetSizer()) + BorderOf(item);
    return item.CalcMin();  // a window or a spacer, with its border
}

}  // namespace

wxSize SizeForEveryControl(wxSizer& sizer)
{
    auto* box = wxDynamicCast(&sizer, wxBoxSizer);
    if (box == nullptr) return sizer.GetMinSize();
    const bool horizontal = box->GetOrientation() == wxHORIZONTAL;
    int major = 0, minor = 0;
    for (wxSizerItem* item : sizer.GetChildren()) {
        if (!item->IsShown()) continue;
        const wxSize size = ItemSize(*item);
        // In a horizontal box, items of 50x20 and 80x30 give 130x30.
        major += horizontal ? size.x : size.y;
        minor = std::max(minor, horizontal ? size.y : size.x);
    }
    return horizontal ? wxSize(major, minor) : wxSize(minor, major);
}

}  // namespace lingls::desktop
