// The check by substitution ("Probe"): each typed equation with the
// solutions put in, both sides evaluated exactly.
#pragma once

#include <string>
#include <vector>

#include "calc/run_result.h"
#include "calc/typed_system.h"

namespace lingls {

struct CheckLine {
    Rational left, right;  // the two sides at the solution
    bool holds = false;    // left == right
    // The pieces of the text, UTF-8: «2·1 + 3·2», «8», «8», «8», and the
    // verdict « ✓», « ✗» or, after "Ja", «, Abweichung 2.3e-12».
    std::string leftTerms, leftValue, rightTerms, rightValue, verdict;
    std::string text;  // «1. Gleichung: 2·1 + 3·2 = 8 und 8 = 8 ✓»
};

// The exact values of a solved run: the solution fractions, or after "Ja"
// the doubles the protocol printed, taken at their exact binary value.
std::vector<Rational> SolutionRationals(const RunResult& result);

// exact: the run computed exactly.  After "Ja" the values are the doubles
// shown, and each line says how far its two sides are apart.
std::vector<CheckLine> CheckSolution(const TypedSystem& system, const std::vector<Rational>& values, bool exact);

// The check for a solved run (empty for any other).
std::vector<CheckLine> CheckOfRun(const RunResult& result);

}  // namespace lingls
