#include "number_text.h"

#include <charconv>
#include <cmath>
#include <vector>

namespace lingls {

std::string FixedText(double number, int decimals)
{
    if (std::isnan(number)) return std::signbit(number) ? "-nan" : "nan";
    if (std::isinf(number)) return number < 0 ? "-inf" : "inf";

    char buffer[400];  // the largest double has 309 digits
    auto result = std::to_chars(buffer, buffer + sizeof buffer, number, std::chars_format::fixed, decimals);
    std::string text;
    if (result.ec == std::errc()) {
        text.assign(buffer, result.ptr);
    } else {
        std::vector<char> large(static_cast<std::size_t>(decimals) + 400);
        result = std::to_chars(large.data(), large.data() + large.size(), number, std::chars_format::fixed, decimals);
        text.assign(large.data(), result.ptr);
    }
    if (!text.empty() && text[0] == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

int NumberWidth(double number)
{
    const std::string text = FixedText(number);
    return static_cast<int>(text.size()) - (text[0] == '-' ? 1 : 0);
}

}  // namespace lingls
