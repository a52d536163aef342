// Windows only: makes the standard streams carry lingls-cli's bytes
// unchanged, as on Linux.
#pragma once

namespace lingls::cli {

// Binary mode for standard input, output and error: the C library would
// otherwise write every LF as CR LF and end reading at a Ctrl-Z byte.  A
// console shows and takes UTF-8 for the program's run; its code pages come
// back when the program ends.
void UseBinaryStandardStreams();

}  // namespace lingls::cli
