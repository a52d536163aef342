// The two Gauss-Jordan steps in fraction arithmetic, each describing itself
// in the protocol and printing the matrix again.  The arithmetic is exact;
// after "Ja" to the large-coefficient question it is the same arithmetic in
// doubles.
#include <cmath>
#include <string>

#include "calc/calculation.h"
#include "calc/cp1252.h"
#include "calc/number_text.h"

namespace lingls {
namespace {

namespace mp = boost::multiprecision;

std::string Int(int i) { return std::to_string(i); }

std::string Text(const Integer& number) { return DecimalText(number); }
std::string Text(double number) { return FixedText(number); }
Integer Magnitude(const Integer& number) { return mp::abs(number); }
double Magnitude(double number) { return std::fabs(number); }
bool IsOne(const Integer& p, const Integer& q) { return p == q; }
bool IsOne(double p, double q) { return p / q == 1; }

// The reciprocal q/p as the sentence names it: no "/1", the sign in front.
template <class Number>
std::string MultiplierText(const Number& p, const Number& q)
{
    if (p < 0) {
        std::string text = Text(Number(-q));
        if (p != -1) text += "/" + Text(Number(-p));
        return text;
    }
    std::string text = Text(q);
    if (p != 1) text += "/" + Text(p);
    return text;
}

// Row k times the reciprocal of its diagonal entry p/q, the sign moved into
// the numerator.
template <class Number>
void NormaliseWith(EquationSystem& system, int k, const Number& p, const Number& q)
{
    Number factorNumerator = q;
    Number factorDenominator = p;
    if (factorDenominator < 0) {
        factorNumerator = -factorNumerator;
        factorDenominator = -factorDenominator;
    }
    system.MultiplyRow(k, factorNumerator, factorDenominator);
    system.ReduceRow(k);
}

template <class Number>
std::string FactorText(const Number& p, const Number& q, const Number& pivot)
{
    const std::string sign = p * pivot > 0 ? "-" : "";
    std::string factor = sign + Text(Magnitude(p));
    if (q != 1) factor += "/" + Text(q);
    return factor;
}

// Row i plus -p/q times row k, where p/q is the entry of row i in column k.
template <class Number>
void AddMultipleWith(EquationSystem& system, int i, int k, const Number& p, const Number& q)
{
    // The factor -p/q, its sign in the numerator.
    Number factorNumerator, factorDenominator;
    if (p > 0) {
        factorNumerator = p;
        factorDenominator = -q;
    } else {
        factorNumerator = -p;
        factorDenominator = q;
    }
    if (factorDenominator < 0) {
        factorNumerator = -factorNumerator;
        factorDenominator = -factorDenominator;
    }
    // Row i plus factor times row k, entry by entry.
    system.AddMultipleOfRow(i, k, factorNumerator, factorDenominator);
}

}  // namespace

void Calculation::NormaliseRow(int k)
{
    if (system.InDoubles())
        NormaliseWith(system, k, system.RoundedNumerator(k, k), system.RoundedDenominator(k, k));
    else
        NormaliseWith(system, k, system.Numerator(k, k), system.Denominator(k, k));
}

void Calculation::AddMultipleOfRow(int i, int k)
{
    if (system.InDoubles())
        AddMultipleWith(system, i, k, system.RoundedNumerator(i, k), system.RoundedDenominator(i, k));
    else
        AddMultipleWith(system, i, k, system.Numerator(i, k), system.Denominator(i, k));
}

bool Calculation::EntryIsZero(int row, int column) const
{
    return system.InDoubles() ? system.RoundedNumerator(row, column) == 0 : system.Numerator(row, column).is_zero();
}

void Calculation::PivotStep(int k)
{
    if (EntryIsZero(k, k)) ExchangeWithLowerRow(k);
    // In doubles the exact numbers have already been found regular, so only
    // rounding can have lost this pivot.
    if (EntryIsZero(k, k)) {
        if (system.InDoubles())
            ReportTooLargeForDoubles();
        else
            ReportNotSolvable();
    }
    if (abortFlag) return;

    MakeDiagonalOne(k);
    PrintMatrix();
    protocolText += "\nMit der " + Int(k) + ". Zeile werden alle anderen Zeilen in der " + Int(k) +
                    ". Spalte auf 0 gebracht.\n";
}

// The first lower row that has a non-zero entry in column k; the last row
// (row k itself when k is the last) is taken untested.
void Calculation::ExchangeWithLowerRow(int k)
{
    const int n = system.EquationCount();
    int r = n;
    for (int candidate = k + 1; candidate <= n - 1; ++candidate) {
        if (!EntryIsZero(candidate, k)) {
            r = candidate;
            break;
        }
    }
    protocolText += "\nDa das Diagonalenfeld in der " + Int(k) + ". Zeile 0 ist, tausche die " + Int(k) +
                    ". und die " + Int(r) + ". Zeile.\n";
    system.ExchangeRows(k, r);
    PrintMatrix();
}

void Calculation::MakeDiagonalOne(int k)
{
    const bool alreadyOne = system.InDoubles()
                                ? IsOne(system.RoundedNumerator(k, k), system.RoundedDenominator(k, k))
                                : IsOne(system.Numerator(k, k), system.Denominator(k, k));
    if (alreadyOne) {
        protocolText += "\nDas Diagonalelement in Zeile " + Int(k) + " ist bereits 1.\n";
        return;
    }
    const std::string multiplier =
        system.InDoubles() ? MultiplierText(system.RoundedNumerator(k, k), system.RoundedDenominator(k, k))
                         : MultiplierText(system.Numerator(k, k), system.Denominator(k, k));
    protocolText += "\nDurch Multiplikation der " + Int(k) + ". Zeile mit " + multiplier +
                    " wird das Diagonalelement zu 1 gemacht.\n";
    NormaliseRow(k);
    if (system.InDoubles()) StopIfNotFinite(k);
}

void Calculation::ReportNotSolvable()
{
    abortFlag = true;
    notSolvable = true;
    messageText = W("Das Gleichungssystem ist nicht lösbar.");
    ShowCustomDialog(messageText, DialogMode::Error);
}

// Nothing at all happens when the entry is 0 already.
void Calculation::EliminateRow(int i, int k)
{
    if (EntryIsZero(i, k)) return;

    // The sentence names the factor -p/q.
    const std::string factor =
        system.InDoubles()
            ? FactorText(system.RoundedNumerator(i, k), system.RoundedDenominator(i, k), system.RoundedNumerator(k, k))
            : FactorText(system.Numerator(i, k), system.Denominator(i, k), system.Numerator(k, k));
    protocolText += "\nZur " + Int(i) + ". Zeile wird das " + factor + " fache der " + Int(k) + ". Zeile addiert.\n";

    AddMultipleOfRow(i, k);
    system.ReduceRow(i);
    if (system.InDoubles()) StopIfNotFinite(i);
    PrintMatrix();
}

}  // namespace lingls
