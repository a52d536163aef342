// The four built-in example systems (Windows-1252 byte strings).
#pragma once

#include <string>

namespace lingls {

// number from 1 to 4; example 4 is also the one solved at start-up.
const std::string& ExampleText(int number);

}  // namespace lingls
