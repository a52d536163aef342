// The lingls side of bench/sympy_compare.py: times whole "Lösen" runs, protocol
// included, inside this process, on request, so that the script can take
// turns with SymPy.
//   lingls_solve_timer SYSTEM   SYSTEM: example1..example4 or systemN (2..26)
// First prints the coefficient matrix as read (one row a line, entries p/q
// separated by blanks), then answers every line on standard input with the
// seconds of one run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <string>

#include "bench_inputs.h"
#include "calc/calculation_internal.h"
#include "calc/examples.h"
#include "calc/recording_host.h"
#include "calc/run_result.h"

namespace {

bool InputOf(const std::string& name, std::string& input)
{
    if (name.rfind("example", 0) == 0 && name.size() == 8 && name[7] >= '1' && name[7] <= '4') {
        input = lingls::ExampleText(name[7] - '0');
        return true;
    }
    const int n = name.rfind("system", 0) == 0 ? std::atoi(name.c_str() + 6) : 0;
    if (n < 2 || n > 26) return false;
    input = lingls::bench::RandomSystemText(n);
    return true;
}

// The matrix as the run reads it, before the first step.
void PrintMatrix(const std::string& input)
{
    lingls::RecordingHost host(input);
    lingls::Calculation run;
    lingls::detail::RunStages stages(run, host);
    stages.SetInputText(input);
    stages.NormaliseInput();
    if (!stages.AnalyseEquations()) return;
    const lingls::EquationSystem& system = run.System();
    for (int r = 1; r <= system.EquationCount(); ++r) {
        for (int c = 1; c <= system.Columns(); ++c)
            std::cout << (c > 1 ? " " : "") << system.Numerator(r, c) << '/' << system.Denominator(r, c);
        std::cout << '\n';
    }
}

}  // namespace

int main(int argc, char** argv)
{
    std::string input;
    if (argc != 2 || !InputOf(argv[1], input)) {
        std::cerr << "Aufruf: lingls_solve_timer example1..example4 | system2..system26\n";
        return 2;
    }
    PrintMatrix(input);
    std::cout << "end" << std::endl;
    std::string request;
    while (std::getline(std::cin, request)) {
        const auto start = std::chrono::steady_clock::now();
        const lingls::RunResult result = lingls::SolveText(input);
        const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
        if (!result.solved) return 1;
        std::cout << seconds.count() << std::endl;
    }
    return 0;
}
