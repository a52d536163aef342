// The inner loop of the JSON output: a protocol of many megabytes is nearly
// all plain ASCII with a line feed every few hundred bytes.
#pragma once

namespace lingls {

// Whether a JSON string takes the byte as it is: ASCII from the blank on,
// without «"» and «\».
inline bool IsJsonPlain(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
}

// Copies the IsJsonPlain bytes at in, and each line feed as «\n», to out,
// and moves both past what it copied: up to end, up to the first byte that
// needs another escape, or as far as there is room before outEnd.
void CopyJsonPlain(const char*& in, const char* end, char*& out, const char* outEnd);
// The same in blocks of 16 bytes, as where the processor lacks AVX2's
// blocks of 32 (CopyJsonPlain takes those where it has them).
void CopyJsonPlainInNarrowBlocks(const char*& in, const char* end, char*& out, const char* outEnd);

}  // namespace lingls
