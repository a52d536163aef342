// The exact rank of the matrix of fractions, without printing anything and
// without any rounding: the verdict "not solvable" must not depend on how the
// protocol computes.
#pragma once

#include "calc/equation_system.h"

namespace lingls {

// The rank of the matrix made of the columns 1 to `columns` of all rows of
// the system's exact matrix.
int ExactRank(const EquationSystem& system, int columns);

// Whether the coefficient matrix (the columns of the variables) is singular,
// that is the system has no single solution.
bool IsSingular(const EquationSystem& system);

}  // namespace lingls
