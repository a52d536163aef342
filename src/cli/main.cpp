// lingls-cli: the calculation of the desktop program on the command line.
// Reads the equations from a file or standard input (UTF-8) and prints what
// the window would show: the protocol, an empty line and the solutions.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <string>

#include "calc/cp1252.h"
#include "calc/examples.h"
#include "calc/json_output.h"
#include "calc/run_result.h"
#include "cli/read_input.h"

namespace {

constexpr const char* usage =
    "Aufruf: lingls-cli [--json] [--answer=ja|nein] [--example=1..4] [DATEI]\n"
    "Löst das lineare Gleichungssystem aus DATEI (UTF-8, eine Gleichung je Zeile)\n"
    "oder von der Standardeingabe und gibt Rechnung und Lösungen aus.\n"
    "\n"
    "  --json            Ergebnis als JSON-Objekt ausgeben\n"
    "  --answer=ja|nein  Antwort auf die Frage nach sehr großen Koeffizienten\n"
    "                    (Vorgabe: ja)\n"
    "  --example=N       eines der vier eingebauten Beispiele lösen\n"
    "  --help            diese Hilfe\n"
    "  --version         Versionsnummer\n"
    "\n"
    "Rückgabewert: 0 gelöst, 1 nicht gelöst, 2 Aufruf- oder Lesefehler.\n";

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

int UsageError(const std::string& message)
{
    std::fprintf(stderr, "lingls-cli: %s (--help zeigt die Aufrufform)\n", message.c_str());
    return 2;
}

// Reads a whole file, or standard input for nullptr, into the run's text.
// Returns 0, or the exit status 2 after a message on standard error: a read
// error (a folder given as the file among them), or an input beyond the limit.
int ReadInput(const char* path, std::string& input)
{
    const char* name = path != nullptr ? path : "die Standardeingabe";
    std::FILE* in = path != nullptr ? std::fopen(path, "rb") : stdin;
    if (in == nullptr) {
        std::fprintf(stderr, "lingls-cli: %s kann nicht gelesen werden: %s\n", name, std::strerror(errno));
        return 2;
    }
    std::string bytes;
    const lingls::cli::ReadResult result = lingls::cli::ReadAll(in, bytes);
    const int readError = errno;
    if (path != nullptr) std::fclose(in);
    switch (result) {
    case lingls::cli::ReadResult::Ok:
        input = lingls::cli::InputFromUtf8(std::move(bytes));
        return 0;
    case lingls::cli::ReadResult::TooLarge:
        std::fprintf(stderr, "lingls-cli: %s ist zu groß: mehr als %zu MiB werden nicht gelesen\n", name,
                     lingls::cli::maxInputBytes >> 20);
        return 2;
    case lingls::cli::ReadResult::Failed:
        break;
    }
    std::fprintf(stderr, "lingls-cli: %s kann nicht gelesen werden: %s\n", name, std::strerror(readError));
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
    // Like the desktop program, run under the user's locale: the texts must
    // not depend on it.
    std::setlocale(LC_ALL, "");

    bool json = false;
    auto answer = lingls::DialogAnswer::Yes;
    int example = 0;
    int sources = 0;
    const char* path = nullptr;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(usage, stdout);
            return Finish(0);
        } else if (arg == "--version") {
            std::puts("6.4");
            return Finish(0);
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--answer=ja") {
            answer = lingls::DialogAnswer::Yes;
        } else if (arg == "--answer=nein") {
            answer = lingls::DialogAnswer::No;
        } else if (arg.rfind("--example=", 0) == 0 && arg.size() == 11 && arg[10] >= '1' && arg[10] <= '4') {
            example = arg[10] - '0';
            ++sources;
        } else if (arg == "-") {
            path = nullptr;
            ++sources;
        } else if (arg.rfind("-", 0) == 0) {
            return UsageError("unbekannte Option " + arg);
        } else {
            path = argv[i];
            ++sources;
        }
    }
    if (sources > 1) return UsageError("nur eine Eingabe kann gelesen werden (DATEI, - oder --example)");

    std::string input;
    if (example != 0) {
        input = lingls::ExampleText(example);
    } else {
        if (const int status = ReadInput(path, input); status != 0) return status;
    }

    lingls::RunOptions options;
    options.questionAnswer = answer;
    if (!json) options.onDialog = PrintDialog;
    const lingls::RunResult result = lingls::SolveText(std::move(input), options);

    if (json) {
        lingls::WriteJson(stdout, result);
    } else {
        WriteCp1252(stdout, result.protocol);
        std::fputs("\n\n", stdout);
        WriteCp1252(stdout, result.solutions);
        std::fputs("\n", stdout);
    }
    return Finish(result.solved ? 0 : 1);
}
