// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/whole_text.h"

#include <QFontMetrics>
#include <QLabel>
#include <QVariant>

#include <algorithm>

namespace {
// Marks labels with a dynamic property, which the layout can query on any widget, and computes the
// rectangle a marked label needs in its current font.
constexpr char kProperty[] = "vantorKeepsTextWhole";
} // namespace

void keepTextWhole(QLabel* label) {
    label->setProperty(kProperty, true);
}

bool keepsTextWhole(const QWidget* widget) {
    // An unmarked widget yields an invalid QVariant, which reads as false.
    return widget->property(kProperty).toBool();
}

QRect wholeTextRect(const QLabel& label, const QRect& r) {
    const QFontMetrics fm(label.font());
    const QString text = label.text();
    // What the label keeps around its text: margins, and the frame (none on these labels).
    const QMargins around = label.contentsMargins() + QMargins(label.margin(), label.margin(),
                                                               label.margin(), label.margin());
    // right() is the index of the last inked column, hence the + 1 to get a width.
    const int ink = std::max(fm.horizontalAdvance(text), fm.tightBoundingRect(text).right() + 1);
    int line = fm.height();
    // With ascent 12, underlinePos 3 and lineWidth 1 the underline needs 17 rows, even if height()
    // is 15.
    if (label.font().underline())
        line = std::max(line, fm.ascent() + fm.underlinePos() + fm.lineWidth() + 1);
    QRect grown = r;
    grown.setWidth(std::max(r.width(), ink + around.left() + around.right()));
    grown.setHeight(std::max(r.height(), line + around.top() + around.bottom()));
    return grown;
}
