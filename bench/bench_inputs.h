// Inputs of the benchmarks, made from fixed seeds so that every machine
// measures the same texts: random systems of n equations and long pasted
// texts.  Everything here is ASCII, so the texts are valid as UTF-8 and as
// Windows-1252 alike.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace lingls::bench {

// SplitMix64: small, fast and the same on every platform (the standard
// distributions are not).
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}

    std::uint64_t Next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }

    // A whole number from low to high, both included.
    int Between(int low, int high)
    {
        return low + static_cast<int>(Next() % static_cast<std::uint64_t>(high - low + 1));
    }

private:
    std::uint64_t state_;
};

// Gaussian elimination with partial pivoting in doubles: for matrices of
// small whole numbers a pivot this close to 0 means a singular matrix.
inline bool IsNonsingular(std::vector<std::vector<double>> m)
{
    const std::size_t n = m.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t pivot = k;
        for (std::size_t r = k + 1; r < n; ++r)
            if (std::fabs(m[r][k]) > std::fabs(m[pivot][k])) pivot = r;
        if (std::fabs(m[pivot][k]) < 1e-9) return false;
        std::swap(m[k], m[pivot]);
        for (std::size_t r = k + 1; r < n; ++r) {
            const double f = m[r][k] / m[k][k];
            for (std::size_t c = k; c < n; ++c) m[r][c] -= f * m[k][c];
        }
    }
    return true;
}

// n equations (2 to 26) in the letters a, b, c, ... with whole coefficients
// from -9 to 9 and constants from -99 to 99, one equation a line:
//   «3a - 7b + c - 9d = 41»
// A zero coefficient leaves its term out.  Drawn again until the matrix is
// nonsingular and every row and column holds a non-zero coefficient.
inline std::string RandomSystemText(int n, std::uint64_t seed = 2024)
{
    Random random(seed + static_cast<std::uint64_t>(n));
    const auto size = static_cast<std::size_t>(n);
    std::vector<std::vector<double>> matrix(size, std::vector<double>(size));
    for (;;) {
        for (auto& row : matrix)
            for (double& x : row) x = random.Between(-9, 9);
        bool full = true;
        for (std::size_t i = 0; i < size; ++i) {
            bool rowUsed = false, columnUsed = false;
            for (std::size_t j = 0; j < size; ++j) {
                rowUsed = rowUsed || matrix[i][j] != 0;
                columnUsed = columnUsed || matrix[j][i] != 0;
            }
            full = full && rowUsed && columnUsed;
        }
        if (full && IsNonsingular(matrix)) break;
    }
    std::string text;
    for (const auto& row : matrix) {
        bool first = true;
        for (std::size_t j = 0; j < size; ++j) {
            const int x = static_cast<int>(row[j]);
            if (x == 0) continue;
            if (x < 0)
                text += first ? "-" : " - ";
            else if (!first)
                text += " + ";
            if (x != 1 && x != -1) text += std::to_string(x < 0 ? -x : x);
            text += static_cast<char>('a' + j);
            first = false;
        }
        text += " = " + std::to_string(random.Between(-99, 99)) + "\n";
    }
    return text;
}

// A number as typed: whole «12», decimal «4,25» or «0.5», or fraction «3/2».
inline std::string NumberText(Random& random)
{
    switch (random.Between(0, 3)) {
    case 0: return std::to_string(random.Between(1, 99)) + (random.Between(0, 1) ? "," : ".") +
                   std::to_string(random.Between(1, 99));
    case 1: return std::to_string(random.Between(1, 19)) + "/" + std::to_string(random.Between(2, 9));
    default: return std::to_string(random.Between(1, 99));
    }
}

// Equations as people type them, with 2 to 6 different letters each, terms on
// both sides, decimal commas and points, fractions, implicit coefficients and
// now and then an empty line, until the text has at least bytes characters:
//   «3a + 2z = 4,25 - 5y», «- u + 1/2w = 12», «6z - 85.5 = - x»
// With more equations than the 26 letters it ends in «Mehr Gleichungen als
// Variablen.».
inline std::string EquationLinesText(std::size_t bytes, std::uint64_t seed = 7)
{
    Random random(seed);
    std::string text;
    text.reserve(bytes + 100);
    std::vector<std::string> left, right;
    const auto append = [&text](const std::vector<std::string>& side) {
        for (std::size_t t = 0; t < side.size(); ++t) {
            const bool negative = side[t][0] == '-';
            const std::string body = negative ? side[t].substr(1) : side[t];
            if (t == 0)
                text += negative ? "- " + body : body;
            else
                text += (negative ? " - " : " + ") + body;
        }
    };
    while (text.size() < bytes) {
        left.clear();
        right.clear();
        const int variables = random.Between(2, 6);
        const int onTheLeft = random.Between(1, variables);
        bool used[26] = {};
        for (int t = 0; t < variables; ++t) {
            int letter;
            do letter = random.Between(0, 25);
            while (used[letter]);
            used[letter] = true;
            std::string term = random.Between(0, 2) == 0 ? "-" : "";
            if (random.Between(0, 3) != 0) term += NumberText(random);
            term += static_cast<char>('a' + letter);
            (t < onTheLeft ? left : right).push_back(term);
        }
        if (right.empty() || random.Between(0, 3) != 0) {
            std::string constant = (random.Between(0, 2) == 0 ? "-" : "") + NumberText(random);
            auto& side = right.empty() || random.Between(0, 2) != 0 ? right : left;
            side.insert(side.begin() + random.Between(0, static_cast<int>(side.size())), constant);
        }
        append(left);
        text += " = ";
        append(right);
        text += random.Between(0, 9) == 0 ? "\n\n" : "\n";
    }
    return text;
}

// One equation pair pasted with long runs of blanks between its terms and
// of empty lines between the equations, about bytes characters in all; its
// solution is a = 1/2, b = 1/2.
inline std::string LongPairText(std::size_t bytes)
{
    const std::size_t run = bytes / 8;
    const std::string blanks(run, ' ');
    const std::string lineFeeds(run, '\n');
    return blanks + "a" + blanks + "+" + blanks + "b" + blanks + "=" + blanks + "1" + lineFeeds + "a - b" +
           blanks + "= 0" + lineFeeds;
}

}  // namespace lingls::bench
