// The solve driver: protocol heading, the elimination column by column, and
// the solutions or the failure text.
#include <cmath>
#include <string>

#include "calculation.h"
#include "cp1252.h"
#include "number_text.h"

namespace lingls {

void Calculation::EliminateAndReport()
{
    const int n = system.equationCount;

    // 1. Heading.
    protocolText = W("Lösung mit dem Gauß-Algorithmus:\n");
    protocolText += "\nStelle die Koeffizientenmatrix auf. Reihenfolge der Variablen: ";
    for (char letter : system.variableLetters) {
        protocolText += letter;
        protocolText += ", ";
    }
    protocolText += "Konstante.\n";

    // 2.
    PrintMatrix();

    // 3. The Gauss-Jordan steps.
    if (!abortFlag) {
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

    // 4.
    protocolText += W("\nIn der letzten Spalte stehen die Lösungen.");

    // 5.
    if (abortFlag) {
        ShowFailure();
        system.ReleaseMatrix();
        return;
    }

    // 6.
    host_->SetProtocolText(protocolText);

    // 7. Solutions: fractions while every number of the constant column has
    // at most three digits, else decimals; whole numbers always as such.
    solutionText.clear();
    solutionValues.clear();
    for (int r = 1; r <= n; ++r) {
        const char letter = system.variableLetters[static_cast<std::size_t>(r - 1)];
        const double p = system.Numerator(r, n + 1);
        const double q = system.Denominator(r, n + 1);
        const double v = system.Value(r, n + 1);
        solutionValues.push_back({v, p, q});
        solutionText += letter;
        if (q != 1 && columnWidth <= 3)
            solutionText += " = " + FixedText(p) + "/" + FixedText(q);
        else if (v == std::floor(v))
            solutionText += " = " + FixedText(v);
        else
            solutionText += " = " + FixedText(v, 10);
        if (r < n) solutionText += "\n\n";
    }

    // 8.
    host_->SetSolutionText(solutionText);
    host_->PlaySound(Sound::Information);

    // 9.
    system.ReleaseMatrix();
}

void Calculation::ShowFailure()
{
    host_->SetProtocolText(W("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n   Das Gleichungssystem kann nicht gelöst werden !"));
    host_->PlaySound(Sound::Error);
}

}  // namespace lingls
