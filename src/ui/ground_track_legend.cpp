// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/ground_track_legend.h"

#include "render/ground_track_palette.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

using namespace groundTrackPalette;

namespace {

// Draws the key to the ground track's lines, shading and marks as swatches with captions that wrap
// to the widget's width. entryRects does the wrapping for both the size functions and paintEvent,
// so the height asked of the layout fits what is painted. The enumerators, captions and swatch
// cases are matched by index: a new entry has to take the same place in the enum and in captions.
enum Entry { ThisRevolution, NextTwo, Night, Sun, Satellite, InEclipse, kEntries };

constexpr int kSwatch = 24;  // the swatch's width, logical pixels
constexpr int kGap = 6;      // between swatch and caption
constexpr int kSpacing = 16; // between entries
constexpr int kMargin = 6;

} // namespace

GroundTrackLegend::GroundTrackLegend(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("picGroundTrackLegend"));
    setAccessibleName(QStringLiteral("Legend"));
    setAccessibleDescription(captions().join(QStringLiteral(", ")));
    // Qt then leaves the background unpainted, so paintEvent has to cover the whole rectangle
    // itself.
    setAttribute(Qt::WA_OpaquePaintEvent);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Lets the layout ask heightForWidth, as a narrower window needs more rows.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

QStringList GroundTrackLegend::captions() {
    return {QStringLiteral("This revolution"), QStringLiteral("The next two"),
            QStringLiteral("Night"),           QStringLiteral("Sun"),
            QStringLiteral("Satellite"),       QStringLiteral("In eclipse")};
}

int GroundTrackLegend::rowHeight() const {
    // The sun's rays reach 10 pixels from its centre.
    return std::max(fontMetrics().height(), 21) + 4;
}

std::vector<QRect> GroundTrackLegend::entryRects(int width) const {
    std::vector<QRect> rects;
    const QStringList texts = captions();
    int x = kMargin, y = kMargin;
    for (const QString& text : texts) {
        const int w = kSwatch + kGap + fontMetrics().horizontalAdvance(text);
        // The first entry of a row stays there even if it is too wide, which avoids an empty row.
        // With entries 100 wide in a width of 220, the second would start at 122 and end at 222,
        // past 214, so it moves to x = 6 on the next row.
        if (x > kMargin && x + w > width - kMargin) {
            x = kMargin;
            y += rowHeight();
        }
        rects.emplace_back(x, y, w, rowHeight());
        x += w + kSpacing;
    }
    return rects;
}

int GroundTrackLegend::heightForWidth(int width) const {
    // The last entry is in the lowest row. QRect's bottom is its last pixel, hence the 1: one row
    // of 25 from y = 6 ends at 30 and gives 37.
    return entryRects(width).back().bottom() + 1 + kMargin;
}

QSize GroundTrackLegend::sizeHint() const {
    // A width of about a million pixels keeps all entries in one row, whose right end is the
    // preferred width.
    const QRect last = entryRects(1 << 20).back();
    return QSize(last.right() + 1 + kMargin, rowHeight() + 2 * kMargin);
}

QSize GroundTrackLegend::minimumSizeHint() const {
    // No minimum width: the legend wraps rather than holding the window wide.
    return QSize(0, rowHeight() + 2 * kMargin);
}

void GroundTrackLegend::changeEvent(QEvent* event) {
    // Row height and entry widths come from the font, so the layout must ask for the sizes again.
    if (event->type() == QEvent::FontChange) updateGeometry();
    QWidget::changeEvent(event);
}

void GroundTrackLegend::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), kOcean);
    p.setRenderHint(QPainter::Antialiasing);
    const QStringList texts = captions();
    const std::vector<QRect> rects = entryRects(width());
    for (int k = 0; k < kEntries; ++k) {
        const QRect r = rects[static_cast<size_t>(k)];
        const QRectF swatch(r.left(), r.top(), kSwatch, r.height());
        const QPointF mid = swatch.center();
        // Cleared for each entry, so a brush left by one swatch cannot fill the outline of
        // another.
        p.setBrush(Qt::NoBrush);
        switch (k) {
        case ThisRevolution:
            p.setPen(QPen(kTrack[0], kTrackWidth));
            p.drawLine(QPointF(swatch.left(), mid.y()), QPointF(swatch.right(), mid.y()));
            break;
        case NextTwo:
            // Half the line in each colour, as one caption stands for two revolutions.
            p.setPen(QPen(kTrack[1], kTrackWidth));
            p.drawLine(QPointF(swatch.left(), mid.y()), QPointF(mid.x(), mid.y()));
            p.setPen(QPen(kTrack[2], kTrackWidth));
            p.drawLine(QPointF(mid.x(), mid.y()), QPointF(swatch.right(), mid.y()));
            break;
        case Night: {
            // The night side darkens land and sea alike: a patch of land under it.
            const QRectF patch = swatch.adjusted(2, 4, -2, -4);
            p.setPen(Qt::NoPen);
            p.fillRect(patch, kLand);
            p.fillRect(patch, kNight);
            p.setPen(QPen(kGrid, 1));
            p.drawRect(patch);
            break;
        }
        case Sun:
            paintSun(p, mid);
            break;
        case Satellite:
            paintSatellite(p, mid, kSatellite);
            break;
        case InEclipse:
            paintSatellite(p, mid, kSatelliteInShadow);
            break;
        default:
            break;
        }
        // Text is drawn with the pen, which the swatch has just changed.
        p.setPen(kLabel);
        p.drawText(
            QRect(r.left() + kSwatch + kGap, r.top(), r.width() - kSwatch - kGap, r.height()),
            Qt::AlignLeft | Qt::AlignVCenter, texts[k]);
    }
}
