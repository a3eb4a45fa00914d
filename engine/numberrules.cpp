#include "numberrules.h"

#include <charconv>
#include <cmath>
#include <limits>

double roundHalfEven(double value)
{
    // The default floating-point rounding mode is to nearest, ties to even.
    return std::nearbyint(value);
}

double floorOf(double value)
{
    return std::floor(value);
}

std::string toText(long long value)
{
    return std::to_string(value);
}

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

std::string_view trimBlanks(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

// Adds a digit to a decimal exponent, stopping at a bound far beyond any double's range.
long long accumulateExponent(long long exponent, char digit)
{
    constexpr long long bound = 1'000'000'000'000LL;
    return exponent >= bound ? bound : exponent * 10 + (digit - '0');
}

} // namespace

std::optional<double> readNumber(std::string_view text)
{
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::string_view unsignedNumber = text;

    // Walk the grammar, noting where the first significant digit stands so that a value out of
    // a double's range can be told too large from too small.
    std::size_t i = 0;
    std::size_t mantissaDigits = 0;
    long long significantIntegerDigits = 0;
    long long zerosBeforeSignificantFraction = 0;
    bool seenSignificant = false;
    for (; i < text.size() && isDigit(text[i]); ++i) {
        ++mantissaDigits;
        seenSignificant = seenSignificant || text[i] != '0';
        if (seenSignificant)
            ++significantIntegerDigits;
    }
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i) {
            ++mantissaDigits;
            if (!seenSignificant && text[i] == '0')
                ++zerosBeforeSignificantFraction;
            seenSignificant = seenSignificant || text[i] != '0';
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negativeExponent = text[i] == '-';
            ++i;
        }
        const std::size_t exponentStart = i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            exponent = accumulateExponent(exponent, text[i]);
        if (i == exponentStart)
            return std::nullopt;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return std::nullopt;

    double value = 0;
    const auto [end, error] = std::from_chars(unsignedNumber.data(),
                                              unsignedNumber.data() + unsignedNumber.size(), value);
    if (error == std::errc::result_out_of_range) {
        const long long decimalExponent = significantIntegerDigits > 0
                ? significantIntegerDigits - 1 + exponent
                : exponent - zerosBeforeSignificantFraction - 1;
        value = decimalExponent > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (error != std::errc() || end != unsignedNumber.data() + unsignedNumber.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}
