// What the processor offers beyond the instructions the program is built
// for, asked once on first use.  The compiler's __builtin_cpu_supports would
// link in a start-up routine that asks the processor everything whenever the
// program starts (in a virtual machine a tenth of a millisecond, a tenth of a
// school system's whole run), also where nothing needs it.
#pragma once

namespace lingls {

bool HasSse41();
// AVX2, with the system saving the 32-byte registers.
bool HasAvx2();

}  // namespace lingls
