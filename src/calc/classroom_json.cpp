/*
 * Builds a piece of JSON by joining strings, choosing its content by how the run ended. A solved
 * run is put through the substitution check; any other is asked for its solution set, and if there
 * is none the result is empty. Both pieces start with a comma, so the object that takes them must
 * already hold a key.
 */
#include "calc/classroom_json.h"

#include "calc/check.h"
#include "calc/integer.h"
#include "calc/solution_set.h"

namespace lingls {
namespace {

// The texts here are the program's own (UTF-8, no quotes or backslashes);
// only their line feeds need escaping.
std::string JsonString(const std::string& utf8)
{
    // Control characters other than the line feed pass through unchanged. JSON allows none of them
    // in a string, so the texts must not contain any.
    std::string text = "\"";
    for (char c : utf8) {
        if (c == '\n') text += "\\n";
        else if (c == '"' || c == '\\') text += std::string("\\") + c;
        else text += c;
    }
    return text + "\"";
}

// Both parts are written as bare integers of any length, so a reader that keeps numbers as doubles
// may lose digits. A half gives {"numerator": 1, "denominator": 2}.
std::string FractionJson(const Rational& value)
{
    return "{\"numerator\": " + DecimalText(value.Numerator()) + ", \"denominator\": " +
           DecimalText(value.Denominator()) + "}";
}

std::string CheckJson(const std::vector<CheckLine>& lines)
{
    std::string text = ",\n \"check\": [";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        text += i == 0 ? "\n  " : ",\n  ";
        // Equations count from 1, as in the check's own text, so lines must stay in typed order.
        text += "{\"equation\": " + std::to_string(i + 1) + ", \"left\": " + FractionJson(lines[i].left) +
                ", \"right\": " + FractionJson(lines[i].right) +
                ", \"holds\": " + (lines[i].holds ? "true" : "false") + ", \"text\": " + JsonString(lines[i].text) +
                "}";
    }
    return text + "]";
}

const char* KindName(SolutionSet::Kind kind)
{
    switch (kind) {
    case SolutionSet::Kind::None: return "none";
    case SolutionSet::Kind::Unique: return "unique";
    // Leaves the switch for the return below, so every path returns a name.
    case SolutionSet::Kind::Infinite: break;
    }
    return "infinite";
}

std::string ExpressionJson(const SolutionSet& set, std::size_t v)
{
    const SolutionSet::Expression& e = set.expressions[v];
    std::string text = "{\"variable\": \"" + std::string(1, set.letters[v]) + "\", \"constant\": " +
                       FractionJson(e.constant) + ", \"coefficients\": [";
    for (std::size_t f = 0; f < e.coefficients.size(); ++f)
        text += (f == 0 ? "" : ", ") + FractionJson(e.coefficients[f]);
    return text + "], \"text\": " + JsonString(ExpressionText(set, v, set.parameters)) + "}";
}

std::string SolutionSetJson(const SolutionSet& set)
{
    std::string text = ",\n \"solution_set\": {\"kind\": \"" + std::string(KindName(set.kind)) + "\", \"parameters\": [";
    for (std::size_t p = 0; p < set.parameters.size(); ++p) text += (p == 0 ? "" : ", ") + JsonString(set.parameters[p]);
    text += "],\n  \"expressions\": [";
    // Without expressions the array closes at once as [], and the key is still there.
    for (std::size_t v = 0; v < set.expressions.size(); ++v)
        text += (v == 0 ? "\n   " : ",\n   ") + ExpressionJson(set, v);
    return text + "],\n  \"text\": " + JsonString(SolutionSetText(set)) + "}";
}

}  // namespace

std::string ClassroomJsonKeys(const RunResult& result)
{
    if (result.solved) return CheckJson(CheckOfRun(result));
    SolutionSet set;
    if (SolutionSetOfRun(result, set)) return SolutionSetJson(set);
    return {};
}

}  // namespace lingls
