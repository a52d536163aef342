#include "cli/windows_streams.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cerrno>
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

int OpenErrorOnWindows(const char* path, int error)
{
    // A name with characters that Windows forbids («*.txt») names no file.
    if (error == EINVAL) return ENOENT;
    if (error != EACCES || path == nullptr) return error;
    // With the UTF-8 code page of the manifest the ANSI call takes the name
    // as it came.
    const DWORD attributes = GetFileAttributesA(path);
    const bool folder = attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    return folder ? EISDIR : error;
}

}  // namespace lingls::cli
