// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

// A stored colour is one integer R + 256·(G + 256·B), each channel 0–255.
using Colour = std::int32_t;

constexpr Colour RGB(int r, int g, int b) {
    return r + 256 * (g + 256 * b);
}
constexpr int colourRed(Colour c) {
    return c & 0xff;
}
constexpr int colourGreen(Colour c) {
    return (c >> 8) & 0xff;
}
constexpr int colourBlue(Colour c) {
    return (c >> 16) & 0xff;
}
