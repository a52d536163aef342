// The two Gauss-Jordan steps in exact fraction arithmetic, each describing
// itself in the protocol and printing the matrix again.
#include <cmath>
#include <string>

#include "calculation.h"
#include "cp1252.h"
#include "number_text.h"

namespace lingls {
namespace {

std::string Int(int i) { return std::to_string(i); }

}  // namespace

void Calculation::PivotStep(int k)
{
    const int n = system.equationCount;

    // 1. A zero on the diagonal: exchange with the first lower row that has
    // a non-zero entry in this column; the last row (row k itself when k is
    // the last) is taken untested.
    if (system.Numerator(k, k) == 0) {
        int r = n;
        for (int candidate = k + 1; candidate <= n - 1; ++candidate) {
            if (system.Numerator(candidate, k) != 0) {
                r = candidate;
                break;
            }
        }
        protocolText += "\nDa das Diagonalenfeld in der " + Int(k) + ". Zeile 0 ist, tausche die " + Int(k) +
                        ". und die " + Int(r) + ". Zeile.\n";
        system.ExchangeRows(k, r);
        PrintMatrix();
    }

    // 2. Not solvable.
    if (system.Numerator(k, k) == 0) {
        abortFlag = true;
        messageText = W("Das Gleichungssystem ist nicht lösbar.");
        ShowCustomDialog(messageText, &abortFlag);
    }

    // 3.
    if (abortFlag) return;

    // 4. Make the diagonal entry 1.
    const double p = system.Numerator(k, k);
    const double q = system.Denominator(k, k);
    if (p / q == 1) {
        protocolText += "\nDas Diagonalelement in Zeile " + Int(k) + " ist bereits 1.\n";
    } else {
        std::string multiplier;
        if (p < 0) {
            multiplier = FixedText(-q);
            if (p != -1) multiplier += "/" + FixedText(-p);
        } else {
            multiplier = FixedText(q);
            if (p != 1) multiplier += "/" + FixedText(p);
        }
        protocolText += "\nDurch Multiplikation der " + Int(k) + ". Zeile mit " + multiplier +
                        " wird das Diagonalelement zu 1 gemacht.\n";

        double factorNumerator = q;
        double factorDenominator = p;
        if (factorDenominator < 0) {
            factorNumerator = -factorNumerator;
            factorDenominator = -factorDenominator;
        }
        for (int j = 1; j <= system.Columns(); ++j) {
            double& numerator = system.Numerator(k, j);
            double& denominator = system.Denominator(k, j);
            if (std::trunc(numerator) != 0) numerator *= factorNumerator;
            denominator *= factorDenominator;
            if (numerator == 0) denominator = 1;
            system.ReduceEntry(k, j);
        }
    }

    // 5.
    PrintMatrix();

    // 6.
    protocolText += "\nMit der " + Int(k) + ". Zeile werden alle anderen Zeilen in der " + Int(k) +
                    ". Spalte auf 0 gebracht.\n";
}

void Calculation::EliminateRow(int i, int k)
{
    // 1.
    const double p = system.Numerator(i, k);
    const double q = system.Denominator(i, k);
    if (p == 0) return;

    // 2. and 3. The sentence names the factor -p/q.
    const std::string sign = p * system.Numerator(k, k) > 0 ? "-" : "";
    std::string factor = sign + FixedText(std::fabs(p));
    if (q != 1) factor += "/" + FixedText(q);
    protocolText += "\nZur " + Int(i) + ". Zeile wird das " + factor + " fache der " + Int(k) + ". Zeile addiert.\n";

    // 4.
    double factorNumerator, factorDenominator;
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

    // 5. Row i plus factor times row k, entry by entry.
    for (int j = 1; j <= system.Columns(); ++j) {
        const double a = system.Numerator(i, j);
        const double b = system.Denominator(i, j);
        const double c = system.Numerator(k, j);
        const double d = system.Denominator(k, j);
        const double numerator = a * (d * factorDenominator) + (c * factorNumerator) * b;
        system.Numerator(i, j) = numerator;
        system.Denominator(i, j) = numerator == 0 ? 1 : b * (d * factorDenominator);
    }

    // 6.
    for (int j = 1; j <= system.Columns(); ++j) system.ReduceEntry(i, j);

    // 7.
    PrintMatrix();
}

}  // namespace lingls
