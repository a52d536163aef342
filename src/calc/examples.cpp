/*
 * Hands out fixed texts from an array built on the first call and kept until the program ends, so
 * the returned reference stays valid.
 */
#include "calc/examples.h"

#include <array>

namespace lingls {

const std::string& ExampleText(int number)
{
    static const std::array<std::string, 4> examples = {
        "\n y = 1/2x + 6\n\n y = 3/2 x - 4",
        "\n 3a + 2z = 4,25 - 5y\n\n - a - 6z = -3 -8y\n\n 2a + 3z = 7y + 3/2\n",
        "\n - 6z - 5u = x + 8,5\n\n - 1/2w + 3y = 12\n\n + 3z = 41\n\n 6z - 85,5 = - x  \n\n x = - 6z - 2w + 75,5\n",
        "\n 8a - b + 6c + 8d - 4e - 1/2f = 33\n\n 6a - 3/2b + 6c - 2d + 3e -2/3f = 24\n\n"
        " 8a + 5/2b + 8c - 4d - 3e + 2f = 18\n\n -3a + 7b - 7c -6d + 9e - 1/3f = 9\n\n"
        " a + 2b -3c + 6d - 4e + 2f = 12\n\n 2a + 28b - 6c - 20d + e + 6f = 1\n",
    };
    // Number 1 reads index 0; 0 or 5 makes at() throw std::out_of_range.
    return examples.at(static_cast<std::size_t>(number - 1));
}

}  // namespace lingls
