#include "calc/fraction.h"

#include <cmath>

namespace lingls {

double GcdOf(double a, double b)
{
    if (a == 0.0 || b == 0.0) return 0.0;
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
