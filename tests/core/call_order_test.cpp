/*
 * Checks the order in which a run writes the fields, plays its sounds and opens dialogs, by
 * comparing the recorded calls as one list. Each expected list begins with start(), the calls of
 * the command itself, and the + below appends what the run adds. The protocol is recorded only by
 * its size.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_support.h"

namespace lingls::test {
namespace {

std::vector<std::string> Calls(std::string_view typed, DialogAnswer answer = DialogAnswer::Yes)
{
    return Solve(typed, answer).calls;
}

// The "Lösen" command first empties the output fields and puts the typed
// text back; then the run speaks.
std::vector<std::string> start(const std::string& typed)
{
    return {"WxMemo2 = ", "WxMemo3 = 0 bytes", "WxMemo1 = " + typed, "WxMemo2 = ", "WxMemo3 = 0 bytes"};
}

// std::vector has no + of its own; a is taken by value, so appending to it leaves the caller's
// list alone.
std::vector<std::string> operator+(std::vector<std::string> a, const std::vector<std::string>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

TEST(CallOrder, SolvedRun)
{
    const std::string typed = "a + b = 3\na - b = 1";
    const std::string display = " + 1a + 1b = + 3\n\n + 1a - 1b = + 1\n";
    EXPECT_EQ(Calls(typed), (start(typed) + std::vector<std::string>{
        "WxMemo1 = " + display, "WxMemo1 = " + display, "WxMemo3 = 1041 bytes", "WxMemo2 = a = 2\n\nb = 1",
        "sound information"}));
}

TEST(CallOrder, ErrorInTheSecondLineComesAfterTheFirstLineWasShown)
{
    const std::string typed = "3a + b = 1\n\n\na + a = b";
    const std::string display = " + 3a + 1b = + 1\n\n + 1a + 1a = + 1b\n";
    // The 65 bytes are the failure text, which is written after the last dialog and just before
    // the closing error sound.
    EXPECT_EQ(Calls(typed), (start(typed) + std::vector<std::string>{
        "WxMemo1 = " + display, "sound error", "dialog error: Variable in Gleichung 2 mehrfach vorhanden.",
        "WxMemo1 = " + display, "WxMemo3 = 65 bytes", "sound error"}));
}

TEST(CallOrder, TextErrorsLeaveTheTypedText)
{
    const std::string typed = "3a+-+2b=1\na-b=0";
    // Three signs in a row give two messages, the second quote starting one sign later. No display
    // text is written in between.
    EXPECT_EQ(Calls(typed), (start(typed) + std::vector<std::string>{
        "sound error", "dialog error: Doppelte Vorzeichen +-+ sind unzulässig.",
        "sound error", "dialog error: Doppelte Vorzeichen -+ sind unzulässig.",
        "WxMemo3 = 65 bytes", "sound error"}));
}

TEST(CallOrder, QuestionAnsweredNein)
{
    const std::string typed = "12345678901234567890123456a + b = 1\na - b = 0";
    const std::string display = " + 12345678901234567890123456a + 1b = + 1\n\n + 1a - 1b = + 0\n";
    // The question itself comes with the information sound, but "Nein" ends the run like an error.
    EXPECT_EQ(Calls(typed, DialogAnswer::No), (start(typed) + std::vector<std::string>{
        "WxMemo1 = " + display, "WxMemo1 = " + display, "sound information",
        "dialog question: Die Koeffizienten sind sehr groß.\nDie Ergebnisse werden ungenau.\nSoll eine Berechnung erfolgen ?",
        "WxMemo3 = 65 bytes", "sound error"}));
}

}  // namespace
}  // namespace lingls::test
