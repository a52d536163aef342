// lingls-cli: the calculation of the desktop program on the command line.
// Reads the equations from a file or standard input (UTF-8) and prints what
// the window would show: the protocol, an empty line and the solutions.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <cerrno>
#include <string>

#include "calculation.h"
#include "cp1252.h"
#include "examples.h"
#include "json_output.h"
#include "options.h"
#include "recording_host.h"

namespace {

void WriteCp1252(std::FILE* out, const std::string& bytes)
{
    constexpr std::size_t chunkSize = 1 << 16;
    std::string chunk;
    chunk.reserve(2 * chunkSize);
    for (std::size_t at = 0; at < bytes.size(); at += chunkSize) {
        chunk.clear();
        lingls::AppendUtf8OfCp1252(chunk, std::string_view(bytes).substr(at, chunkSize));
        std::fwrite(chunk.data(), 1, chunk.size(), out);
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

// Reads a whole file, or standard input for nullptr.  False on any read
// error, including a folder given as the file.
bool ReadAll(const char* path, std::string& text)
{
    std::FILE* in = path != nullptr ? std::fopen(path, "rb") : stdin;
    if (in == nullptr) return false;
    char buffer[1 << 16];
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, in)) > 0) text.append(buffer, got);
    const bool ok = std::ferror(in) == 0;
    if (path != nullptr) std::fclose(in);
    return ok;
}

// Files saved on Windows end their lines with CR LF; the equations know
// only line feeds.
std::string WithoutCarriageReturns(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i)
        if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) out += text[i];
    return out;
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

    const lingls::cli::Options options = lingls::cli::ParseOptions(argc, argv);
    switch (options.action) {
    case lingls::cli::Options::Action::Help:
        std::fputs(lingls::cli::UsageText(), stdout);
        return Finish(0);
    case lingls::cli::Options::Action::Version:
        std::fputs(lingls::cli::VersionText().c_str(), stdout);
        return Finish(0);
    case lingls::cli::Options::Action::UsageError: return UsageError(options.error);
    case lingls::cli::Options::Action::Solve: break;
    }
    const bool json = options.json;
    const int example = options.example;
    const char* path = options.path;
    const lingls::DialogAnswer answer = options.answer;

    std::string input;
    if (example != 0) {
        input = lingls::ExampleText(example);
    } else {
        std::string text;
        if (!ReadAll(path, text)) {
            std::fprintf(stderr, "lingls-cli: %s kann nicht gelesen werden: %s\n",
                         path != nullptr ? path : "die Standardeingabe", std::strerror(errno));
            return 2;
        }
        input = lingls::Cp1252FromUtf8(WithoutCarriageReturns(text));
    }

    lingls::RecordingHost host(std::move(input), answer);
    if (!json) host.onDialog = PrintDialog;
    lingls::Calculation run;
    run.Solve(host);
    const bool solved = !run.abortFlag;

    if (json) {
        lingls::WriteJson(stdout, run, host, solved);
    } else {
        WriteCp1252(stdout, host.Protocol());
        std::fputs("\n\n", stdout);
        WriteCp1252(stdout, host.Solutions());
        std::fputs("\n", stdout);
    }
    return Finish(solved ? 0 : 1);
}
