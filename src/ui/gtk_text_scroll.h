// The view of a long text follows its cursor at once.  GTK lays a text out
// line by line in the background, for seconds when it is megabytes long;
// until it has got there, a cursor moved far away (Ctrl+End) would stay
// out of view, because GTK scrolls only to lines that it has laid out and
// its smooth scrolling is cut short by every step of the layout.
#pragma once

class wxTextCtrl;

namespace lingls::desktop {

// From now on, whenever the field's cursor moves out of view, the field
// scrolls to it before it is next drawn.
void FollowCursorAtOnce(wxTextCtrl& field);

}  // namespace lingls::desktop
