// Exact fractions held in doubles: the numerator carries the sign, the
// denominator stays positive, and value is recomputed on every reduction.
#pragma once

namespace lingls {

struct Fraction {
    double value = 0.0;
    double numerator = 0.0;
    double denominator = 1.0;
};

// Greatest common divisor of two doubles.  Remainders up to 1e-6 count as 0,
// so nearly whole numbers from decimal input still reduce.  0 when either
// argument is 0.
double GcdOf(double a, double b);

// Divides numerator and denominator by their GcdOf (when it is not 0) and
// sets value to numerator / denominator in every case.
void ReduceFraction(double& value, double& numerator, double& denominator);

}  // namespace lingls
