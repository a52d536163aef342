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

namespace {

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
            length = 2, cp = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            length = 3, cp = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            length = 4, cp = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > text.size()) return false;
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (next & 0x3F);
        }
        if ((length == 3 && cp < 0x800) || (length == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return false;
        if (cp >= 0xD800 && cp <= 0xDFFF) return false;
        i += length;
    }
    return true;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// A strict JSON reader (RFC 8259) that keeps the strings it meets under
// their object paths: «input», «messages/text», …
class JsonReader {
public:
    explicit JsonReader(std::string_view text) : text_(text) {}

    bool Document()
    {
        Blank();
        if (!Value("")) return false;
        Blank();
        return at_ == text_.size();
    }

    std::multimap<std::string, std::string> strings;
    bool solved = false;

private:
    bool Value(const std::string& path)
    {
        if (at_ >= text_.size()) return false;
        switch (text_[at_]) {
        case '{': return Object(path);
        case '[': return Array(path);
        case '"': {
            std::string s;
            if (!String(s)) return false;
            strings.emplace(path, std::move(s));
            return true;
        }
        case 't':
            if (path == "solved") solved = true;
            return Word("true");
        case 'f': return Word("false");
        case 'n': return Word("null");
        default: return Number();
        }
    }

    bool Object(const std::string& path)
    {
        ++at_;
        Blank();
        if (Take('}')) return true;
        do {
            Blank();
            std::string key;
            if (!String(key)) return false;
            Blank();
            if (!Take(':')) return false;
            Blank();
            if (!Value(path.empty() ? key : path + "/" + key)) return false;
            Blank();
        } while (Take(','));
        return Take('}');
    }

    bool Array(const std::string& path)
    {
        ++at_;
        Blank();
        if (Take(']')) return true;
        do {
            Blank();
            if (!Value(path)) return false;
            Blank();
        } while (Take(','));
        return Take(']');
    }

    bool String(std::string& out)
    {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            const auto c = static_cast<unsigned char>(text_[at_++]);
            if (c == '"') return true;
            if (c < 0x20) return false;
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (at_ >= text_.size()) return false;
            const char e = text_[at_++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                char32_t cp;
                if (!Hex4(cp)) return false;
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    char32_t low;
                    if (!Take('\\') || !Take('u') || !Hex4(low) || low < 0xDC00 || low > 0xDFFF) return false;
                    cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                    return false;
                }
                AppendUtf8(out, cp);
                break;
            }
            default: return false;
            }
        }
        return false;
    }

    bool Hex4(char32_t& cp)
    {
        cp = 0;
        for (int k = 0; k < 4; ++k) {
            if (at_ >= text_.size()) return false;
            const char h = text_[at_++];
            const int digit = h >= '0' && h <= '9' ? h - '0' : h >= 'a' && h <= 'f' ? h - 'a' + 10
                            : h >= 'A' && h <= 'F' ? h - 'A' + 10 : -1;
            if (digit < 0) return false;
            cp = cp * 16 + static_cast<char32_t>(digit);
        }
        return true;
    }

    bool Number()
    {
        const std::size_t start = at_;
        Take('-');
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            if (!Take('+')) Take('-');
            if (!Digits()) return false;
        }
        return at_ > start;
    }

    bool Digits()
    {
        const std::size_t start = at_;
        while (at_ < text_.size() && text_[at_] >= '0' && text_[at_] <= '9') ++at_;
        return at_ > start;
    }

    bool Word(std::string_view word)
    {
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        return true;
    }

    bool Take(char c)
    {
        if (at_ < text_.size() && text_[at_] == c) {
            ++at_;
            return true;
        }
        return false;
    }

    void Blank()
    {
        while (at_ < text_.size() && (text_[at_] == ' ' || text_[at_] == '\n' || text_[at_] == '\t' || text_[at_] == '\r'))
            ++at_;
    }

    std::string_view text_;
    std::size_t at_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);

    // The reading: whole when within the limit, refused beyond it.
    std::string read;
    if (size > 0) {
        std::FILE* in = fmemopen(const_cast<std::uint8_t*>(data), size, "rb");
        if (in == nullptr) std::abort();
        const std::size_t limit = size / 2 + 1;
        if (lingls::cli::ReadAll(in, read, limit) != (size > limit ? lingls::cli::ReadResult::TooLarge
                                                                    : lingls::cli::ReadResult::Ok))
            Fail("the limit refuses exactly the inputs beyond it", bytes);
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
    JsonReader reader(json);
    if (!reader.Document()) Fail("the output is one valid JSON document", bytes, json);
    if (reader.solved != solved) Fail("the JSON tells whether the run solved", bytes, json);

    const auto one = [&](const std::string& key, const std::string& want) {
        const auto [first, last] = reader.strings.equal_range(key);
        if (first == last || std::next(first) != last) Fail("each text once in the JSON", bytes, key);
        if (first->second != lingls::Utf8FromCp1252(want)) Fail("the JSON's text reads back unchanged", bytes, key);
    };
    one("input", result.input);
    one("solutions", result.solutions);
    one("protocol", result.protocol);
    const auto [first, last] = reader.strings.equal_range("messages/text");
    std::vector<std::string> messages;
    for (auto it = first; it != last; ++it) messages.push_back(it->second);
    std::vector<std::string> want;
    for (const auto& dialog : result.dialogs) want.push_back(lingls::Utf8FromCp1252(dialog.text));
    if (messages != want) Fail("the JSON holds every message unchanged", bytes, json);
    return 0;
}
