/*
 * Solves a linear system in exact rationals and words the result in German. SolutionSetOfRun
 * rebuilds the matrix from the input of a run that ended as not solvable, and SolveExactly reduces
 * it and writes each variable as a constant plus multiples of the parameters. SolutionSetText then
 * prints this, one ExpressionText line per variable. Matrix columns follow the order of the
 * letters, with the right-hand side last.
 */
#include "calc/solution_set.h"

#include <utility>

namespace lingls {
namespace {

using Matrix = std::vector<std::vector<Rational>>;

// Brings the matrix into reduced row echelon form and returns the pivot
// column of each pivot row, in order.
std::vector<std::size_t> ReduceRowEchelon(Matrix& m, std::size_t columns)
{
    // Pivots are sought only in the first columns entries of a row; the right-hand side beyond
    // them is carried along by the row operations.
    std::vector<std::size_t> pivots;
    std::size_t row = 0;
    for (std::size_t c = 0; c < columns && row < m.size(); ++c) {
        std::size_t found = row;
        while (found < m.size() && m[found][c] == 0) ++found;
        // Without a pivot the column is passed over and row stays, so the variable of this column
        // becomes free.
        if (found == m.size()) continue;
        std::swap(m[row], m[found]);
        // A copy, since the division turns m[row][c] itself into 1 and the entries after it still
        // need the old value.
        const Rational pivot = m[row][c];
        for (Rational& entry : m[row]) entry /= pivot;
        for (std::size_t other = 0; other < m.size(); ++other) {
            if (other == row || m[other][c] == 0) continue;
            const Rational factor = m[other][c];
            // Starting at c is enough: the pivot row holds only zeros to the left of it. factor is
            // a copy because the first step makes m[other][c] 0.
            for (std::size_t j = c; j < m[other].size(); ++j) m[other][j] -= factor * m[row][j];
        }
        pivots.push_back(c);
        ++row;
    }
    return pivots;
}

// Free variables are named t while there is one and no variable t, else
// t1, t2, ... in the order of the variables.
std::vector<std::string> ParameterNames(std::size_t count, const std::string& letters)
{
    // With no free variable the list comes out empty.
    if (count == 1 && letters.find('t') == std::string::npos) return {"t"};
    std::vector<std::string> names;
    for (std::size_t i = 1; i <= count; ++i) names.push_back("t" + std::to_string(i));
    return names;
}

}  // namespace

SolutionSet SolveExactly(Matrix matrix, const std::string& letters)
{
    const std::size_t n = letters.size();
    SolutionSet set;
    set.letters = letters;
    // From row pivots.size() on, all coefficients are now 0, so only the right-hand side can still
    // be nonzero.
    const std::vector<std::size_t> pivots = ReduceRowEchelon(matrix, n);
    // A row 0 = c with c not 0 contradicts.
    for (std::size_t r = pivots.size(); r < matrix.size(); ++r)
        if (matrix[r][n] != 0) return set;

    std::vector<std::size_t> freeColumns;
    // The pivots ascend, so one pass separates the columns: with n = 4 and pivots 0 and 2, columns
    // 1 and 3 are free.
    for (std::size_t c = 0, p = 0; c < n; ++c) {
        if (p < pivots.size() && pivots[p] == c) ++p;
        else freeColumns.push_back(c);
    }
    set.kind = freeColumns.empty() ? SolutionSet::Kind::Unique : SolutionSet::Kind::Infinite;
    set.parameters = ParameterNames(freeColumns.size(), letters);
    set.expressions.assign(n, {Rational(0), std::vector<Rational>(freeColumns.size())});
    // A free variable is its own parameter: constant 0, coefficient 1.
    for (std::size_t f = 0; f < freeColumns.size(); ++f) set.expressions[freeColumns[f]].coefficients[f] = 1;
    for (std::size_t r = 0; r < pivots.size(); ++r) {
        SolutionSet::Expression& e = set.expressions[pivots[r]];
        e.constant = matrix[r][n];
        // The free columns move to the other side and change sign: the row x + 2y = 3 with y = t
        // gives x = 3 - 2t.
        for (std::size_t f = 0; f < freeColumns.size(); ++f) e.coefficients[f] = -matrix[r][freeColumns[f]];
    }
    return set;
}

bool SolutionSetOfRun(const RunResult& result, SolutionSet& set)
{
    // On false, set is left as it was.
    if (!result.notSolvable) return false;
    const TypedSystem system = ReadTypedSystem(result.input, result.variables);
    Matrix matrix;
    for (std::size_t r = 0; r < system.equations.size(); ++r) matrix.push_back(system.MatrixRow(r));
    set = SolveExactly(std::move(matrix), result.variables);
    return true;
}

std::string ExpressionText(const SolutionSet& set, std::size_t variable, const std::vector<std::string>& names)
{
    const SolutionSet::Expression& e = set.expressions[variable];
    std::string text(1, set.letters[variable]);
    text += " =";
    bool first = true;
    const auto append = [&](const Rational& value, const std::string& name) {
        if (value == 0) return;
        const bool negative = value < 0;
        // The first printed term carries its sign directly, later ones are joined by a spaced
        // sign. Constant 0 and coefficient -1 for t give "x = -t".
        text += first ? (negative ? " -" : " ") : (negative ? " - " : " + ");
        const Rational magnitude = negative ? Rational(-value) : value;
        if (name.empty()) text += RationalText(magnitude);
        else if (magnitude != 1) text += RationalText(magnitude) + "·" + name;
        else text += name;
        first = false;
    };
    append(e.constant, "");
    for (std::size_t f = 0; f < e.coefficients.size(); ++f) append(e.coefficients[f], names[f]);
    // All terms were 0 and skipped, so the right side still needs its 0.
    if (first) text += " 0";
    return text;
}

std::string SolutionSetText(const SolutionSet& set)
{
    switch (set.kind) {
    case SolutionSet::Kind::None:
        return "Das Gleichungssystem hat keine Lösung: seine Gleichungen widersprechen sich.\n";
    case SolutionSet::Kind::Unique: {
        std::string text = "Exakt gerechnet hat das Gleichungssystem genau eine Lösung:\n";
        for (std::size_t v = 0; v < set.letters.size(); ++v) text += ExpressionText(set, v, set.parameters) + "\n";
        return text;
    }
    case SolutionSet::Kind::Infinite: break;
    }
    std::string text = "Das Gleichungssystem hat unendlich viele Lösungen:\n";
    for (std::size_t v = 0; v < set.letters.size(); ++v) text += ExpressionText(set, v, set.parameters) + "\n";
    std::string names;
    // Three names are joined as "t1, t2 und t3".
    for (std::size_t p = 0; p < set.parameters.size(); ++p)
        names += (p == 0 ? "" : p + 1 == set.parameters.size() ? " und " : ", ") + set.parameters[p];
    text += set.parameters.size() == 1 ? "für jede Zahl " + names + ".\n"
                                        : "für alle Zahlen " + names + ".\n";
    return text;
}

}  // namespace lingls
