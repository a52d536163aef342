// What a square system's solutions are, decided in exact arithmetic: none,
// exactly one, or infinitely many, then in parametric form (every free
// variable a parameter, every other variable an affine expression of them).
#pragma once

#include <string>
#include <vector>

#include "calc/run_result.h"
#include "calc/typed_system.h"

namespace lingls {

struct SolutionSet {
    enum class Kind { None, Unique, Infinite } kind = Kind::None;
    std::string letters;                  // the variables, column order
    std::vector<std::string> parameters;  // one name per free variable: «t», or «t1», «t2», ...
    // For each variable: the constant and one coefficient per parameter.
    struct Expression {
        Rational constant;
        std::vector<Rational> coefficients;
    };
    std::vector<Expression> expressions;  // empty for None
};

// matrix: n rows of n coefficients and the constant.
SolutionSet SolveExactly(std::vector<std::vector<Rational>> matrix, const std::string& letters);

// The set of a run that reported "nicht lösbar", from the equations as the
// run read them; false for every other run.
bool SolutionSetOfRun(const RunResult& result, SolutionSet& set);

// «x = 2 - t», «y = t», «z = 1/2 - 3/2·t + s»; the parameter names as given.
std::string ExpressionText(const SolutionSet& set, std::size_t variable,
                           const std::vector<std::string>& parameterNames);

// The German account of the set for the plain output and the web page, in
// UTF-8, lines ending in a line feed.
std::string SolutionSetText(const SolutionSet& set);

}  // namespace lingls
