// Windows only: makes lingls-cli's standard streams and errors what they
// are on Linux.
#pragma once

namespace lingls::cli {

// Binary mode for standard input, output and error: the C library would
// otherwise write every LF as CR LF and end reading at a Ctrl-Z byte.  A
// console shows and takes UTF-8 for the program's run; its code pages come
// back when the program ends.
void UseBinaryStandardStreams();

// The error of opening the file for reading as Linux reports it: Windows
// refuses a folder with EACCES, Linux with EISDIR, and a name that cannot
// be a file's with EINVAL, Linux with ENOENT.
int OpenErrorOnWindows(const char* path, int error);

}  // namespace lingls::cli
