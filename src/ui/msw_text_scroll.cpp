// The Windows side of gtk_text_scroll.h: an edit control lays its text out
// at once and keeps its cursor in view by itself.
#include "gtk_text_scroll.h"

namespace lingls::desktop {

void FollowCursorAtOnce(wxTextCtrl& /*field*/) {}

}  // namespace lingls::desktop
