// One entry of the exact row sum a/b + (p/q)(c/d) in machine words, for
// the entries and factors up to the large-coefficient question, which mostly
// fit one or two 64-bit limbs: the same fraction in lowest terms as the
// general code makes, at a fraction of its cost.
#pragma once

#include "calc/machine_words.h"

namespace lingls {

struct WideSigned {
    Wide magnitude = 0;
    bool negative = false;
};

// The factor p/q (in lowest terms, q > 0) of one row sum in machine words,
// with p over the last denominator met cancelled: the entries of a row often
// share their denominator.
class WideFactor {
public:
    // Whether p (not 0) and q fit two limbs each.
    bool Read(const Integer& p, const Integer& q);
    // r/s = (p c)/(q d) in lowest terms for c/d in lowest terms, c != 0;
    // false when r or s needs more than 128 bits.
    bool Times(const WideSigned& c, Wide d, WideSigned& r, Wide& s);

private:
    WideSigned p_;
    Wide q_ = 1;
    Wide lastDenominator_ = 0, pPart_ = 0, dPart_ = 0;
};

// a/b becomes a/b + factor (c/d) in lowest terms, for a/b and c/d in lowest
// terms (a 0 over any denominator) and c != 0.  False, with a and b left as
// they are, when a number of the way might need more than 128 bits.
bool AddEntryMultipleInWords(Integer& a, Integer& b, const Integer& c, const Integer& d, WideFactor& factor);

}  // namespace lingls
