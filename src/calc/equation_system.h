// The parsed system: n equations in n variables, as n rows of n + 1
// fractions (the constant in the last column).  Rows and columns count from 1.
#pragma once

#include <string>
#include <vector>

#include "fraction.h"

namespace lingls {

struct EquationSystem {
    int equationCount = 0;
    int variableCount = 0;
    std::string variableLetters;  // alphabetical; letter j names column j

    // The matrix as three parallel arrays of n rows by n + 1 columns.
    std::vector<double> values;
    std::vector<double> numerators;
    std::vector<double> denominators;

    int Columns() const { return equationCount + 1; }
    std::size_t Index(int r, int c) const
    {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns()) +
               static_cast<std::size_t>(c - 1);
    }

    double& Value(int r, int c) { return values[Index(r, c)]; }
    double& Numerator(int r, int c) { return numerators[Index(r, c)]; }
    double& Denominator(int r, int c) { return denominators[Index(r, c)]; }
    double Value(int r, int c) const { return values[Index(r, c)]; }
    double Numerator(int r, int c) const { return numerators[Index(r, c)]; }
    double Denominator(int r, int c) const { return denominators[Index(r, c)]; }

    Fraction Entry(int r, int c) const { return {Value(r, c), Numerator(r, c), Denominator(r, c)}; }
    void SetEntry(int r, int c, const Fraction& f)
    {
        Value(r, c) = f.value;
        Numerator(r, c) = f.numerator;
        Denominator(r, c) = f.denominator;
    }

    // Every entry 0/1 with value 0, for equationCount rows.
    void CreateMatrix();
    void ReleaseMatrix();
    bool HasMatrix() const { return !values.empty(); }

    void ReduceEntry(int r, int c);
    void ReduceMatrix();
    void ExchangeRows(int a, int b);
};

}  // namespace lingls
