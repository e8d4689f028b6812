// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

#include <algorithm>

// Qt shares an image copy of more than about a hundred device rows among its drawing threads:
// worth it for a large area, but for a strip or a small box waking them costs more than the
// copy. Areas under kThreadedCopyPixels device pixels are therefore copied a band of at most
// kCopyBandRows device rows at a time, on the calling thread.
inline constexpr int kCopyBandRows = 88;
inline constexpr double kThreadedCopyPixels = 200000;

// Calls copy(rows) for each band of `area` (rows of `area`'s own coordinates, `rowsPerBand`
// of them a band), or once with the whole of it where it covers `devicePixels` of
// kThreadedCopyPixels or more.
template <class Copy>
void forEachCopyBand(const QRect& area, double devicePixels, int rowsPerBand, Copy copy) {
    if (devicePixels >= kThreadedCopyPixels) {
        copy(area);
        return;
    }
    const int band = std::max(1, rowsPerBand);
    for (int y = area.top(); y <= area.bottom(); y += band)
        copy(QRect(area.left(), y, area.width(), std::min(band, area.bottom() + 1 - y)));
}
