// lingls-cli: the calculation of the desktop program on the command line.
// Reads the equations from a file or standard input (UTF-8) and prints what
// the window would show: the protocol, an empty line and the solutions.
#include <cstdio>
#include <cerrno>
#include <string>

#if defined(__GLIBC__)
#include <malloc.h>
#endif
#if defined(_WIN32)
#include "cli/windows_streams.h"
#endif

#include "calc/check.h"
#include "calc/cp1252.h"
#include "calc/examples.h"
#include "calc/json_output.h"
#include "calc/latex_document.h"
#include "calc/run_result.h"
#include "calc/solution_set.h"
#include "cli/file_errors.h"
#include "cli/options.h"
#include "cli/read_input.h"

namespace {

// ASCII is written straight from the text, which is nearly all of a
// protocol; only the other bytes are converted.
void WriteCp1252(std::FILE* out, std::string_view bytes)
{
    std::string converted;
    while (!bytes.empty()) {
        const std::size_t ascii = lingls::AsciiPrefixLength(bytes);
        std::fwrite(bytes.data(), 1, ascii, out);
        bytes.remove_prefix(ascii);
        if (bytes.empty()) break;
        converted.clear();
        lingls::AppendUtf8OfCp1252(converted, static_cast<unsigned char>(bytes.front()));
        std::fwrite(converted.data(), 1, converted.size(), out);
        bytes.remove_prefix(1);
    }
}

void PrintDialog(const lingls::DialogRecord& dialog)
{
    const bool error = dialog.mode == lingls::DialogMode::Error;
    std::fputs(error ? "Fehler: " : "Frage: ", stderr);
    WriteCp1252(stderr, dialog.text);
    const char* answer = dialog.answer == lingls::DialogAnswer::No ? "Nein" : error ? "Ok" : "Ja";
    std::fprintf(stderr, "\nAntwort: %s\n", answer);
}

// After the solutions the check, after the failure text of a system that is
// not solvable its solution set; both texts are UTF-8 already.
void WriteProbe(const lingls::RunResult& result)
{
    std::string text;
    if (result.solved) {
        text = "\nProbe:\n";
        for (const lingls::CheckLine& line : lingls::CheckOfRun(result)) text += line.text + "\n";
    } else if (lingls::SolutionSet set; lingls::SolutionSetOfRun(result, set)) {
        text = "\n" + lingls::SolutionSetText(set);
    }
    std::fputs(text.c_str(), stdout);
}

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "lingls-cli: %s (--help zeigt die Aufrufform)\n", message.c_str());
    return 2;
}

// Reads a whole file, or standard input for nullptr, into the run's text.
// Returns 0, or the exit status 2 after a message on standard error: a read
// error (a folder given as the file among them), or an input beyond the limit.
int ReadInput(const char* path, std::string& input, std::vector<std::string>& outside)
{
    const std::string name = path != nullptr ? lingls::cli::QuotedFileName(path) : "die Standardeingabe";
    std::FILE* in = path != nullptr ? std::fopen(path, "rb") : stdin;
    if (in == nullptr) {
#if defined(_WIN32)
        errno = lingls::cli::OpenErrorOnWindows(path, errno);
#endif
        std::fprintf(stderr, "lingls-cli: %s kann nicht gelesen werden: %s\n", name.c_str(),
                     lingls::cli::ReadErrorText(errno).c_str());
        return 2;
    }
    std::string bytes;
    const lingls::cli::ReadResult result = lingls::cli::ReadAll(in, bytes);
    const int readError = errno;
    if (path != nullptr) std::fclose(in);
    switch (result) {
    case lingls::cli::ReadResult::Ok:
        input = lingls::TypedTextFromUtf8(std::move(bytes), &outside);
        return 0;
    case lingls::cli::ReadResult::TooLarge:
        std::fprintf(stderr, "lingls-cli: %s ist zu groß: mehr als %zu MiB werden nicht gelesen\n", name.c_str(),
                     lingls::cli::maxInputBytes >> 20);
        return 2;
    case lingls::cli::ReadResult::Failed:
        break;
    }
    std::fprintf(stderr, "lingls-cli: %s kann nicht gelesen werden: %s\n", name.c_str(),
                 lingls::cli::ReadErrorText(readError).c_str());
    return 2;
}

int Finish(int status)
{
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) {
        std::fprintf(stderr, "lingls-cli: Fehler beim Schreiben der Ausgabe\n");
        return 2;
    }
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
#if defined(__GLIBC__)
    // The run rewrites a large input in several passes, each into a new
    // text.  With a fixed threshold every text of 1 MiB or more gets memory
    // of its own, which goes back to the system when the text is freed,
    // instead of staying in the heap (glibc raises the threshold otherwise).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
#endif
#if defined(_WIN32)
    lingls::cli::UseBinaryStandardStreams();
#endif

    const lingls::cli::Options cli = lingls::cli::ParseOptions(argc, argv);
    switch (cli.action) {
    case lingls::cli::Options::Action::Help:
        std::fputs(lingls::cli::UsageText(), stdout);
        return Finish(0);
    case lingls::cli::Options::Action::Version:
        std::fputs(lingls::cli::VersionText().c_str(), stdout);
        return Finish(0);
    case lingls::cli::Options::Action::UsageError: return UsageError(cli.error);
    case lingls::cli::Options::Action::Solve: break;
    }
    const bool json = cli.json;
    const int example = cli.example;
    const char* path = cli.path;
    const lingls::DialogAnswer answer = cli.answer;

    std::string input;
    lingls::RunOptions options;
    if (example != 0) {
        input = lingls::ExampleText(example);
    } else {
        if (const int status = ReadInput(path, input, options.typedOutside); status != 0) return status;
    }

    options.questionAnswer = answer;
    if (!json) options.onDialog = PrintDialog;
    lingls::RunResult result;
    if (cli.latex) {
        const std::string document = lingls::LatexDocumentOf(std::move(input), options, cli.probe, &result);
        std::fwrite(document.data(), 1, document.size(), stdout);
        return Finish(result.solved ? 0 : 1);
    }
    result = lingls::SolveText(std::move(input), options);

    if (json) {
        lingls::WriteJson(stdout, result);
    } else {
        WriteCp1252(stdout, result.protocol);
        std::fputs("\n\n", stdout);
        WriteCp1252(stdout, result.solutions);
        std::fputs("\n", stdout);
        if (cli.probe) WriteProbe(result);
    }
    return Finish(result.solved ? 0 : 1);
}
