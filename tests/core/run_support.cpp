#include "run_support.h"

#include "number_text.h"

namespace lingls::test {

std::string Analysed::FixedNumber(double x) { return FixedText(x); }

}  // namespace lingls::test
