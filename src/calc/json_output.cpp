#include "calc/json_output.h"

#include <functional>
#include <string_view>

#include "calc/answer_names.h"
#include "calc/byte_blocks.h"
#include "calc/classroom_json.h"
#include "calc/cp1252.h"

namespace lingls {
namespace {

// Builds the text in a buffer that goes to the sink every 64 KiB, so that a
// protocol of many megabytes is never held twice.
class JsonWriter {
public:
    using Sink = std::function<void(std::string_view)>;
    explicit JsonWriter(Sink sink) : sink_(std::move(sink)) {}
    ~JsonWriter() { Flush(); }

    void Raw(std::string_view text)
    {
        buffer_ += text;
        if (buffer_.size() > 1 << 16) Flush();
    }

    // A Windows-1252 text as a JSON string.
    void String(std::string_view bytes)
    {
        buffer_ += '"';
        while (!bytes.empty()) {
            // plain ASCII stretches are copied whole, 64 KiB at most at once
            const std::size_t plain = PlainPrefixLength(bytes.substr(0, 1 << 16));
            buffer_.append(bytes.data(), plain);
            bytes.remove_prefix(plain);
            if (!bytes.empty() && !IsPlain(bytes.front())) {
                Escaped(static_cast<unsigned char>(bytes.front()));
                bytes.remove_prefix(1);
            }
            if (buffer_.size() > 1 << 16) Flush();
        }
        buffer_ += '"';
    }

    static bool IsPlain(char c)
    {
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
    }

    // The length of the IsPlain bytes at the start.  The bytes from 0x80 on
    // are the negative ones, so one comparison finds them and the controls.
    static std::size_t PlainPrefixLength(std::string_view bytes)
    {
        std::size_t i = UnflaggedLength(
            bytes, [](ByteBlock block) { return (block < 0x20) | (block == '"') | (block == '\\'); });
        while (i < bytes.size() && IsPlain(bytes[i])) ++i;
        return i;
    }

    void Escaped(unsigned char byte)
    {
        switch (byte) {
        case '"': buffer_ += "\\\""; break;
        case '\\': buffer_ += "\\\\"; break;
        case '\n': buffer_ += "\\n"; break;
        case '\r': buffer_ += "\\r"; break;
        case '\t': buffer_ += "\\t"; break;
        default:
            if (byte < 0x20) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", byte);
                buffer_ += hex;
            } else {
                AppendUtf8OfCp1252(buffer_, byte);
            }
        }
    }

    void Flush()
    {
        if (buffer_.empty()) return;
        sink_(buffer_);
        buffer_.clear();
    }

private:
    Sink sink_;
    std::string buffer_;
};

// The input field as the window and the page show it: a typed character
// that the code page lacks stands as typed, where the plain conversion of
// the run's text would give U+FFFD (which is also what an invalid byte
// stays).
void WriteInput(JsonWriter& json, const RunResult& result)
{
    if (result.typedOutside.empty()) {
        json.String(result.input);
        return;
    }
    std::string converted;
    {
        JsonWriter plain([&converted](std::string_view part) { converted += part; });
        plain.String(result.input);
    }
    constexpr std::string_view replacement = "\xEF\xBF\xBD";
    std::size_t from = 0;
    for (const std::string& typed : result.typedOutside) {
        const std::size_t at = converted.find(replacement, from);
        if (at == std::string::npos) break;
        json.Raw(std::string_view(converted).substr(from, at - from));
        json.Raw(typed);
        from = at + replacement.size();
    }
    json.Raw(std::string_view(converted).substr(from));
}

void Write(JsonWriter& json, const RunResult& result)
{
    json.Raw("{\"format\": ");
    json.Raw(std::to_string(jsonFormat));
    json.Raw(",\n \"solved\": ");
    json.Raw(result.solved ? "true" : "false");
    json.Raw(",\n \"input\": ");
    WriteInput(json, result);
    json.Raw(",\n \"solutions\": ");
    json.String(result.solutions);
    json.Raw(",\n \"protocol\": ");
    json.String(result.protocol);
    json.Raw(",\n \"messages\": [");
    bool first = true;
    for (const DialogRecord& dialog : result.dialogs) {
        json.Raw(first ? "\n  " : ",\n  ");
        first = false;
        json.Raw(dialog.mode == DialogMode::Error ? "{\"kind\": \"error\", \"text\": " : "{\"kind\": \"question\", \"text\": ");
        json.String(dialog.text);
        json.Raw(", \"answer\": \"");
        json.Raw(AnswerName(dialog.answer));
        json.Raw("\"}");
    }
    json.Raw("],\n \"sounds\": [");
    first = true;
    for (Sound sound : result.sounds) {
        json.Raw(first ? "" : ", ");
        first = false;
        json.Raw(sound == Sound::Error ? "\"error\"" : "\"information\"");
    }
    json.Raw("]");
    if (result.solved) {
        json.Raw(",\n \"variables\": ");
        json.String(result.variables);
        json.Raw(",\n \"values\": [");
        for (std::size_t i = 0; i < result.values.size(); ++i) {
            json.Raw(i == 0 ? "\n  {\"variable\": \"" : ",\n  {\"variable\": \"");
            json.Raw(std::string_view(&result.variables[i], 1));
            // whole numbers of any length, written out in full
            json.Raw("\", \"numerator\": ");
            json.Raw(result.values[i].numerator);
            json.Raw(", \"denominator\": ");
            json.Raw(result.values[i].denominator);
            json.Raw("}");
        }
        json.Raw("]");
    }
    json.Raw(ClassroomJsonKeys(result));
    json.Raw("}\n");
}

}  // namespace

void WriteJson(std::FILE* out, const RunResult& result)
{
    JsonWriter json([out](std::string_view text) { std::fwrite(text.data(), 1, text.size(), out); });
    Write(json, result);
}

std::string JsonText(const RunResult& result)
{
    std::string text;
    {
        JsonWriter json([&text](std::string_view part) { text += part; });
        Write(json, result);
    }
    return text;
}

}  // namespace lingls
