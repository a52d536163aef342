// The output paths scan texts in blocks of 64 and 16 bytes, then byte by
// byte; a byte that must be treated on its own has to be found at every
// position of each (100 bytes: 64 + 2 * 16 + 4).
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "calc/cp1252.h"
#include "calc/json_output.h"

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
        for (std::size_t at = 0; at < 100; ++at) {
            std::string text(100, 'x');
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

}  // namespace
}  // namespace lingls
