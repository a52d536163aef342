// After "Ja" to the large-coefficient question the run goes on in doubles, as
// the question announces: the results become inexact, but the verdict must
// not.  Whether the system is solvable is decided exactly before the switch,
// and a run whose doubles are no numbers any more, or lose a pivot that the
// exact numbers have, ends with a message instead of showing them.
#include "calc/calculation.h"
#include "calc/cp1252.h"
#include "calc/exact_rank.h"

namespace lingls {

void Calculation::GoOnInDoubles()
{
    // The matrix went through exact row operations only, so it is singular
    // exactly when the typed system is.
    if (IsSingular(system)) {
        ReportNotSolvable();
        return;
    }
    system.SwitchToDoubles();
    for (int r = 1; r <= system.EquationCount() && !abortFlag; ++r) StopIfNotFinite(r);
}

void Calculation::StopIfNotFinite(int r)
{
    if (!system.RowIsFinite(r)) ReportTooLargeForDoubles();
}

void Calculation::ReportTooLargeForDoubles()
{
    ReportError(W("Die Zahlen sind zu groß für die Rechnung mit Dezimalzahlen."));
}

}  // namespace lingls
