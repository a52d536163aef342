// Numbers as the protocol and the solutions print them: fixed notation with a
// point, no grouping, whatever the process locale is, and never "-0" in any
// form (a number that prints as zero prints without a sign).
#pragma once

#include <string>

#include "calc/integer.h"

namespace lingls {

// Like printf("%1.<decimals>lf") of the exact binary value, rounded to
// nearest with ties to even; "nan", "-nan", "inf" and "-inf" as printf has them.
std::string FixedText(double number, int decimals = 0);
// The same text put into text, whose memory is used again: a printout sets
// the texts of thousands of cells.
void AssignFixedText(std::string& text, double number, int decimals = 0);

// The exact value numerator/denominator (denominator > 0) rounded to the
// given number of decimals, ties to even.
std::string FixedText(const Integer& numerator, const Integer& denominator, int decimals);

}  // namespace lingls
