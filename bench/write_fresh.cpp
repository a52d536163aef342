// The yardstick of bench/cli_compare.py: a process that writes the bytes of
// a file to standard output from freshly allocated memory, filled once, as
// lingls-cli writes the protocol it has just built.
#include <cstdio>
#include <cstring>
#include <memory>

int main(int argc, char** argv)
{
    std::FILE* in = argc == 2 ? std::fopen(argv[1], "rb") : nullptr;
    if (in == nullptr) {
        std::fputs("Aufruf: lingls_write_fresh DATEI\n", stderr);
        return 2;
    }
    std::fseek(in, 0, SEEK_END);
    const long size = std::ftell(in);
    std::fseek(in, 0, SEEK_SET);
    const std::unique_ptr<char[]> bytes(new char[static_cast<std::size_t>(size)]);
    const std::size_t got = std::fread(bytes.get(), 1, static_cast<std::size_t>(size), in);
    std::fclose(in);
    std::fwrite(bytes.get(), 1, got, stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}
