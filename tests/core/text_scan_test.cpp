// The output paths scan texts in blocks of 64 and 16 bytes (the JSON output
// in rounds of 64 that read up to 128, in blocks of 16 or 32), then byte by
// byte; a byte that must be treated on its own has to be found at every
// position of each (300 bytes: rounds, a tail of less than two rounds).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calc/cp1252.h"
#include "calc/json_output.h"
#include "calc/json_plain_copy.h"

namespace lingls {
namespace {

// The protocol key of JSON, byte by byte, as the format has it.
std::string EscapedByteByByte(const std::string& text)
{
    std::string out;
    for (unsigned char byte : text) {
        if (byte == '"') out += "\\\"";
        else if (byte == '\\') out += "\\\\";
        else if (byte == '\n') out += "\\n";
        else if (byte == '\r') out += "\\r";
        else if (byte == '\t') out += "\\t";
        else if (byte < 0x20) {
            char hex[8];
            std::snprintf(hex, sizeof hex, "\\u%04x", byte);
            out += hex;
        } else if (byte >= 0x80) {
            out += Utf8FromCp1252(std::string(1, static_cast<char>(byte)));
        } else {
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string ProtocolInJson(const std::string& protocol)
{
    RunResult result;
    result.protocol = protocol;
    const std::string json = JsonText(result);
    const std::string key = "\"protocol\": \"";
    const std::size_t start = json.find(key) + key.size();
    return json.substr(start, json.find("\",\n \"messages\"") - start);
}

TEST(TextScan, EveryByteToTreatIsFoundAtEveryPosition)
{
    // blank, tilde and DEL are plain; the others are not
    const std::string bytes = std::string(" ~\x7f\"\\\n\r\t\x01\x1f\x80\xe4\xff", 13) + std::string(1, '\0');
    for (char byte : bytes) {
        for (std::size_t at = 0; at < 300; ++at) {
            std::string text(300, 'x');
            text[at] = byte;
            const bool ascii = static_cast<unsigned char>(byte) < 0x80;
            EXPECT_EQ(AsciiPrefixLength(text), ascii ? text.size() : at) << int(byte) << " at " << at;
            EXPECT_EQ(ProtocolInJson(text), EscapedByteByByte(text)) << int(byte) << " at " << at;
        }
    }
}

// A protocol of several times the writer's buffer, with bytes to escape at
// every distance from its ends.
TEST(TextScan, ProtocolsBeyondTheBufferAreEscapedWhole)
{
    std::string text;
    for (std::size_t i = 0; text.size() < 300000; ++i) {
        text.append(i % 211, 'x');
        text += i % 3 == 0 ? '\n' : i % 3 == 1 ? '"' : '\xe4';
    }
    EXPECT_EQ(ProtocolInJson(text), EscapedByteByByte(text));
}

using Copy = void (*)(const char*&, const char*, char*&, const char*);
const Copy jsonCopies[] = {CopyJsonPlain, CopyJsonPlainInNarrowBlocks};

// Each JSON copy stops at every byte that needs an escape other than «\n».
TEST(TextScan, JsonCopiesStopAtEveryByteToEscapeAtEveryPosition)
{
    const std::string bytes = std::string("\"\\\r\t\x01\x1f\x80\xe4\xff", 9) + std::string(1, '\0');
    for (const Copy copy : jsonCopies) {
        for (char byte : bytes) {
            for (std::size_t at = 0; at < 300; ++at) {
                std::string text(300, ' ');
                text[at] = byte;
                if (at > 0) text[at / 2] = at % 2 == 0 ? '\n' : '~';
                std::string out(400, '#');
                const char* in = text.data();
                char* to = out.data();
                copy(in, text.data() + text.size(), to, out.data() + out.size());
                ASSERT_EQ(in, text.data() + at) << int(byte) << " at " << at;
                ASSERT_EQ(out.substr(0, static_cast<std::size_t>(to - out.data())), EscapedByteByByte(text.substr(0, at)))
                    << int(byte) << " at " << at;
            }
        }
    }
}

// The JSON copy with both block widths, on texts with line feeds at every
// two places of the first two rounds (next to each other, at the ends of
// blocks and rounds), a «"» in the third round that ends the copy, and the room
// ending at several places: the copy is the start of the escaped text, as
// long as the room allows, and nothing is written past the room (within it
// a round may write beyond what it copied).
TEST(TextScan, JsonCopyOfLineFeedsAtEveryTwoPlacesAndEveryRoom)
{
    for (const Copy copy : jsonCopies) {
        for (std::size_t first = 0; first < 130; ++first) {
            for (std::size_t second = first + 1; second < 132; ++second) {
                std::string text(260, 'y');
                text[first] = '\n';
                text[second] = '\n';
                text[150] = '"';
                const std::string expected = EscapedByteByByte(text.substr(0, 150));
                const std::size_t rooms[] = {expected.size() + 50, expected.size(), 3 * 64 + first, first + 1};
                for (const std::size_t room : rooms) {
                    std::string out(room + 64, '#');
                    const char* in = text.data();
                    char* to = out.data();
                    copy(in, text.data() + text.size(), to, out.data() + room);
                    const auto written = static_cast<std::size_t>(to - out.data());
                    ASSERT_LE(written, room) << first << " " << second;
                    ASSERT_EQ(out.substr(0, written), expected.substr(0, written)) << first << " " << second;
                    ASSERT_EQ(out.substr(room), std::string(64, '#')) << first << " " << second;
                    // it stops at the «"» or for want of room, after whole escapes
                    ASSERT_EQ(EscapedByteByByte(text.substr(0, static_cast<std::size_t>(in - text.data()))),
                              out.substr(0, written));
                    if (room >= expected.size()) ASSERT_EQ(in, text.data() + 150) << first << " " << second;
                    else ASSERT_GE(written + 1, room) << first << " " << second;
                }
            }
        }
    }
}

}  // namespace
}  // namespace lingls
