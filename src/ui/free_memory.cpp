#include "free_memory.h"

#include <cstdlib>  // defines __GLIBC__ with the GNU C library

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace lingls::desktop {

void ReturnFreedMemory()
{
#ifdef __GLIBC__
    // Also the free pages between blocks still in use, not only the top of
    // the heap; GTK keeps a text as many small blocks.
    malloc_trim(0);
#endif
}

}  // namespace lingls::desktop
