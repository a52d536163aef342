// The room that a window's sizer tree needs so that no control is cut off.
#pragma once

#include <wx/gdicmn.h>

class wxSizer;

namespace lingls::desktop {

// The smallest size in which every item of the sizer, and of the sizers
// inside it, gets at least its minimum size.  A box sizer's own minimum
// also keeps the shares of its stretchable items (1 : 2 gives three times
// the larger item's need); here the shares are given up where an item needs
// more than its share, as the box sizer does when it lays out in less room.
wxSize SizeForEveryControl(wxSizer& sizer);

}  // namespace lingls::desktop
