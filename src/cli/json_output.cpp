/*
 * Writes a run's outcome as one JSON object, piece by piece, without building the whole text in
 * memory. WriteJson fixes the order of the keys and passes punctuation and keys through Raw, texts
 * through String and the solution values through Number. All of them fill one buffer, which goes
 * to the stream whenever it passes 64 KiB and a last time when the writer is destroyed.
 */
#include "json_output.h"

#include <charconv>
#include <cmath>
#include <string>
#include <string_view>

#include "cp1252.h"
#include "number_text.h"

namespace lingls {
namespace {

class JsonWriter {
public:
    explicit JsonWriter(std::FILE* out) : out_(out) {}
    ~JsonWriter() { Flush(); }

    // The text goes out unchanged, so the caller must pass valid JSON pieces that need no
    // escaping.
    void Raw(std::string_view text)
    {
        buffer_ += text;
        if (buffer_.size() > 1 << 16) Flush();
    }

    // A Windows-1252 text as a JSON string.
    void String(std::string_view bytes)
    {
        buffer_ += '"';
        std::size_t i = 0;
        while (i < bytes.size()) {
            // plain ASCII stretches are copied whole
            std::size_t end = i;
            while (end < bytes.size() && end - i < (1 << 16) && IsPlain(bytes[end])) ++end;
            buffer_.append(bytes.data() + i, end - i);
            // Takes exactly one byte after the stretch, so the loop moves on even when the stretch
            // is empty. The stretch may also have ended at its length cap; then this byte can be a
            // plain one, which takes the default branch of Escaped.
            if (end < bytes.size()) Escaped(static_cast<unsigned char>(bytes[end++]));
            i = end;
            if (buffer_.size() > 1 << 16) Flush();
        }
        buffer_ += '"';
    }

    // Whole numbers in full (exact for every double); anything else in the
    // shortest form that reads back the same.
    void Number(double x)
    {
        // JSON has no infinity or NaN. This test has to come first, since an infinite x equals its
        // own floor and would pass as a whole number.
        if (!std::isfinite(x)) {
            Raw("null");
        } else if (x == std::floor(x)) {
            Raw(FixedText(x));
        } else {
            char text[64];
            const auto result = std::to_chars(text, text + sizeof text, x);
            // to_chars writes no terminating zero, so the length comes from the end pointer. The
            // shortest form of a double is far below 64 characters.
            Raw(std::string_view(text, static_cast<std::size_t>(result.ptr - text)));
        }
    }

    static bool IsPlain(char c)
    {
        // Where char is signed, bytes from 0x80 up are negative; the cast makes the range test
        // hold for them.
        const auto byte = static_cast<unsigned char>(c);
        return byte >= 0x20 && byte < 0x80 && c != '"' && c != '\\';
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
        // The stream belongs to the caller and is not closed here. A failed write shows only in
        // the stream's own error flag.
        std::fwrite(buffer_.data(), 1, buffer_.size(), out_);
        buffer_.clear();
    }

private:
    std::FILE* out_;
    std::string buffer_;
};

const char* AnswerName(DialogAnswer answer)
{
    switch (answer) {
    case DialogAnswer::Yes: return "ja";
    case DialogAnswer::No: return "nein";
    case DialogAnswer::Closed: return "ja";  // closing the question box counts as "Ja"
    // Leaves the switch for the common return below.
    case DialogAnswer::Ok: break;
    }
    return "ok";
}

}  // namespace

void WriteJson(std::FILE* out, const Calculation& run, const RecordingHost& host, bool solved)
{
    JsonWriter json(out);
    json.Raw("{\"format\": ");
    json.Raw(std::to_string(jsonFormat));
    json.Raw(",\n \"solved\": ");
    json.Raw(solved ? "true" : "false");
    json.Raw(",\n \"input\": ");
    json.String(host.Input());
    json.Raw(",\n \"solutions\": ");
    json.String(host.Solutions());
    json.Raw(",\n \"protocol\": ");
    json.String(host.Protocol());
    json.Raw(",\n \"messages\": [");
    bool first = true;
    for (const DialogRecord& dialog : host.Dialogs()) {
        json.Raw(first ? "\n  " : ",\n  ");
        first = false;
        json.Raw(dialog.mode == DialogMode::Error ? "{\"kind\": \"error\", \"text\": " : "{\"kind\": \"question\", \"text\": ");
        json.String(dialog.text);
        json.Raw(", \"answer\": \"");
        json.Raw(AnswerName(dialog.answer));
        json.Raw("\"}");
    }
    json.Raw("],\n \"sounds\": [");
    // Starts the comma logic afresh for the second list; a list without entries comes out as [].
    first = true;
    for (Sound sound : host.Sounds()) {
        json.Raw(first ? "" : ", ");
        first = false;
        json.Raw(sound == Sound::Error ? "\"error\"" : "\"information\"");
    }
    json.Raw("]");
    // For an unsolved run both keys are absent, not empty, while the texts, messages and sounds
    // above are still written.
    if (solved) {
        json.Raw(",\n \"variables\": ");
        json.String(run.system.variableLetters);
        json.Raw(",\n \"values\": [");
        for (std::size_t i = 0; i < run.solutionValues.size(); ++i) {
            json.Raw(i == 0 ? "\n  {\"variable\": \"" : ",\n  {\"variable\": \"");
            // The value at i belongs to the letter at i, so the letters must be at least as many
            // as the values. Numerator and denominator stay separate, so a third is written as 1
            // and 3 instead of a rounded decimal.
            json.Raw(std::string_view(&run.system.variableLetters[i], 1));
            json.Raw("\", \"numerator\": ");
            json.Number(run.solutionValues[i].numerator);
            json.Raw(", \"denominator\": ");
            json.Number(run.solutionValues[i].denominator);
            json.Raw("}");
        }
        json.Raw("]");
    }
    json.Raw("}\n");
}

}  // namespace lingls
