// The calculation as a WebAssembly module: the C interface that the web page
// (in its worker) and the node tests call.  One call is one "Lösen" run on a
// text, with the answer to the large-coefficient question given beforehand;
// the result is the JSON object of lingls-cli --json, byte for byte.
#include <cstdlib>
#include <cstring>
#include <string>

#include <emscripten/emscripten.h>

#include "calc/cp1252.h"
#include "calc/examples.h"
#include "calc/json_output.h"
#include "calc/latex_document.h"
#include "calc/run_result.h"

namespace {

// A copy of text on the C heap, for the caller to release with lingls_free.
char* CopyOut(const std::string& text)
{
    char* out = static_cast<char*>(std::malloc(text.size() + 1));
    if (out != nullptr) std::memcpy(out, text.c_str(), text.size() + 1);
    return out;
}

}  // namespace

extern "C" {

// Solves the equations in utf8Input (UTF-8, NUL-terminated).  answer says how
// the large-coefficient question, if it comes, is answered: 0 "Ja", 1 "Nein",
// 2 closed through the close box (which counts as "Ja").  Returns the JSON
// text (UTF-8, NUL-terminated, on the C heap) or null when memory runs out.
EMSCRIPTEN_KEEPALIVE char* lingls_solve(const char* utf8Input, int answer)
{
    const lingls::DialogAnswer questionAnswer = answer == 1   ? lingls::DialogAnswer::No
                                                : answer == 2 ? lingls::DialogAnswer::Closed
                                                              : lingls::DialogAnswer::Yes;
    lingls::RunOptions options;
    options.questionAnswer = questionAnswer;
    const lingls::RunResult result =
        lingls::SolveText(lingls::TypedTextFromUtf8(utf8Input), options);
    return CopyOut(lingls::JsonText(result));
}

// The same run as lingls_solve, as the LaTeX document with the check that
// lingls-cli --latex --probe writes (UTF-8, on the C heap), for "Als LaTeX
// speichern".
EMSCRIPTEN_KEEPALIVE char* lingls_latex(const char* utf8Input, int answer)
{
    lingls::RunOptions options;
    options.questionAnswer = answer == 1 ? lingls::DialogAnswer::No : lingls::DialogAnswer::Yes;
    return CopyOut(lingls::LatexDocumentOf(lingls::TypedTextFromUtf8(utf8Input), options, true));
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
