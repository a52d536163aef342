// Numbers as the protocol and the solutions print them: fixed notation with a
// point, no grouping, whatever the process locale is.
#pragma once

#include <string>

namespace lingls {

// Like printf("%1.<decimals>lf"), but never "-0" (nor "-0.000…"): a number
// that prints as zero prints without a sign.
std::string FixedText(double number, int decimals = 0);

// The width of a number in a printout: the length of FixedText without its
// minus sign.
int NumberWidth(double number);

}  // namespace lingls
