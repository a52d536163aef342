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
// The normalisation multiplies only numerators that are not 0 as whole numbers.
bool WholePartIsZero(const Integer& number) { return number.is_zero(); }
bool WholePartIsZero(double number) { return std::trunc(number) == 0; }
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

// Row k times factorNumerator / factorDenominator, entry by entry.
template <class Number>
void MultiplyEntry(Number& numerator, Number& denominator, const Number& factorNumerator,
                   const Number& factorDenominator)
{
    if (!WholePartIsZero(numerator)) numerator *= factorNumerator;
    denominator *= factorDenominator;
    if (numerator == 0) denominator = 1;
}

// a/b plus factor times c/d.
template <class Number>
void AddEntryMultiple(Number& a, Number& b, const Number& c, const Number& d, const Number& factorNumerator,
                      const Number& factorDenominator)
{
    const Number scaledDenominator = d * factorDenominator;
    const Number numerator = a * scaledDenominator + (c * factorNumerator) * b;
    if (numerator == 0) {
        b = 1;
    } else {
        b *= scaledDenominator;
    }
    a = numerator;
}

template <class Number>
void NormaliseEntries(EquationSystem& system, Number* numerators, Number* denominators, int k)
{
    const std::size_t diagonal = system.Index(k, k);
    Number factorNumerator = denominators[diagonal];
    Number factorDenominator = numerators[diagonal];
    if (factorDenominator < 0) {
        factorNumerator = -factorNumerator;
        factorDenominator = -factorDenominator;
    }
    for (int j = 1; j <= system.Columns(); ++j) {
        const std::size_t at = system.Index(k, j);
        MultiplyEntry(numerators[at], denominators[at], factorNumerator, factorDenominator);
        system.ReduceEntry(k, j);
    }
}

template <class Number>
std::string FactorText(const Number& p, const Number& q, const Number& pivot)
{
    const std::string sign = p * pivot > 0 ? "-" : "";
    std::string factor = sign + Text(Magnitude(p));
    if (q != 1) factor += "/" + Text(q);
    return factor;
}

template <class Number>
void AddMultipleEntries(EquationSystem& system, Number* numerators, Number* denominators, int i, int k)
{
    // The factor -p/q, its sign in the numerator.
    const Number p = numerators[system.Index(i, k)];
    const Number q = denominators[system.Index(i, k)];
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
    for (int j = 1; j <= system.Columns(); ++j) {
        const std::size_t at = system.Index(i, j);
        const std::size_t pivotAt = system.Index(k, j);
        AddEntryMultiple(numerators[at], denominators[at], numerators[pivotAt], denominators[pivotAt],
                         factorNumerator, factorDenominator);
    }
    system.RowChanged(i);
}

}  // namespace

void Calculation::NormaliseRow(int k)
{
    if (system.inDoubles)
        NormaliseEntries(system, system.roundedNumerators.data(), system.roundedDenominators.data(), k);
    else
        NormaliseEntries(system, system.numerators.data(), system.denominators.data(), k);
}

void Calculation::AddMultipleOfRow(int i, int k)
{
    if (system.inDoubles)
        AddMultipleEntries(system, system.roundedNumerators.data(), system.roundedDenominators.data(), i, k);
    else
        AddMultipleEntries(system, system.numerators.data(), system.denominators.data(), i, k);
}

bool Calculation::EntryIsZero(int row, int column) const
{
    return system.inDoubles ? system.RoundedNumerator(row, column) == 0 : system.Numerator(row, column).is_zero();
}

void Calculation::PivotStep(int k)
{
    if (EntryIsZero(k, k)) ExchangeWithLowerRow(k);
    // In doubles the exact numbers have already been found regular, so only
    // rounding can have lost this pivot.
    if (EntryIsZero(k, k)) {
        if (system.inDoubles)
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
    const int n = system.equationCount;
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
    const bool alreadyOne = system.inDoubles
                                ? IsOne(system.RoundedNumerator(k, k), system.RoundedDenominator(k, k))
                                : IsOne(system.Numerator(k, k), system.Denominator(k, k));
    if (alreadyOne) {
        protocolText += "\nDas Diagonalelement in Zeile " + Int(k) + " ist bereits 1.\n";
        return;
    }
    const std::string multiplier =
        system.inDoubles ? MultiplierText(system.RoundedNumerator(k, k), system.RoundedDenominator(k, k))
                         : MultiplierText(system.Numerator(k, k), system.Denominator(k, k));
    protocolText += "\nDurch Multiplikation der " + Int(k) + ". Zeile mit " + multiplier +
                    " wird das Diagonalelement zu 1 gemacht.\n";
    NormaliseRow(k);
    if (system.inDoubles) StopIfNotFinite(k);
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
        system.inDoubles
            ? FactorText(system.RoundedNumerator(i, k), system.RoundedDenominator(i, k), system.RoundedNumerator(k, k))
            : FactorText(system.Numerator(i, k), system.Denominator(i, k), system.Numerator(k, k));
    protocolText += "\nZur " + Int(i) + ". Zeile wird das " + factor + " fache der " + Int(k) + ". Zeile addiert.\n";

    AddMultipleOfRow(i, k);
    for (int j = 1; j <= system.Columns(); ++j) system.ReduceEntry(i, j);
    if (system.inDoubles) StopIfNotFinite(i);
    PrintMatrix();
}

}  // namespace lingls
