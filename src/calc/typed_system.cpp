/*
 * Turns the normal-form text back into exact terms and derives matrix rows and readable equations
 * from them. ReadTypedSystem splits the text into lines and each line at its «=», and ReadSide
 * splits a side into terms, whose values come from one reader shared by the whole call. MatrixRow
 * then uses the signed values, EquationText the sign flag and the digits as text.
 */
#include "calc/typed_system.h"

#include "calc/calculation_internal.h"
#include "calc/char_sets.h"
#include "calc/integer.h"
#include "calc/recording_host.h"

namespace lingls {
namespace {

// The terms of one side of a normal-form line: « + 3a + 2z» or « + 4,25 - 5y».
// Each term is read by the run's own term reader, so the value is the one
// the matrix got.
std::vector<TypedTerm> ReadSide(std::string_view side, detail::RunStages& reader, int equation)
{
    std::vector<TypedTerm> terms;
    // Each term must stand as sign, space, body, because the sign is what finds it. In « + 3a +
    // 2z» the first sign is at 1, the body «3a» fills 3 and 4, and the next search starts at 5.
    std::size_t at = side.find_first_of("+-");
    while (at != std::string_view::npos) {
        const std::size_t start = at + 2;
        const std::size_t end = std::min(side.find(' ', start), side.size());
        std::string body(side.substr(start, end - start));
        TypedTerm term;
        term.negative = side[at] == '-';
        const bool variable = !body.empty() && IsLetter(body.back());
        if (variable) term.letter = body.back();
        const std::size_t length = body.size() - (variable ? 1 : 0);
        // leading zeros say nothing (and a pasted run of them would fill the check)
        std::size_t first = 0;
        while (first + 1 < length && body[first] == '0' && IsDigit(body[first + 1])) ++first;
        // «007» becomes «7» and «000» becomes «0», but «0,5» keeps its zero, as no digit follows
        // it. The reader still gets the unshortened body.
        term.number = body.substr(first, length - first);
        Fraction read;
        reader.ReadTerm(std::string(1, side[at]) + " " + body, term.letter != '\0', equation, read);
        term.value = Rational(read.numerator, read.denominator);
        terms.push_back(std::move(term));
        at = side.find_first_of("+-", end);
    }
    return terms;
}

}  // namespace

TypedSystem ReadTypedSystem(std::string_view shownInput, const std::string& letters)
{
    TypedSystem system;
    system.letters = letters;
    RecordingHost host("");
    Calculation run;
    detail::RunStages reader(run, host);
    std::size_t start = 0;
    while (start < shownInput.size()) {
        const std::size_t lf = std::min(shownInput.find('\n', start), shownInput.size());
        const std::string_view line = shownInput.substr(start, lf - start);
        start = lf + 1;
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;  // the empty lines between equations
        // Counts from 1 and only lines with «=», so empty lines do not shift it.
        const int number = static_cast<int>(system.equations.size()) + 1;
        system.equations.push_back(
            {ReadSide(line.substr(0, equals), reader, number), ReadSide(line.substr(equals + 1), reader, number)});
    }
    return system;
}

// Variables gather on the left and constants on the right: 2x + 3 = x + 8 gives 2 - 1 = 1 for x
// and -3 + 8 = 5 in the last place. r counts from 0, and every term's letter must occur in
// letters, since its position there is the column.
std::vector<Rational> TypedSystem::MatrixRow(std::size_t r) const
{
    std::vector<Rational> row(letters.size() + 1);
    const auto add = [&](const std::vector<TypedTerm>& side, int toLeft) {
        for (const TypedTerm& term : side) {
            if (term.letter == '\0')
                row.back() -= toLeft * term.value;
            else
                row[letters.find(term.letter)] += toLeft * term.value;
        }
    };
    add(equations[r].left, 1);
    add(equations[r].right, -1);
    return row;
}

std::string EquationText(const TypedEquation& equation)
{
    const auto side = [](const std::vector<TypedTerm>& terms) {
        std::string text;
        for (std::size_t i = 0; i < terms.size(); ++i) {
            text += i == 0 ? (terms[i].negative ? "-" : "") : (terms[i].negative ? " - " : " + ");
            // A 1 is dropped only before a letter; the constant 1 has to stay, or the term would
            // vanish.
            if (terms[i].letter == '\0' || terms[i].number != "1") text += terms[i].number;
            if (terms[i].letter != '\0') text += terms[i].letter;
        }
        return text;
    };
    return side(equation.left) + " = " + side(equation.right);
}

std::string RationalText(const Rational& value)
{
    std::string text = DecimalText(value.Numerator());
    if (value.Denominator() != 1) text += "/" + DecimalText(value.Denominator());
    return text;
}

}  // namespace lingls
