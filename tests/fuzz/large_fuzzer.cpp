// Fuzz target: systems of very large numbers, built from a few bytes.  The
// text fuzzer rarely types a 300-digit number and never 26 equations of them,
// yet that is where the run goes on in doubles after "Ja".  The first bytes
// choose the size, the shape (random, a row a multiple or a combination of
// others, a column a multiple of another, a row one off a multiple) and the
// kind and length of the numbers; a generator seeded by the input draws the
// digits once the bytes run out (the seed corpus names the first bytes:
// equations - 2, shape, longest number - 1 in two bytes).  Every run answered "Ja" must give the exact
// verdict: "nicht lösbar" exactly when the system is singular, otherwise the
// solutions without nan or inf, or the message that the doubles could not
// compute them.  "Nein" must never leave a run solved.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "calc/fraction.h"
#include "calc/run_result.h"
#include "run_texts.h"

namespace {

namespace mp = boost::multiprecision;
using lingls::DialogAnswer;
using lingls::DialogMode;
using lingls::Fraction;
using lingls::Integer;

using fuzz_texts::failureText;
using fuzz_texts::notSolvable;
using fuzz_texts::question;
using fuzz_texts::tooLarge;

// The input's bytes, then bytes of a generator seeded by the input.
class Bytes {
public:
    Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size), random_(Seed(data, size)) {}
    unsigned Next() { return at_ < size_ ? data_[at_++] : static_cast<unsigned>(random_() & 0xFF); }
    // two bytes for a bound beyond one byte's reach
    unsigned Below(unsigned bound) { return (bound > 256 ? Next() << 8 | Next() : Next()) % bound; }
    unsigned Digit() { return static_cast<unsigned>(random_() % 10); }

private:
    static std::uint64_t Seed(const std::uint8_t* data, std::size_t size)
    {
        std::uint64_t seed = 1469598103934665603u;
        for (std::size_t i = 0; i < size; ++i) seed = (seed ^ data[i]) * 1099511628211u;
        return seed;
    }
    const std::uint8_t* data_;
    std::size_t size_, at_ = 0;
    std::mt19937_64 random_;
};

struct Number {
    Fraction value;
    std::string text;  // the magnitude as typed
};

// A whole number of the given length: random digits, all nines, or a power
// of ten plus a little, the kinds that doubles round or cancel.
Integer WholeNumber(Bytes& bytes, unsigned length)
{
    const unsigned pattern = bytes.Below(4);
    Integer number = 0;
    for (unsigned i = 0; i < length; ++i) {
        const unsigned digit = pattern == 0 ? bytes.Digit() : pattern == 1 ? 9 : i == 0 ? 1 : i + 2 < length ? 0 : bytes.Digit();
        number = number * 10 + digit;
    }
    return number == 0 ? Integer(1) : number;
}

// Magnitudes up to 300 digits, mostly past the 25 of the question: whole
// numbers, fractions «p/q» and decimals «i,f».
Number RandomNumber(Bytes& bytes, unsigned longest)
{
    const unsigned length = 1 + bytes.Below(longest);
    Number n;
    switch (bytes.Below(4)) {
    case 0: {
        const Integer q = WholeNumber(bytes, 1 + bytes.Below(longest));
        n.value = {WholeNumber(bytes, length), q};
        n.text = lingls::DecimalText(n.value.numerator) + "/" + lingls::DecimalText(q);
        break;
    }
    case 1: {
        const unsigned places = 1 + bytes.Below(40);
        const Integer digits = WholeNumber(bytes, length);
        n.value = {digits, mp::pow(Integer(10), places)};
        std::string text = lingls::DecimalText(digits);
        if (text.size() <= places) text.insert(0, places + 1 - text.size(), '0');
        text.insert(text.size() - places, 1, ',');
        n.text = text;
        break;
    }
    default:
        n.value = {WholeNumber(bytes, length), 1};
        n.text = lingls::DecimalText(n.value.numerator);
    }
    lingls::ReduceFraction(n.value.numerator, n.value.denominator);
    return n;
}

Number Scaled(const Number& n, int factor)
{
    Number scaled{{n.value.numerator * factor, n.value.denominator}, {}};
    lingls::ReduceFraction(scaled.value.numerator, scaled.value.denominator);
    scaled.text = lingls::DecimalText(mp::abs(scaled.value.numerator));
    if (scaled.value.denominator != 1) scaled.text += "/" + lingls::DecimalText(scaled.value.denominator);
    return scaled;
}

Number Sum(const Number& a, const Number& b)
{
    Number sum{{a.value.numerator * b.value.denominator + b.value.numerator * a.value.denominator,
                a.value.denominator * b.value.denominator},
               {}};
    lingls::ReduceFraction(sum.value.numerator, sum.value.denominator);
    return Scaled(sum, 1);
}

struct System {
    int n = 0;
    std::vector<std::vector<Number>> rows;  // n rows of n + 1 numbers, signed values
    bool singularByShape = false;
};

System MakeSystem(Bytes& bytes)
{
    System s;
    s.n = 2 + static_cast<int>(bytes.Below(25));
    const unsigned shape = bytes.Below(6);
    // a combination of two rows multiplies their denominators: it must stay
    // within the 309 digits that the run reads
    const unsigned longest = 1 + bytes.Below(shape == 2 ? 150 : 300);
    const auto size = static_cast<std::size_t>(s.n);
    s.rows.assign(size, std::vector<Number>(size + 1));
    for (auto& row : s.rows)
        for (auto& entry : row) {
            entry = bytes.Below(8) == 0 ? Number{{0, 1}, "0"} : RandomNumber(bytes, longest);
            if (bytes.Below(2) == 0) entry.value.numerator = -entry.value.numerator;
        }
    const std::size_t i = bytes.Below(static_cast<unsigned>(s.n)), j = (i + 1) % size;
    const int a = 1 + static_cast<int>(bytes.Below(9)), b = 1 + static_cast<int>(bytes.Below(9));
    switch (shape) {
    case 1:  // row j is a times row i
        for (std::size_t c = 0; c < size; ++c) s.rows[j][c] = Scaled(s.rows[i][c], a);
        s.singularByShape = true;
        break;
    case 2:  // row j is a times row i plus b times row k
        if (s.n >= 3) {
            const std::size_t k = (i + 2) % size;
            for (std::size_t c = 0; c < size; ++c)
                s.rows[j][c] = Sum(Scaled(s.rows[i][c], a), Scaled(s.rows[k][c], b));
            s.singularByShape = true;
        }
        break;
    case 3:  // column j is a times column i
        for (auto& row : s.rows) row[j] = Scaled(row[i], -a);
        s.singularByShape = true;
        break;
    case 4:  // one off a row multiple: regular or not, doubles cannot tell
        for (std::size_t c = 0; c < size; ++c) s.rows[j][c] = Scaled(s.rows[i][c], a);
        {
            Number& entry = s.rows[j][bytes.Below(static_cast<unsigned>(s.n))];
            entry = Sum(entry, Number{{1, 1}, "1"});
        }
        break;
    default: break;
    }
    // every variable and every equation must have a term, or the system
    // is refused before it is solved
    for (std::size_t c = 0; c < size; ++c) {
        bool used = false;
        for (const auto& row : s.rows) used = used || !row[c].value.numerator.is_zero();
        if (!used) s.rows[c][c] = Number{{1, 1}, "1"}, s.singularByShape = false;
    }
    for (std::size_t r = 0; r < size; ++r) {
        bool used = false;
        for (std::size_t c = 0; c < size; ++c) used = used || !s.rows[r][c].value.numerator.is_zero();
        if (!used) s.rows[r][r] = Number{{1, 1}, "1"}, s.singularByShape = false;
    }
    return s;
}

std::string Text(const System& s)
{
    std::string text;
    for (const auto& row : s.rows) {
        std::string line;
        for (int c = 0; c <= s.n; ++c) {
            const Number& entry = row[static_cast<std::size_t>(c)];
            if (c < s.n && entry.value.numerator.is_zero()) continue;
            const bool negative = entry.value.numerator.sign() < 0;
            if (c == s.n) line += " = ";
            else if (!line.empty()) line += negative ? " - " : " + ";
            if ((line.empty() || c == s.n) && negative) line += "-";
            line += entry.text;
            if (c < s.n) line += static_cast<char>('a' + c);
        }
        text += line + "\n";
    }
    return text;
}

// Bareiss on the rows scaled to whole numbers, where that is cheap;
// otherwise only what the shape promises is known.
enum class Verdict { Singular, Regular, Unknown };

Verdict ExactVerdict(const System& s, unsigned longestDigits)
{
    if (s.singularByShape) return Verdict::Singular;
    if (static_cast<unsigned>(s.n) * longestDigits > 400) return Verdict::Unknown;
    const auto size = static_cast<std::size_t>(s.n);
    std::vector<std::vector<Integer>> m(size, std::vector<Integer>(size));
    for (std::size_t r = 0; r < size; ++r) {
        Integer multiple = 1;
        for (std::size_t c = 0; c < size; ++c) multiple = mp::lcm(multiple, s.rows[r][c].value.denominator);
        for (std::size_t c = 0; c < size; ++c)
            m[r][c] = s.rows[r][c].value.numerator * (multiple / s.rows[r][c].value.denominator);
    }
    Integer previous = 1;
    for (std::size_t k = 0; k < size; ++k) {
        std::size_t pivot = k;
        while (pivot < size && m[pivot][k].is_zero()) ++pivot;
        if (pivot == size) return Verdict::Singular;
        std::swap(m[pivot], m[k]);
        for (std::size_t r = k + 1; r < size; ++r) {
            for (std::size_t c = k + 1; c < size; ++c) m[r][c] = (m[k][k] * m[r][c] - m[r][k] * m[k][c]) / previous;
            m[r][k] = 0;
        }
        previous = m[k][k];
    }
    return Verdict::Regular;
}

[[noreturn]] void Fail(const char* what, const std::string& text, const lingls::RunResult& r)
{
    std::string messages;
    for (const auto& dialog : r.dialogs) messages += dialog.text + "\n";
    std::fprintf(stderr, "invariant broken: %s\nsystem:\n%.3000s\nmessages:\n%s", what, text.c_str(), messages.c_str());
    std::abort();
}

bool HasNanOrInf(const std::string& text)
{
    return text.find("nan") != std::string::npos || text.find("inf") != std::string::npos;
}

bool IsWholeNumberText(const std::string& text)
{
    const std::size_t digits = text[0] == '-' ? 1 : 0;
    return text.size() > digits && text.find_first_not_of("0123456789", digits) == std::string::npos;
}

void CheckJa(const std::string& text, Verdict verdict, const lingls::RunResult& r)
{
    const auto check = [&](bool condition, const char* what) {
        if (!condition) Fail(what, text, r);
    };
    std::vector<std::string> errors;
    for (std::size_t i = 0; i < r.dialogs.size(); ++i) {
        if (r.dialogs[i].mode == DialogMode::Question) {
            check(i == 0 && r.dialogs[i].text == question, "the question comes first and once");
        } else {
            errors.push_back(r.dialogs[i].text);
        }
    }
    check(errors.size() <= 1, "at most one error");
    check(errors.empty() || errors[0] == notSolvable || errors[0] == tooLarge, "no other error than the verdict");
    check(r.solved == errors.empty(), "solved exactly when there is no error");
    if (verdict == Verdict::Singular) check(!errors.empty() && errors[0] == notSolvable, "singular: nicht lösbar");
    if (verdict == Verdict::Regular) check(errors.empty() || errors[0] != notSolvable, "regular: never nicht lösbar");
    if (r.solved) {
        check(!HasNanOrInf(r.protocol) && !HasNanOrInf(r.solutions), "no nan or inf in a solved run");
        for (const auto& value : r.values)
            check(IsWholeNumberText(value.numerator) && IsWholeNumberText(value.denominator), "values are numbers");
    } else {
        check(r.protocol == failureText && r.solutions.empty(), "a failed run shows the failure text");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, size);
    const System system = MakeSystem(bytes);
    unsigned longestDigits = 0;
    for (const auto& row : system.rows)
        for (const auto& entry : row) longestDigits = std::max(longestDigits, static_cast<unsigned>(entry.text.size()));
    const std::string text = Text(system);
    const Verdict verdict = ExactVerdict(system, longestDigits);

    lingls::RunOptions ja;
    ja.questionAnswer = DialogAnswer::Yes;
    const lingls::RunResult r = lingls::SolveText(text, ja);
    CheckJa(text, verdict, r);

    const bool asked = !r.dialogs.empty() && r.dialogs[0].mode == DialogMode::Question;
    if (asked) {
        lingls::RunOptions nein;
        nein.questionAnswer = DialogAnswer::No;
        const lingls::RunResult no = lingls::SolveText(text, nein);
        if (no.solved || no.dialogs.size() != 1) Fail("Nein stops the run after the question", text, no);
    }
    return 0;
}
