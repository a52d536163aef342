// Fuzz target: arbitrary bytes as the file that lingls-cli reads, through its
// reading (size limit, byte order mark, CR LF, UTF-8 to Windows-1252), the
// run and the JSON output.  The output must be one valid JSON object in
// strict UTF-8 whose texts read back as exactly the run's texts, and the
// text read must survive the way to UTF-8 and back unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "calc/cp1252.h"
#include "calc/json_output.h"
#include "calc/run_result.h"
#include "cli/read_input.h"
#include "support/json_reader.h"

namespace {

// The views need not end in a zero byte, so both are copied into strings for %s. Printing stops at
// a zero byte inside the input, which is why the byte count is given as well. The abort is what
// makes the fuzzer keep the input as a crash.
[[noreturn]] void Fail(const char* what, std::string_view input, std::string_view detail = {})
{
    std::fprintf(stderr, "invariant broken: %s\ninput (%zu bytes): %.400s\n%.2000s\n", what, input.size(),
                 std::string(input).c_str(), std::string(detail).c_str());
    std::abort();
}

// Strict UTF-8: shortest forms only, no surrogates, nothing above U+10FFFF.
bool IsStrictUtf8(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length;
        char32_t cp;
        if (lead < 0x80) {
            ++i;
            continue;
        } else if (lead >= 0xC2 && lead <= 0xDF) {
            // Leads 0xC0 and 0xC1 could only spell values below 0x80 in two bytes. They are left
            // out here, so the check for shortest forms further down needs no case for length 2.
            length = 2, cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, cp = lead & 0x07;
        } else {
            return false;
        }
        // Must come before the loop, which reads text[i + k] unchecked: a lone 0xE2 at the end is
        // refused here.
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        // E0 80 80 decodes to 0 and is refused as too long a form; F4 90 80 80 gives 0x110000,
        // just past the last code point.
        if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
        // ED A0 80 decodes to 0xD800 and ends here, though its lead and continuation bytes are
        // well formed.
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        i += length;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The reading: whole when within the limit, refused beyond it.
    std::string read;
    // fmemopen may refuse a size of 0, which would abort below without any broken rule; an empty
    // input goes on with read empty.
    if (size > 0) {
        std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (in == nullptr) std::abort();
        // Sizes 1 and 2 get limits 1 and 2, so they sit exactly on the limit and must pass; size 3
        // gets limit 2 and, like anything longer, must be refused.
        const std::size_t limit = size / 2 + 1;
        if (lingls::cli::ReadAll(in, read, limit) != (size > limit ? lingls::cli::ReadResult::TooLarge
                                                                    : lingls::cli::ReadResult::Ok))
            Fail("the limit refuses exactly the inputs beyond it", bytes);
        // The first call has moved the stream and may have put bytes into read, so both start
        // afresh for the call with the default limit.
        std::rewind(in);
        read.clear();
        if (lingls::cli::ReadAll(in, read) != lingls::cli::ReadResult::Ok || read != bytes)
            Fail("an input within the limit is read whole", bytes, read);
        std::fclose(in);
    }

    const std::string input = lingls::TypedTextFromUtf8(read);
    if (input.size() > bytes.size()) Fail("the text is never longer than the bytes", bytes);
    const std::string utf8 = lingls::Utf8FromCp1252(input);
    if (!IsStrictUtf8(utf8)) Fail("the text in UTF-8 is strict UTF-8", bytes, utf8);
    if (lingls::Cp1252FromUtf8(utf8) != input) Fail("the text survives the way to UTF-8 and back", bytes, utf8);

    const lingls::RunResult result = lingls::SolveText(input);
    const std::string json = lingls::JsonText(result);
    const bool solved = result.solved;

    if (!IsStrictUtf8(json)) Fail("the JSON is strict UTF-8", bytes, json);
    testsupport::JsonReader reader(json);
    if (!reader.Document()) Fail("the output is one valid JSON document", bytes, json);
    // The count is tested first, so the result of find is only dereferenced when the key is there.
    if (reader.words.count("solved") != 1 || reader.words.find("solved")->second != (solved ? "true" : "false")) Fail("the JSON tells whether the run solved", bytes, json);

    // An empty range is ruled out before std::next steps from first; the second test then catches
    // a key that occurs twice.
    const auto one = [&](const std::string& key, const std::string& want) {
        const auto [first, last] = reader.strings.equal_range(key);
        if (first == last || std::next(first) != last) Fail("each text once in the JSON", bytes, key);
        if (first->second != lingls::Utf8FromCp1252(want)) Fail("the JSON's text reads back unchanged", bytes, key);
    };
    one("input", result.input);
    one("solutions", result.solutions);
    one("protocol", result.protocol);
    // Equal keys keep their order of insertion, so this compares the order of the messages as well
    // as their texts.
    const auto [first, last] = reader.strings.equal_range("messages/text");
    std::vector<std::string> messages;
    for (auto it = first; it != last; ++it) messages.push_back(it->second);
    std::vector<std::string> want;
    for (const auto& dialog : result.dialogs) want.push_back(lingls::Utf8FromCp1252(dialog.text));
    if (messages != want) Fail("the JSON holds every message unchanged", bytes, json);
    return 0;
}
