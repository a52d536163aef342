#include "calc/fraction.h"

#include <cmath>

#include "calc/processor_features.h"

namespace lingls {

namespace {

inline double EuclidInDoubles(double a, double b)
{
    a = std::fabs(a);
    b = std::fabs(b);
    double r;
    do {
        // The remainder is taken exactly this way (not with fmod) so that
        // large, inexact numbers reduce the same way every time.
        r = b - std::floor(b / a) * a;
        b = a;
        a = r;
    } while (r > 0.000001);  // also ends on NaN
    return b;
}

#if (defined(__x86_64__) || defined(__i386__)) && defined(__GNUC__)
// Each step waits for the one before, and x86-64 before SSE4.1 has no
// instruction that rounds a double down: the library's floor is a call.
// With SSE4.1 it is one instruction of the same result.
__attribute__((target("sse4.1"))) double EuclidWithRounding(double a, double b) { return EuclidInDoubles(a, b); }

double Euclid(double a, double b) { return HasSse41() ? EuclidWithRounding(a, b) : EuclidInDoubles(a, b); }
#else
double Euclid(double a, double b) { return EuclidInDoubles(a, b); }
#endif

}  // namespace

double GcdOf(double a, double b)
{
    if (a == 0.0 || b == 0.0) return 0.0;
    return Euclid(a, b);
}

void ReduceFraction(Integer& numerator, Integer& denominator)
{
    // a 0 keeps its denominator: the gcd of 0 counts as 0 here
    if (!numerator.is_zero() && !denominator.is_zero()) DivideOutGcd(numerator, denominator);
}

void ReduceFraction(double& value, double& numerator, double& denominator)
{
    const double g = GcdOf(numerator, denominator);
    if (g != 0.0) {
        numerator /= g;
        denominator /= g;
    }
    value = numerator / denominator;
}

}  // namespace lingls
