#pragma once

#include "console/decimal.hpp"
#include "console/input.hpp"

#include <cstdint>

namespace console {

// The readers behave as the C library's formatted reads "%lf" and "%d" in the
// "C" locale, whatever the locale: they skip white space (line breaks
// included), convert the number that starts there and leave the byte after
// it unread. They look one byte ahead at most, so a reader that has its
// number returns without waiting for more input. Where no input has come yet,
// they wait for it, as the source does: only the end of input or a failed
// read ends a number.

// A decimal floating-point number: optional sign, digits with an optional
// fraction, optional exponent. Its value is the C library's strtod of the same
// text. An exponent mark without digits is consumed, as "%lf" does ("1e+x"
// gives 1 and leaves "x"). Infinity and not-a-number words and hexadecimal
// forms are not decimal numbers: "nan" gives no number, "0x10" gives 0 and
// leaves "x10".
struct DoubleReading {
    bool converted = false; // false: no number at the read position, or end of input
    double value = 0.0;     // 0 unless converted
};

DoubleReading readDouble(Input& in);

// Two numbers with one formatted read, as "%lf %lf" reads them: the second is
// read only where the first was converted and no failed read ended it, as the
// C library's read stops at the error. Where the first is not converted,
// neither is the second.
struct TwoDoubles {
    DoubleReading first;
    DoubleReading second;
};

TwoDoubles readTwoDoubles(Input& in);

// What readDouble reads, before it is converted: the number's digits and
// exponent as collected from the input, in number. Returns false, and leaves
// number as it was, where no number starts at the read position.
bool readDecimalText(Input& in, DecimalText& number);

enum class IntStatus {
    ok,         // value holds the number
    noNumber,   // no digits at the read position, or end of input
    outOfRange, // the digits' value does not fit a signed 32-bit integer
};

struct IntReading {
    IntStatus status = IntStatus::noNumber;
    std::int32_t value = 0; // 0 unless status is ok
};

// An optionally signed run of decimal digits, consumed whole in every case;
// a value outside the 32-bit range is reported, never wrapped.
IntReading readInt(Input& in);

// Two integers with one formatted read, as "%d %d": the second is read only
// where the first is ok and no failed read ended it.
struct TwoInts {
    IntReading first;
    IntReading second;
};

TwoInts readTwoInts(Input& in);

} // namespace console
