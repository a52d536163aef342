// Prints a benchmark input, so that lingls-cli can be measured on exactly
// the text that lingls_bench times:
//   lingls_bench_input system N    the random system of N equations (2..26)
//   lingls_bench_input lines       the 1 MB text of equation lines
//   lingls_bench_input pair        the 1 MB equation pair
#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench_inputs.h"

int main(int argc, char** argv)
{
    const std::string what = argc > 1 ? argv[1] : "";
    std::string text;
    if (what == "system" && argc == 3) {
        const int n = std::atoi(argv[2]);
        if (n < 2 || n > 26) {
            std::fputs("lingls_bench_input: N must lie between 2 and 26\n", stderr);
            return 2;
        }
        text = lingls::bench::RandomSystemText(n);
    } else if (what == "lines" && argc == 2) {
        text = lingls::bench::EquationLinesText(1 << 20);
    } else if (what == "pair" && argc == 2) {
        text = lingls::bench::LongPairText(1 << 20);
    } else {
        std::fputs("Aufruf: lingls_bench_input system N | lines | pair\n", stderr);
        return 2;
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 2;
}
