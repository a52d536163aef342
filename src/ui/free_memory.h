// Giving memory that the program no longer uses back to the system.
#pragma once

namespace lingls::desktop {

// The C library keeps freed memory for later allocations, and after a text
// of megabytes the program would hold on to it for as long as it runs.
// Cheap enough to call after every command that drops large texts.
void ReturnFreedMemory();

}  // namespace lingls::desktop
