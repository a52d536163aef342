// Fuzz target: arbitrary bytes as the text of the input field, through the
// whole "Lösen" run with every answer to the large-coefficient question.
// Whatever the text, a run must end solved or with the failure text, never
// show more than 25 messages, print no "-0", nan or inf when solved (not
// even after "Ja" to the large-coefficient question), never stay solved
// after "Nein", typeset every
// matrix row as three lines of one length, give the same result in a reused
// Calculation as in a fresh one, and solve its own shown text the same way.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "calc/calculation.h"
#include "calc/recording_host.h"
#include "run_texts.h"

namespace {

using lingls::Calculation;
using lingls::DialogAnswer;
using lingls::DialogMode;
using lingls::RecordingHost;
using lingls::Sound;

using fuzz_texts::closingLine;
using fuzz_texts::failureText;

[[noreturn]] void Fail(const char* what, const std::string& input, const std::string& detail = {})
{
    std::fprintf(stderr, "invariant broken: %s\ninput (%zu bytes): %.400s\n%.2000s\n", what, input.size(),
                 input.c_str(), detail.c_str());
    std::abort();
}

void Check(bool condition, const char* what, const std::string& input, const std::string& detail = {})
{
    if (!condition) Fail(what, input, detail);
}

struct Result {
    bool solved = false;
    std::string input, solutions, protocol, runProtocol;
    std::vector<std::string> dialogs;
    std::vector<Sound> sounds;
    bool questionAsked = false;

    bool operator==(const Result&) const = default;
};

Result Run(Calculation& run, const std::string& text, DialogAnswer answer)
{
    RecordingHost host(text, answer);
    run.Solve(host);
    Result r;
    r.solved = !run.AbortFlag();
    r.input = host.Input();
    r.solutions = host.Solutions();
    r.protocol = host.Protocol();
    r.runProtocol = run.ProtocolText();
    for (const auto& dialog : host.Dialogs()) {
        r.dialogs.push_back((dialog.mode == DialogMode::Error ? "E " : "Q ") + dialog.text);
        if (dialog.mode == DialogMode::Question) r.questionAsked = true;
    }
    r.sounds = host.Sounds();
    return r;
}

// A negative zero on the screen: «-0» in a sentence or a solution, or the
// sign field «- » of a printout cell before a lone 0.  (A fraction bar is
// followed by at least two blanks, the next cell's sign field.)
bool HasNegativeZero(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '-') continue;
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == ' ') ++j;
        if (j >= text.size() || text[j] != '0') continue;
        const char after = j + 1 < text.size() ? text[j + 1] : ' ';
        if (!(after >= '0' && after <= '9') && after != '.' && after != '/' && after != ',') return true;
    }
    return false;
}

bool HasNanOrInf(std::string_view text)
{
    return text.find("nan") != std::string_view::npos || text.find("inf") != std::string_view::npos;
}

// Every printout row is three lines of one length: the protocol is groups
// of lines between empty lines, each a sentence (one line) or a row (three).
void CheckRows(const std::string& protocol, const std::string& input)
{
    std::vector<std::string_view> group;
    const auto closeGroup = [&] {
        if (group.size() == 3) {
            Check(group[0].size() == group[1].size() && group[1].size() == group[2].size(),
                  "the three lines of a printout row have one length", input,
                  std::string(group[0]) + "\n" + std::string(group[1]) + "\n" + std::string(group[2]));
        } else {
            Check(group.size() <= 1, "the protocol holds sentences and rows of three lines", input, protocol);
        }
        group.clear();
    };
    std::size_t start = 0;
    while (start <= protocol.size()) {
        std::size_t end = protocol.find('\n', start);
        if (end == std::string::npos) end = protocol.size();
        const std::string_view line(protocol.data() + start, end - start);
        if (line.empty())
            closeGroup();
        else
            group.push_back(line);
        start = end + 1;
    }
    closeGroup();
}

void CheckOne(const std::string& input, DialogAnswer answer, const Result& r)
{
    Check(r.dialogs.size() <= static_cast<std::size_t>(lingls::maxDialogs), "at most 25 dialogs", input);
    Check(!r.sounds.empty(), "every run ends with a sound", input);
    if (r.solved) {
        Check(r.protocol == r.runProtocol, "a solved run shows its protocol", input);
        Check(r.protocol.size() >= closingLine.size() &&
                  r.protocol.compare(r.protocol.size() - closingLine.size(), closingLine.size(), closingLine) == 0,
              "a solved protocol ends with its closing line", input);
        Check(!r.solutions.empty(), "a solved run shows solutions", input);
        Check(r.sounds.back() == Sound::Information, "a solved run ends with the information sound", input);
        for (const auto& dialog : r.dialogs) Check(dialog[0] == 'Q', "a solved run shows no error", input, dialog);
        Check(!HasNegativeZero(r.protocol), "no -0 in the protocol", input, r.protocol);
        Check(!HasNegativeZero(r.solutions), "no -0 in the solutions", input, r.solutions);
        // also after "Ja": doubles that are no numbers end the run
        Check(!HasNanOrInf(r.protocol) && !HasNanOrInf(r.solutions), "no nan or inf in a solved run", input,
              r.solutions);
        if (!r.questionAsked) CheckRows(r.protocol, input);
    } else {
        Check(r.protocol == failureText, "an unsolved run shows the failure text", input, r.protocol);
        Check(r.solutions.empty(), "an unsolved run shows no solutions", input, r.solutions);
        Check(!r.dialogs.empty(), "an unsolved run has said why", input);
        Check(r.sounds.back() == Sound::Error, "an unsolved run ends with the error sound", input);
    }
    if (answer == DialogAnswer::No && r.questionAsked) Check(!r.solved, "Nein never leaves a run solved", input);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The field's text as the run takes it: Windows-1252 bytes, any of them.
    const std::string input(reinterpret_cast<const char*>(data), size);

    // One Calculation for every input of the session, as the window keeps one.
    static Calculation reused;

    for (DialogAnswer answer : {DialogAnswer::Yes, DialogAnswer::No, DialogAnswer::Closed}) {
        Calculation fresh;
        const Result r = Run(fresh, input, answer);
        CheckOne(input, answer, r);
        Check(Run(reused, input, answer) == r, "a reused Calculation gives the same result", input);

        // "Lösen" again on the text the field now shows.
        if (r.solved && r.input != input) {
            Calculation again;
            const Result second = Run(again, r.input, answer);
            Check(second.solved, "the shown text of a solved run solves again", input, r.input);
            Check(second.solutions == r.solutions, "the shown text solves to the same solutions", input,
                  r.solutions + "\n--\n" + second.solutions);
        }
        // Without the question, the answer plays no part.
        if (!r.questionAsked) break;
    }
    return 0;
}
