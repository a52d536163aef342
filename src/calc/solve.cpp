// The solve driver: protocol heading, the elimination column by column, and
// the solutions or the failure text.
#include <cmath>
#include <string>

#include "calc/calculation.h"
#include "calc/cp1252.h"
#include "calc/number_text.h"

namespace lingls {

void Calculation::EliminateAndReport()
{
    WriteProtocolHeading();
    PrintMatrix();
    if (!abortFlag) RunGaussJordanSteps();
    protocolText += W("\nIn der letzten Spalte stehen die Lösungen.");
    if (abortFlag) {
        ShowFailure();
        system.ReleaseMatrix();
        return;
    }

    host_->SetProtocolText(protocolText);
    WriteSolutions();
    host_->SetSolutionText(solutionText);
    host_->PlaySound(Sound::Information);
    system.ReleaseMatrix();
}

void Calculation::WriteProtocolHeading()
{
    protocolText = W("Lösung mit dem Gauß-Algorithmus:\n");
    protocolText += "\nStelle die Koeffizientenmatrix auf. Reihenfolge der Variablen: ";
    for (char letter : system.VariableLetters()) {
        protocolText += letter;
        protocolText += ", ";
    }
    protocolText += "Konstante.\n";
}

// Column by column: the pivot step, then every other row.  The loops run to
// their end; once the run has stopped they call nothing more.
void Calculation::RunGaussJordanSteps()
{
    const int n = system.EquationCount();
    for (int k = 1; k <= n; ++k) {
        pivotIndex = k;
        rowIndex = k;
        if (!abortFlag) PivotStep(k);
        for (int i = 1; i <= n; ++i) {
            if (i == k) continue;
            rowIndex = i;
            if (!abortFlag) EliminateRow(i, k);
        }
    }
}

void Calculation::WriteSolutions()
{
    const int n = system.EquationCount();
    solutionText.clear();
    solutionValues.clear();
    for (int r = 1; r <= n; ++r) {
        solutionText += SolutionLine(r);
        if (r < n) solutionText += "\n\n";
    }
}

// Fractions while every number of the constant column has at most three
// digits, else decimals rounded to ten places; whole numbers always as such.
std::string Calculation::SolutionLine(int r)
{
    const int n = system.EquationCount();
    std::string line(1, system.VariableLetters()[static_cast<std::size_t>(r - 1)]);
    line += " = ";
    if (system.InDoubles()) {
        const double p = system.RoundedNumerator(r, n + 1);
        const double q = system.RoundedDenominator(r, n + 1);
        const double v = system.Value(r, n + 1);
        // every step has checked that its doubles are finite
        solutionValues.push_back({FixedText(p), FixedText(q)});
        if (q != 1 && columnWidth <= 3)
            line += FixedText(p) + "/" + FixedText(q);
        else if (v == std::floor(v))
            line += FixedText(v);
        else
            line += FixedText(v, 10);
        return line;
    }
    const Integer& p = system.Numerator(r, n + 1);
    const Integer& q = system.Denominator(r, n + 1);
    solutionValues.push_back({DecimalText(p), DecimalText(q)});
    if (q != 1 && columnWidth <= 3)
        line += DecimalText(p) + "/" + DecimalText(q);
    else if (Integer(p % q).is_zero())
        line += DecimalText(Integer(p / q));
    else
        line += FixedText(p, q, 10);
    return line;
}

void Calculation::ShowFailure()
{
    // made once: the field may keep a view of the text it shows
    static const std::string failureText =
        W("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   Das Gleichungssystem kann nicht gelöst werden !");
    host_->SetProtocolText(failureText);
    host_->PlaySound(Sound::Error);
}

}  // namespace lingls
