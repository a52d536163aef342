// The tests' one JSON reader, for the output of lingls-cli --json.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

#include "calc/cp1252.h"

namespace testsupport {

// A strict JSON reader (RFC 8259) that keeps the strings it meets under
// their object paths: «input», «messages/text», …, and the words true,
// false and null alike.  Document() is false for anything but one valid
// JSON text.
class JsonReader {
public:
    // Only a view is kept, so the caller's text must outlive the reader.
    explicit JsonReader(std::string_view text) : text_(text) {}

    // Good for one call per reader: the position is never reset, so a second call after a success
    // finds no value and returns false. After a failure the maps still hold what was read before
    // it.
    bool Document()
    {
        Blank();
        if (!Value("")) return false;
        Blank();
        return at_ == text_.size();
    }

    // A multimap, because array elements share one path: {"messages": [{"text": "a"}, {"text":
    // "b"}]} leaves two entries under "messages/text", in document order.
    std::multimap<std::string, std::string> strings;  // UTF-8
    std::multimap<std::string, std::string> words;    // «true», «false», «null»

private:
    // Picks the reader from the first character without consuming it; each reader takes its own
    // opening. On false the position is left where reading stopped, as no caller tries again.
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
        case 't': return Word(path, "true");
        case 'f': return Word(path, "false");
        case 'n': return Word(path, "null");
        // Numbers are checked but not stored, hence no path. Any other stray character ends here
        // too and fails for want of a digit.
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
            // Members of the outermost object get their bare key, without a leading slash.
            if (!Value(path.empty() ? key : path + "/" + key)) return false;
            Blank();
        } while (Take(','));
        // A trailing comma never gets this far: after a comma the loop demands another key.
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

    // Appends the decoded text to out, which may hold a partial string on failure. Keys and values
    // both come through here.
    bool String(std::string& out)
    {
        if (!Take('"')) return false;
        while (at_ < text_.size()) {
            // Unsigned, so that UTF-8 bytes from 0x80 up are not negative and pass the control
            // character test below.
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
                lingls::AppendCodePoint(out, cp);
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
        // A leading zero stands alone: of "01" only the 0 is taken, and the caller then fails on
        // the 1.
        if (Take('0')) {
        } else if (!Digits()) {
            return false;
        }
        if (Take('.') && !Digits()) return false;
        if (Take('e') || Take('E')) {
            // At most one sign; the minus is tried only when there was no plus.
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

    bool Word(const std::string& path, std::string_view word)
    {
        // Near the end substr gives a shorter piece, which cannot match. Letters directly after
        // the word are left for the caller to reject.
        if (text_.substr(at_, word.size()) != word) return false;
        at_ += word.size();
        words.emplace(path, word);
        return true;
    }

    // Moves on only on a match, so callers can use it to test for optional characters.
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

}  // namespace testsupport
