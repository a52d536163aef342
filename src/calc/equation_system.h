// The parsed system: n equations in n variables, as n rows of n + 1
// fractions (the constant in the last column).  Rows and columns count from 1.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "calc/fraction.h"

namespace lingls {

// The matrix as parallel arrays of n rows by n + 1 columns, so that entry
// (r, c) has the same position in each: exact numerators and denominators,
// and, once the run goes on in doubles, the values, numerators and
// denominators as doubles.  Entries change only through the operations
// below, each of which renews the stamp of every row it changes.
class EquationSystem {
public:
    int EquationCount() const { return equationCount; }
    int VariableCount() const { return variableCount; }
    const std::string& VariableLetters() const { return variableLetters; }  // letter j names column j
    bool InDoubles() const { return inDoubles; }
    int Columns() const { return equationCount + 1; }

    // No equations, no letters and no matrix, as every run begins.
    void Reset();
    // The number of equations; a matrix made for another number is released.
    void SetEquationCount(int n);
    // The letters in alphabetical order; variableCount is their number.
    void SetVariableLetters(std::string letters);

    const Integer& Numerator(int r, int c) const { return numerators[Index(r, c)]; }
    const Integer& Denominator(int r, int c) const { return denominators[Index(r, c)]; }
    double Value(int r, int c) const { return values[Index(r, c)]; }
    double RoundedNumerator(int r, int c) const { return roundedNumerators[Index(r, c)]; }
    double RoundedDenominator(int r, int c) const { return roundedDenominators[Index(r, c)]; }
    Fraction Entry(int r, int c) const { return {Numerator(r, c), Denominator(r, c)}; }

    // Every entry 0/1, for equationCount rows.
    void CreateMatrix();
    void ReleaseMatrix();
    bool HasMatrix() const { return !numerators.empty(); }

    void SetEntry(int r, int c, const Fraction& f);

    // From here on the run works in doubles: each numerator and denominator
    // becomes the nearest double.
    void SwitchToDoubles();
    // Whether value, numerator and denominator of every entry of row r are
    // finite numbers (the doubles overflow beyond 1.8e308).
    bool RowIsFinite(int r) const;

    void ReduceEntry(int r, int c);
    // Rows known to be in lowest terms already are left as they are.
    void ReduceRow(int r);
    void ReduceMatrix();
    void ExchangeRows(int a, int b);

    // The two arithmetic steps of the elimination, on the exact numbers or,
    // in doubles, on the rounded numerators and denominators; the entries
    // are left unreduced, except that the exact product or sum of rows in
    // lowest terms with a factor in lowest terms comes out in lowest terms.
    // Factors are p/q with q > 0, and must not be entries of the rows
    // changed.
    // Row r times p/q: numerators that are 0 as whole numbers stay, and an
    // entry that becomes 0 gets denominator 1.
    void MultiplyRow(int r, const Integer& p, const Integer& q);
    void MultiplyRow(int r, double p, double q);
    // Row i plus p/q times row k.
    void AddMultipleOfRow(int i, int k, const Integer& p, const Integer& q);
    void AddMultipleOfRow(int i, int k, double p, double q);

    // Changes with every change of the row's entries, so that a printout can
    // tell which rows it must format anew.
    std::uint64_t RowStamp(int r) const { return rowStamps_[static_cast<std::size_t>(r - 1)]; }

private:
    std::size_t Index(int r, int c) const
    {
        return static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(Columns()) +
               static_cast<std::size_t>(c - 1);
    }
    void RowChanged(int r) { rowStamps_[static_cast<std::size_t>(r - 1)] = ++lastStamp_; }
    // A change of row r that may leave it out of lowest terms.
    void RowChangedUnreduced(int r)
    {
        RowChanged(r);
        rowsReduced_[static_cast<std::size_t>(r - 1)] = false;
    }
    bool RowReduced(int r) const { return rowsReduced_[static_cast<std::size_t>(r - 1)]; }

    int equationCount = 0;
    int variableCount = 0;
    std::string variableLetters;

    std::vector<Integer> numerators;
    std::vector<Integer> denominators;

    // After "Ja" to the large-coefficient question the exact arrays are
    // converted once, and from then on only these are used.
    bool inDoubles = false;
    std::vector<double> values;
    std::vector<double> roundedNumerators;
    std::vector<double> roundedDenominators;

    std::vector<std::uint64_t> rowStamps_;
    std::uint64_t lastStamp_ = 0;
    // Whether every exact entry of the row is in lowest terms, so that the
    // reduction after a row operation has nothing left to do.
    std::vector<bool> rowsReduced_;
};

}  // namespace lingls
