// The calculation as a WebAssembly module: the C interface that the web page
// (in its worker) and the node tests call.  One call is one "Lösen" run on a
// text, with the answer to the large-coefficient question given beforehand.
//
// lingls_solve gives the JSON object of lingls-cli --json, byte for byte.
// lingls_run gives the same run in the form the page reads fastest: the
// protocol as plain UTF-8 and everything else as that JSON object without the
// protocol, so that the page decodes the many megabytes once and never
// parses them.
//
// This file alone is built with C++ exceptions that can be caught: a failure
// anywhere in the run (memory above all) comes back as a German message.  The
// core's own frames are left without cleaning up, so after a failure the
// caller drops the module and starts a fresh one.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <new>
#include <string>
#include <string_view>

#include <emscripten/emscripten.h>

#include "calc/cp1252.h"
#include "calc/examples.h"
#include "calc/json_output.h"
#include "calc/latex_document.h"
#include "calc/limits.h"
#include "calc/run_result.h"

namespace {

// The page's input limit is the command line's: the same text gives the
// same answer in both.
using lingls::maxInputBytes;

const char* const outOfMemoryText = "Der Speicher reicht für diese Rechnung nicht.";
const char* const failureText = "Im Rechenteil ist ein Fehler aufgetreten.";

std::string TooLargeText()
{
    return "Die Eingabe ist zu groß: mehr als " + std::to_string(lingls::maxInputMiB) +
           " MiB werden nicht gelesen.";
}

// A copy of text on the C heap, for the caller to release with lingls_free.
char* CopyOut(std::string_view text)
{
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out != nullptr) {
        std::memcpy(out, text.data(), text.size());
        out[text.size()] = '\0';
    }
    return out;
}

// The answers to the large-coefficient question that the page passes, by
// their code (the position here); the page learns the codes from
// lingls_answer_codes.  An unknown code counts as "Ja".
struct PageAnswer {
    const char* name;
    lingls::DialogAnswer answer;
};
constexpr PageAnswer pageAnswers[] = {
    {"ja", lingls::DialogAnswer::Yes},
    {"nein", lingls::DialogAnswer::No},
    {"geschlossen", lingls::DialogAnswer::Closed},  // the close box, which counts as "Ja"
};

lingls::DialogAnswer AnswerOfCode(int code)
{
    if (code < 0 || code >= static_cast<int>(std::size(pageAnswers))) return lingls::DialogAnswer::Yes;
    return pageAnswers[code].answer;
}

std::string AnswerCodesJson()
{
    std::string json = "{";
    for (std::size_t code = 0; code < std::size(pageAnswers); ++code)
        json += (code > 0 ? ", \"" : "\"") + std::string(pageAnswers[code].name) + "\": " + std::to_string(code);
    return json + "}";
}

lingls::RunResult Solve(const char* utf8Input, std::size_t length, int answer)
{
    lingls::RunOptions options;
    options.questionAnswer = AnswerOfCode(answer);
    std::string input = lingls::TypedTextFromUtf8(std::string(utf8Input, length), &options.typedOutside);
    return lingls::SolveText(std::move(input), options);
}

// What lingls_run hands over; the page reads it as five 32-bit words.  The
// texts (UTF-8) stay in the module until lingls_release_run or the next run.
struct RunOutput {
    const char* summary = nullptr;  // the JSON object without the protocol, or the failure's message
    std::uint32_t summaryLength = 0;
    const char* protocol = nullptr;  // null after a failure
    std::uint32_t protocolLength = 0;
    std::uint32_t failed = 0;
};
static_assert(sizeof(RunOutput) == 20, "the page reads five 32-bit words");

RunOutput runOutput;
std::string runSummary;
std::string runProtocol;

void ReleaseRun()
{
    runOutput = {};
    std::string().swap(runSummary);
    std::string().swap(runProtocol);
}

void SetFailure(std::string message)
{
    ReleaseRun();
    runSummary = std::move(message);
    runOutput.summary = runSummary.data();
    runOutput.summaryLength = static_cast<std::uint32_t>(runSummary.size());
    runOutput.failed = 1;
}

void RunAndSplit(const char* utf8Input, std::size_t length, int answer)
{
    lingls::RunResult result = Solve(utf8Input, length, answer);
    // nearly every protocol is plain ASCII, which is its own UTF-8
    if (lingls::AsciiPrefixLength(result.protocol) == result.protocol.size()) {
        runProtocol = std::move(result.protocol);
    } else {
        runProtocol = lingls::Utf8FromCp1252(result.protocol);
    }
    std::string().swap(result.protocol);
    runSummary = lingls::JsonText(result);
    runOutput.summary = runSummary.data();
    runOutput.summaryLength = static_cast<std::uint32_t>(runSummary.size());
    runOutput.protocol = runProtocol.data();
    runOutput.protocolLength = static_cast<std::uint32_t>(runProtocol.size());
}

}  // namespace

extern "C" {

// Solves the equations in utf8Input (UTF-8, length bytes; a NUL is a
// character like any other).  answer says how the large-coefficient question,
// if it comes, is answered: one of the codes of lingls_answer_codes.  Returns the JSON text (UTF-8, NUL-terminated, on
// the C heap) or null when the run fails.
EMSCRIPTEN_KEEPALIVE char* lingls_solve(const char* utf8Input, std::size_t length, int answer)
{
    try {
        return CopyOut(lingls::JsonText(Solve(utf8Input, length, answer)));
    } catch (...) {
        return nullptr;
    }
}

// The same run for the page.  utf8Input may be null when length is above
// the input limit: the page need not copy a text that is refused anyway.
// Returns the run's output, valid until lingls_release_run or the next run.
EMSCRIPTEN_KEEPALIVE const RunOutput* lingls_run(const char* utf8Input, std::size_t length, int answer)
{
    ReleaseRun();
    try {
        if (length > maxInputBytes) {
            SetFailure(TooLargeText());
        } else {
            RunAndSplit(utf8Input, length, answer);
        }
    } catch (const std::bad_alloc&) {
        SetFailure(outOfMemoryText);
    } catch (...) {
        SetFailure(failureText);
    }
    return &runOutput;
}

EMSCRIPTEN_KEEPALIVE void lingls_release_run() { ReleaseRun(); }

// The answer codes by name, as a JSON object: {"ja": 0, "nein": 1, ...}.
EMSCRIPTEN_KEEPALIVE const char* lingls_answer_codes()
{
    static const std::string codes = AnswerCodesJson();
    return codes.c_str();
}

// The largest input that lingls_run takes, in UTF-8 bytes.
EMSCRIPTEN_KEEPALIVE std::size_t lingls_max_input_bytes() { return maxInputBytes; }

// The same run as lingls_solve, as the LaTeX document with the check that
// lingls-cli --latex --probe writes (UTF-8, on the C heap), for "Als LaTeX
// speichern"; null when the run fails.
EMSCRIPTEN_KEEPALIVE char* lingls_latex(const char* utf8Input, std::size_t length, int answer)
{
    lingls::RunOptions options;
    options.questionAnswer =
        AnswerOfCode(answer) == lingls::DialogAnswer::No ? lingls::DialogAnswer::No : lingls::DialogAnswer::Yes;
    if (length > maxInputBytes) return nullptr;
    try {
        return CopyOut(lingls::LatexDocumentOf(lingls::TypedTextFromUtf8(std::string(utf8Input, length)), options, true));
    } catch (...) {
        return nullptr;
    }
}

// The text of built-in example 1 to 4 (UTF-8, on the C heap).
EMSCRIPTEN_KEEPALIVE char* lingls_example(int number)
{
    if (number < 1 || number > 4) return nullptr;
    return CopyOut(lingls::Utf8FromCp1252(lingls::ExampleText(number)));
}

// Releases a text returned by lingls_solve, lingls_latex or lingls_example.
EMSCRIPTEN_KEEPALIVE void lingls_free(char* text) { std::free(text); }

}  // extern "C"
