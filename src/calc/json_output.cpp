#include "calc/json_output.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "calc/answer_names.h"
#include "calc/classroom_json.h"
#include "calc/cp1252.h"
#include "calc/json_plain_copy.h"

namespace lingls {
namespace {

// Builds the text in a buffer that goes to the sink every 64 KiB, so that a
// protocol of many megabytes is never held twice.
class JsonWriter {
public:
    using Sink = std::function<void(std::string_view)>;
    explicit JsonWriter(Sink sink) : sink_(std::move(sink)), buffer_(new char[capacity]) {}
    ~JsonWriter() { Flush(); }

    void Raw(std::string_view text)
    {
        if (text.size() > Room()) Flush();
        if (text.size() > Room()) {
            sink_(text);
            return;
        }
        std::memcpy(buffer_.get() + used_, text.data(), text.size());
        used_ += text.size();
    }

    // A Windows-1252 text as a JSON string.
    void String(std::string_view bytes)
    {
        Raw("\"");
        while (!bytes.empty()) {
            if (Room() < 256) Flush();  // room for whole rounds of the copy
            bytes.remove_prefix(CopyPlain(bytes));
            if (!bytes.empty() && !IsJsonPlain(bytes.front())) {
                Escaped(static_cast<unsigned char>(bytes.front()));
                bytes.remove_prefix(1);
            }
        }
        Raw("\"");
    }

    void Flush()
    {
        if (used_ == 0) return;
        sink_(std::string_view(buffer_.get(), used_));
        used_ = 0;
    }

private:
    static constexpr std::size_t capacity = std::size_t{1} << 16;

    std::size_t Room() const { return capacity - used_; }

    // Copies the IsJsonPlain bytes and the line feeds at the start, as many as
    // there is room for, and returns the number of bytes read.
    std::size_t CopyPlain(std::string_view bytes)
    {
        const char* in = bytes.data();
        char* out = buffer_.get() + used_;
        CopyJsonPlain(in, in + bytes.size(), out, buffer_.get() + capacity);
        used_ = static_cast<std::size_t>(out - buffer_.get());
        return static_cast<std::size_t>(in - bytes.data());
    }

    void Escaped(unsigned char byte)
    {
        switch (byte) {
        case '"': Raw("\\\""); break;
        case '\\': Raw("\\\\"); break;
        case '\n': Raw("\\n"); break;
        case '\r': Raw("\\r"); break;
        case '\t': Raw("\\t"); break;
        default:
            if (byte < 0x20) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\u%04x", byte);
                Raw(hex);
            } else {
                std::string utf8;
                AppendUtf8OfCp1252(utf8, byte);
                Raw(utf8);
            }
        }
    }

    Sink sink_;
    std::unique_ptr<char[]> buffer_;
    std::size_t used_ = 0;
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
