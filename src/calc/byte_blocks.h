// Scanning megabytes of nearly only plain ASCII (the protocol of a large
// system) for the few bytes that need treatment of their own: 16 bytes are
// tested at once as one vector of the compiler's vector extension, which
// becomes plain code where the processor has no vector unit.
#pragma once

#include <bit>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace lingls {

using ByteBlock = signed char __attribute__((vector_size(16)));

// The length of the leading whole blocks of 16 bytes in which flagged(block)
// marks no byte; flagged gives -1 (all bits) for a marked byte, 0 otherwise.
inline ByteBlock BlockAt(const char* at)
{
    ByteBlock block;
    std::memcpy(&block, at, 16);
    return block;
}

// The position of the first marked byte of a block, 16 for none.  On a
// big-endian processor the halves' byte order differs: there the caller's
// byte loop finds the byte.
inline std::size_t FirstMarked(ByteBlock marks)
{
    std::uint64_t halves[2];
    std::memcpy(halves, &marks, 16);
    if ((halves[0] | halves[1]) == 0) return 16;
    if constexpr (std::endian::native != std::endian::little) return 0;
    return halves[0] != 0 ? static_cast<std::size_t>(std::countr_zero(halves[0])) / 8
                          : 8 + static_cast<std::size_t>(std::countr_zero(halves[1])) / 8;
}

// The length of the leading bytes in which flagged(block) marks no byte, as
// far as whole blocks of 16 bytes reach; flagged gives -1 (all bits) for a
// marked byte, 0 otherwise.  Four blocks are tested together, then one at a
// time.
template <class Flagged>
std::size_t UnflaggedLength(std::string_view bytes, Flagged flagged)
{
    const char* data = bytes.data();
    std::size_t i = 0;
    for (; i + 64 <= bytes.size(); i += 64) {
        const ByteBlock marks = flagged(BlockAt(data + i)) | flagged(BlockAt(data + i + 16)) |
                                flagged(BlockAt(data + i + 32)) | flagged(BlockAt(data + i + 48));
        if (FirstMarked(marks) < 16) break;
    }
    for (; i + 16 <= bytes.size(); i += 16) {
        const std::size_t first = FirstMarked(flagged(BlockAt(data + i)));
        if (first < 16) return i + first;
    }
    return i;
}

}  // namespace lingls
