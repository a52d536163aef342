// Large, fresh buffers filled front to back (the protocol of a large system
// is many megabytes) cost one page fault every 4 KiB.  Where the system lends
// huge pages only on request, a buffer can ask for them: one fault then maps
// 2 MiB.
#pragma once

#include <cstddef>

namespace lingls {

// Asks for huge pages for the whole 2 MiB pages inside [data, data + size);
// does nothing where the system has no such request, or for smaller buffers.
void AdviseHugePages(void* data, std::size_t size);

}  // namespace lingls
