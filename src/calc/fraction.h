// Fractions of the matrix.  A run computes exactly: numerator and
// denominator are whole numbers of any size, the sign sits in the numerator
// and the denominator stays positive.  Once the user has agreed to go on
// with very large coefficients, the run goes on in doubles instead, with the
// tolerant reduction below.
#pragma once

#include "calc/integer.h"

namespace lingls {

struct Fraction {
    Integer numerator = 0;
    Integer denominator = 1;
};

// Greatest common divisor of two doubles.  Remainders up to 1e-6 count as 0,
// so nearly whole numbers still reduce.  0 when either argument is 0.
double GcdOf(double a, double b);

// Divides numerator and denominator by their greatest common divisor (when
// it is not 0).
void ReduceFraction(Integer& numerator, Integer& denominator);
// The same in doubles; sets value to numerator / denominator in every case.
void ReduceFraction(double& value, double& numerator, double& denominator);

}  // namespace lingls
