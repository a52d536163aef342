/*
 * Asks cpuid once, on the first query, and answers both queries from the kept result; without an
 * x86 GNU-style compiler both are false.
 */
#include "calc/processor_features.h"

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
#include <cpuid.h>
#define LINGLS_ASKS_CPUID 1
#endif

namespace lingls {

#ifdef LINGLS_ASKS_CPUID

namespace {

struct Features {
    bool sse41 = false;
    bool avx2 = false;
};

Features Ask()
{
    Features features;
    unsigned a, b, c, d;
    if (!__get_cpuid(1, &a, &b, &c, &d)) return features;
    features.sse41 = (c & bit_SSE4_1) != 0;
    // xgetbv is an invalid instruction until the system enables OSXSAVE, so this test must precede
    // it.
    if (!(c & bit_OSXSAVE) || !(c & bit_AVX)) return features;
    unsigned low, high;
    asm("xgetbv" : "=a"(low), "=d"(high) : "c"(0));
    // Both bits must be set: 3 & 6 is 2, which leaves avx2 false.
    if ((low & 6) != 6) return features;  // XCR0: the 16- and 32-byte registers saved
    // Without leaf 7 the call returns 0 and b stays unread.
    features.avx2 = __get_cpuid_count(7, 0, &a, &b, &c, &d) && (b & bit_AVX2) != 0;
    return features;
}

const Features& Asked()
{
    static const Features features = Ask();
    return features;
}

}  // namespace

bool HasSse41() { return Asked().sse41; }
bool HasAvx2() { return Asked().avx2; }

#else

bool HasSse41() { return false; }
bool HasAvx2() { return false; }

#endif

}  // namespace lingls
