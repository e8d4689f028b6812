// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>

namespace {

// A finite, non-negative value as decimal digits d[0] ... d[n - 1] with value
// 0.d0d1... × 10^point: no trailing zeros, one "0" for zero. A place is kept in front of the
// digits for a carry that rounding brings.
struct Digits {
    char room[41];
    int at = 1; // where d[0] is in room
    int n = 0;
    int point = 1;
    char* d() { return room + at; }
    const char* d() const { return room + at; }
};

// From a printed scientific form, "d.ddde[+-]xx" or "de[+-]xx".
Digits fromScientific(const char* text) {
    Digits g;
    const char* p = text;
    for (; *p && *p != 'e'; ++p)
        if (*p >= '0' && *p <= '9' && g.n < 40) g.d()[g.n++] = *p;
    g.point = (*p == 'e' ? std::atoi(p + 1) : 0) + 1;
    while (g.n > 1 && g.d()[g.n - 1] == '0')
        --g.n;
    if (g.n == 1 && g.d()[0] == '0') g.point = 1;
    return g;
}

// Writes the digits in fixed notation into out (room for kNumberTextRoom characters): the
// integer digits without leading zeros, padded to minInt, then exactly `decimals` places, with
// a minus in front when negative and a digit written is not zero. Returns the length.
int writeFixed(char* out, const Digits& g, int decimals, int minInt, bool negative) {
    auto digitAt = [&](int i) { return i >= 0 && i < g.n ? g.d()[i] : '0'; };
    int first = 0;
    while (first < g.point && digitAt(first) == '0')
        ++first;
    const int intDigits = std::max(0, g.point - first);
    char* o = out;
    bool nonZero = false;
    *o++ = '-'; // dropped below when not wanted
    for (int i = intDigits; i < minInt; ++i)
        *o++ = '0';
    for (int i = first; i < g.point; ++i) {
        const char c = digitAt(i);
        nonZero = nonZero || c != '0';
        *o++ = c;
    }
    if (decimals > 0) {
        *o++ = '.';
        for (int i = 0; i < decimals; ++i) {
            const char c = digitAt(g.point + i);
            nonZero = nonZero || c != '0';
            *o++ = c;
        }
    }
    const int length = static_cast<int>(o - out);
    if (negative && nonZero) return length;
    std::memmove(out, out + 1, static_cast<std::size_t>(length - 1));
    return length - 1;
}

} // namespace

QString plainText(double value) {
    if (!std::isfinite(value)) return QStringLiteral("N/A");
    if (value == 0) return QStringLiteral("0");
    char sci[64];
    std::snprintf(sci, sizeof sci, "%.14e", std::fabs(value));
    const Digits g = fromScientific(sci);
    // Every digit of the 15 significant ones kept: at most 338 places, for the smallest double.
    char text[kNumberTextRoom];
    return QString::fromLatin1(text, writeFixed(text, g, std::max(0, g.n - g.point), 1, value < 0));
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
    // The shortest decimal form.
    char sci[64];
    const auto res =
        std::to_chars(sci, sci + sizeof sci - 1, std::fabs(value), std::chars_format::scientific);
    *res.ptr = '\0';
    Digits g = fromScientific(sci);
    // Round half away from zero at `decimals` places, on that form.
    char* d = g.d();
    const int keep = g.point + decimals;
    if (keep < 0) {
        d[0] = '0', g.n = 1, g.point = 1;
    } else if (keep < g.n) {
        const bool up = d[keep] >= '5';
        g.n = keep;
        if (up) {
            int i = keep - 1;
            while (i >= 0 && d[i] == '9')
                d[i--] = '0';
            if (i >= 0) {
                d[i]++;
            } else {
                g.at = 0; // the place kept in front
                g.d()[0] = '1';
                ++g.n;
                ++g.point;
            }
        }
        if (g.n == 0) g.d()[0] = '0', g.n = 1, g.point = 1;
    }
    return writeFixed(out, g, decimals, minInt, value < 0);
}

QString formatNumber(double value, const char* pattern) {
    char text[kNumberTextRoom];
    return QString::fromLatin1(text, writeNumber(text, value, pattern));
}

QString unformattedNumber(double value) {
    return (value < 0 ? QString() : QStringLiteral(" ")) + plainText(value) + QStringLiteral(" ");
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
