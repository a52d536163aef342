#include "calc/json_plain_copy.h"

#include <bit>
#include <cstdint>
#include <cstring>

#include "calc/byte_blocks.h"
#include "calc/processor_features.h"

namespace lingls {
namespace {

constexpr std::size_t round = 64;

// -1 for each byte that IsJsonPlain is not.  Flipping bit 1 brings «"» (0x22) to
// 0x20 and keeps the controls below it (and the blank, «!» and «#» above),
// so one signed comparison finds «"», the controls and the bytes from 0x80
// on.
ByteBlock Marks(ByteBlock block)
{
    return ((block ^ 2) < 0x21) | (block == '\\');
}

// One bit for each marked byte of a block of 16 (bit i for byte i); SSE2's
// movemask gives it in one instruction.
std::uint64_t MarkBits(ByteBlock marks)
{
#if defined(__SSE2__)
    using CharBlock = char __attribute__((vector_size(16)));
    return static_cast<std::uint16_t>(__builtin_ia32_pmovmskb128(reinterpret_cast<CharBlock>(marks)));
#else
    std::uint64_t bits = 0;
    for (int i = 0; i < 16; ++i) bits |= static_cast<std::uint64_t>(marks[i] & 1) << i;
    return bits;
#endif
}

// The 64 bytes at in copied to out, each block stored before it is tested so
// that the text is read once; returns the bits of the marked ones.
std::uint64_t CopyAndMark(const char* in, char* out)
{
    std::uint64_t marked = 0;
    for (std::size_t k = 0; k < round / 16; ++k) {
        const ByteBlock block = BlockAt(in + 16 * k);
        std::memcpy(out + 16 * k, &block, 16);
        marked |= MarkBits(Marks(block)) << (16 * k);
    }
    return marked;
}

// The round after CopyAndMark: the stretch after each line feed is copied
// again one place further on, from the text (which reaches a round past
// this one), without testing it again.  Returns false, with in and out at
// the byte, at a marked byte that is not a line feed.  A round reads up to
// two rounds and writes up to three.
bool FinishRound(const char*& in, char*& out, std::uint64_t marked)
{
    std::size_t from = 0;  // the byte of the round that out stands for
    while (marked != 0) {
        const auto at = static_cast<std::size_t>(std::countr_zero(marked));
        out += at - from;
        if (in[at] != '\n') {
            in += at;
            return false;
        }
        out[0] = '\\';
        out[1] = 'n';
        out += 2;
        from = at + 1;
        std::memcpy(out, in + from, round);
        marked &= marked - 1;
    }
    in += round;
    out += round - from;
    return true;
}

bool RoundFits(const char* in, const char* end, const char* out, const char* outEnd)
{
    return static_cast<std::size_t>(end - in) >= 2 * round && static_cast<std::size_t>(outEnd - out) >= 3 * round;
}

// in and out are held in locals: through the references every store of a
// byte would make the compiler read them again.
void CopyRounds(const char*& inAt, const char* end, char*& outAt, const char* outEnd)
{
    const char* in = inAt;
    char* out = outAt;
    while (RoundFits(in, end, out, outEnd) && FinishRound(in, out, CopyAndMark(in, out))) {
    }
    inAt = in;
    outAt = out;
}

#if defined(__x86_64__) && defined(__GNUC__)
// With AVX2 the blocks are 32 bytes: half the instructions per byte.
using WideBlock = signed char __attribute__((vector_size(32)));

__attribute__((target("avx2"))) std::uint64_t CopyAndMarkWide(const char* in, char* out)
{
    using CharBlock = char __attribute__((vector_size(32)));
    std::uint64_t marked = 0;
    for (std::size_t k = 0; k < round / 32; ++k) {
        WideBlock block;
        std::memcpy(&block, in + 32 * k, 32);
        std::memcpy(out + 32 * k, &block, 32);
        const WideBlock marks = ((block ^ 2) < 0x21) | (block == '\\');  // as Marks does
        const auto bits = static_cast<std::uint32_t>(__builtin_ia32_pmovmskb256(reinterpret_cast<CharBlock>(marks)));
        marked |= std::uint64_t{bits} << (32 * k);
    }
    return marked;
}

__attribute__((target("avx2"))) void CopyRoundsWide(const char*& inAt, const char* end, char*& outAt,
                                                    const char* outEnd)
{
    const char* in = inAt;
    char* out = outAt;
    while (RoundFits(in, end, out, outEnd) && FinishRound(in, out, CopyAndMarkWide(in, out))) {
    }
    inAt = in;
    outAt = out;
}

#endif

// the rest, less than two rounds, byte by byte
void CopyRest(const char*& in, const char* end, char*& out, const char* outEnd)
{
    for (; in < end; ++in) {
        if (IsJsonPlain(*in) && out < outEnd) {
            *out++ = *in;
        } else if (*in == '\n' && outEnd - out >= 2) {
            *out++ = '\\';
            *out++ = 'n';
        } else {
            break;
        }
    }
}

}  // namespace

void CopyJsonPlain(const char*& in, const char* end, char*& out, const char* outEnd)
{
#if defined(__x86_64__) && defined(__GNUC__)
    if (HasAvx2()) {
        CopyRoundsWide(in, end, out, outEnd);
        CopyRest(in, end, out, outEnd);
        return;
    }
#endif
    CopyJsonPlainInNarrowBlocks(in, end, out, outEnd);
}

void CopyJsonPlainInNarrowBlocks(const char*& in, const char* end, char*& out, const char* outEnd)
{
    CopyRounds(in, end, out, outEnd);
    CopyRest(in, end, out, outEnd);
}

}  // namespace lingls
