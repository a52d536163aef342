/*
 * Turns dialog answers into words and back, both directions sharing one set of words.
 */
#include "calc/answer_names.h"

namespace lingls {

const char* AnswerName(DialogAnswer answer)
{
    switch (answer) {
    case DialogAnswer::Yes: return "ja";
    case DialogAnswer::No: return "nein";
    case DialogAnswer::Closed: return "ja";  // closing the question box counts as "Ja"
    case DialogAnswer::Ok: break;
    }
    return "ok";
}

std::optional<DialogAnswer> ChosenAnswer(std::string_view name)
{
    // Case matters: "Ja" matches neither word, and "ok" yields no answer either.
    for (const DialogAnswer answer : {DialogAnswer::Yes, DialogAnswer::No})
        if (name == AnswerName(answer)) return answer;
    return std::nullopt;
}

}  // namespace lingls
