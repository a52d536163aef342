// The equations as the run read them, side by side and term by term, in
// exact rational numbers: what the check by substitution, the solution set
// and the LaTeX document start from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calc/rational.h"

namespace lingls {

struct TypedTerm {
    bool negative = false;
    std::string number;  // as it stands in the equations field: «1/2», «4,25», «3»
    Rational value;      // signed
    char letter = '\0';  // the variable, or '\0' for the constant
};

struct TypedEquation {
    std::vector<TypedTerm> left, right;
};

struct TypedSystem {
    std::string letters;  // alphabetical; the column order
    std::vector<TypedEquation> equations;

    // Row r of the coefficient matrix (every term brought to its side), n
    // coefficients and the constant.
    std::vector<Rational> MatrixRow(std::size_t r) const;
};

// shownInput is the equations field after a run that read every equation
// (the normal form, one equation per line with empty lines between them).
TypedSystem ReadTypedSystem(std::string_view shownInput, const std::string& letters);

// The equation as a pupil writes it: «y = 1/2x + 6», no coefficient 1.
std::string EquationText(const TypedEquation& equation);

// A fraction or whole number as the protocol writes it: «-3/2», «8».
std::string RationalText(const Rational& value);

}  // namespace lingls
