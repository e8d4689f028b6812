#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace {

// A finite, non-negative value as decimal digits d0 d1 ... with value 0.d0d1... × 10^point.
struct Decimal {
    std::string digits; // no leading zeros unless the value is 0
    int point = 0;
};

Decimal fromScientific(const char* text) {
    // text: "d.ddde[+-]xx" or "de[+-]xx"
    Decimal d;
    const char* p = text;
    while (*p && *p != 'e') {
        if (*p >= '0' && *p <= '9') d.digits.push_back(*p);
        ++p;
    }
    int exponent = 0;
    if (*p == 'e') exponent = std::atoi(p + 1);
    d.point = exponent + 1;
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    if (d.digits == "0") d.point = 1;
    return d;
}

// Writes the digits in fixed notation with exactly `decimals` places and at least `minInt`
// digits before the point.
std::string toFixed(const Decimal& d, int decimals, int minInt) {
    std::string intPart, fracPart;
    for (int i = 0; i < d.point; ++i)
        intPart.push_back(i < static_cast<int>(d.digits.size()) ? d.digits[i] : '0');
    for (int i = 0; i < decimals; ++i) {
        const int idx = d.point + i;
        fracPart.push_back(idx >= 0 && idx < static_cast<int>(d.digits.size()) ? d.digits[idx]
                                                                               : '0');
    }
    const size_t nz = intPart.find_first_not_of('0');
    intPart = nz == std::string::npos ? std::string() : intPart.substr(nz);
    while (static_cast<int>(intPart.size()) < minInt)
        intPart.insert(intPart.begin(), '0');
    if (intPart.empty())
        intPart.push_back(
            '0'); // not `= "0"`: GCC 12 warns falsely (-Wrestrict) on that inlined assignment
    return decimals > 0 ? intPart + "." + fracPart : intPart;
}

} // namespace

QString plainText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("N/A");
    if (value == 0) return QStringLiteral("0");
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(value));
    const Decimal d = fromScientific(buf);
    const int decimals = std::max(0, static_cast<int>(d.digits.size()) - d.point);
    std::string text = toFixed(d, decimals, 1);
    if (value < 0) text.insert(text.begin(), '-');
    return QString::fromLatin1(text.c_str());
}

int writeNumber(char* out, double value, const char* pattern) {
    if (!std::isfinite(value)) {
        std::memcpy(out, "N/A", 3);
        return 3;
    }
    int minInt = 0, decimals = 0;
    bool afterPoint = false;
    for (const char* p = pattern; *p; ++p) {
        if (*p == '.')
            afterPoint = true;
        else if (*p == '0')
            (afterPoint ? decimals : minInt)++;
    }
    // The patterns in use have a few zeros; more than 40 on either side are not kept.
    minInt = std::clamp(minInt, 1, 40);
    decimals = std::min(decimals, 40);
    // The shortest decimal form: digits d0 d1 ... dn-1 with value 0.d0d1... × 10^point, no
    // trailing zeros, one "0" for zero.
    char sci[64];
    const auto res =
        std::to_chars(sci, sci + sizeof sci - 1, std::fabs(value), std::chars_format::scientific);
    *res.ptr = '\0';
    char digits[40];
    int n = 0;
    const char* p = sci;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9') digits[n++] = *p;
    int point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    while (n > 1 && digits[n - 1] == '0')
        --n;
    if (n == 1 && digits[0] == '0') point = 1;
    // Round half away from zero at `decimals` places, on that form. A leading carry has a
    // place kept in front of the digits.
    char* d = digits + 1;
    std::memmove(d, digits, static_cast<std::size_t>(n));
    const int keep = point + decimals;
    if (keep < 0) {
        d[0] = '0', n = 1, point = 1;
    } else if (keep < n) {
        const bool up = d[keep] >= '5';
        n = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d[i] == '9')
                d[i--] = '0';
            if (i >= 0) {
                d[i]++;
            } else {
                --d;
                d[0] = '1';
                ++n;
                ++point;
            }
        }
        if (n == 0) d[0] = '0', n = 1, point = 1;
    }
    // Fixed notation: the integer digits without leading zeros, padded to minInt, then exactly
    // `decimals` places.
    auto digitAt = [&](int i) { return i >= 0 && i < n ? d[i] : '0'; };
    int first = 0;
    while (first < point && digitAt(first) == '0')
        ++first;
    const int intDigits = std::max(0, point - first);
    char* o = out;
    bool nonZero = false;
    *o++ = '-'; // dropped below when the value is not negative or all its digits are zero
    for (int i = intDigits; i < minInt; ++i)
        *o++ = '0';
    for (int i = first; i < point; ++i) {
        const char c = digitAt(i);
        nonZero = nonZero || c != '0';
        *o++ = c;
    }
    if (decimals > 0) {
        *o++ = '.';
        for (int i = 0; i < decimals; ++i) {
            const char c = digitAt(point + i);
            nonZero = nonZero || c != '0';
            *o++ = c;
        }
    }
    const int length = static_cast<int>(o - out);
    if (value < 0 && nonZero) return length;
    std::memmove(out, out + 1, static_cast<std::size_t>(length - 1));
    return length - 1;
}

QString formatNumber(double value, const char* pattern) {
    char text[kNumberTextRoom];
    return QString::fromLatin1(text, writeNumber(text, value, pattern));
}

QString unformattedNumber(double value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + plainText(value) + QStringLiteral(" ");
}

double readNumber(const QString& text) {
    const QByteArray bytes = text.toLatin1();
    const char* p = bytes.constData();
    const char* end = p + bytes.size();
    auto skipBlanks = [&] {
        while (p < end && (*p == ' ' || *p == '\t'))
            ++p;
    };
    skipBlanks();
    bool negative = false;
    if (p < end && (*p == '+' || *p == '-')) {
        negative = *p == '-';
        ++p;
        skipBlanks();
    }
    const char* start = p;
    int mantissaDigits = 0;
    while (p < end && *p >= '0' && *p <= '9')
        ++p, ++mantissaDigits;
    if (p < end && *p == '.') {
        ++p;
        while (p < end && *p >= '0' && *p <= '9')
            ++p, ++mantissaDigits;
    }
    if (mantissaDigits == 0) return 0;
    if (p < end && (*p == 'e' || *p == 'E')) {
        const char* q = p + 1;
        if (q < end && (*q == '+' || *q == '-')) ++q;
        if (q < end && *q >= '0' && *q <= '9') {
            while (q < end && *q >= '0' && *q <= '9')
                ++q;
            p = q;
        }
    }
    double value = 0;
    const auto res = std::from_chars(start, p, value);
    if (res.ec == std::errc::result_out_of_range) {
        // from_chars leaves the value alone: tell overflow from underflow by the decimal
        // magnitude (digits before the point, or minus the zeros after it, plus the exponent).
        long magnitude = 0;
        const char* q = start;
        while (q < p && *q == '0')
            ++q;
        while (q < p && *q >= '0' && *q <= '9')
            ++q, ++magnitude;
        if (q < p && *q == '.') {
            ++q;
            if (magnitude == 0)
                while (q < p && *q == '0')
                    ++q, --magnitude;
            while (q < p && *q >= '0' && *q <= '9')
                ++q;
        }
        if (q < p && (*q == 'e' || *q == 'E')) {
            ++q;
            const bool negExp = q < p && *q == '-';
            if (q < p && (*q == '+' || *q == '-')) ++q;
            long exp = 0;
            while (q < p && *q >= '0' && *q <= '9') {
                if (exp < 100000000) exp = exp * 10 + (*q - '0');
                ++q;
            }
            magnitude += negExp ? -exp : exp;
        }
        value = magnitude > 0 ? std::numeric_limits<double>::max() : 0.0;
    } else if (res.ec != std::errc()) {
        value = 0;
    }
    if (!std::isfinite(value)) value = std::numeric_limits<double>::max();
    return negative ? -value : value;
}

int cintEven(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);
    if (r >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

int floorInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::floor(value);
    if (r >= std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (r <= std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}
