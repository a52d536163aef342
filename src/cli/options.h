// The command line of lingls-cli, read with getopt_long: short and long
// options, unique prefixes of the long ones ("--ans nein"), arguments after
// "=" or as the next word, options after the file, and "--" before a file
// whose name starts with "-".
#pragma once

#include <string>

#include "calc/run_host.h"

namespace lingls::cli {

struct Options {
    enum class Action { Solve, Help, Version, UsageError } action = Action::Solve;
    bool json = false;
    bool latex = false;  // the run as a LaTeX document
    bool probe = false;  // the check by substitution, or the solution set
    DialogAnswer answer = DialogAnswer::Yes;
    int example = 0;              // 1..4, or 0 for none
    const char* path = nullptr;   // the file; null for standard input
    std::string error;            // for UsageError: the German message
};

// Reads argv.  The first --help or --version wins over everything after it;
// the first mistake ends the reading with UsageError.
Options ParseOptions(int argc, char** argv);

// The text of --help and of --version.
const char* UsageText();
std::string VersionText();

}  // namespace lingls::cli
