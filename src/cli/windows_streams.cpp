#include "cli/windows_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <initializer_list>

namespace lingls::cli {
namespace {

UINT consoleInputCodePage = 0;
UINT consoleOutputCodePage = 0;

void RestoreConsoleCodePages()
{
    if (consoleInputCodePage != 0) SetConsoleCP(consoleInputCodePage);
    if (consoleOutputCodePage != 0) SetConsoleOutputCP(consoleOutputCodePage);
}

// True when the C stream is a console window, not a file or a pipe.
bool IsConsole(std::FILE* stream)
{
    DWORD mode = 0;
    return GetConsoleMode(reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream))), &mode) != 0;
}

}  // namespace

void UseBinaryStandardStreams()
{
    for (std::FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
    if (IsConsole(stdin) && GetConsoleCP() != CP_UTF8) {
        consoleInputCodePage = GetConsoleCP();
        SetConsoleCP(CP_UTF8);
    }
    if ((IsConsole(stdout) || IsConsole(stderr)) && GetConsoleOutputCP() != CP_UTF8) {
        consoleOutputCodePage = GetConsoleOutputCP();
        SetConsoleOutputCP(CP_UTF8);
    }
    if (consoleInputCodePage != 0 || consoleOutputCodePage != 0) std::atexit(RestoreConsoleCodePages);
}

}  // namespace lingls::cli
