// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>

class QLabel;
class QWidget;

// Labels whose text must never be cut: the group titles and the links. A font's width does not
// follow its point size exactly (hinting rounds every glyph to whole pixels), so at some scales
// a caption inks a few pixels wider than its scaled box, and an underline falls below a box
// scaled to the line's designed height. The scaled layout grows such a label to hold its text.
void keepTextWhole(QLabel* label);
bool keepsTextWhole(const QWidget* widget);

// `r` grown to the right and downwards, where needed, to hold the label's whole text in its
// present font: the ink and the advance in width, the font's line (with its underline) in
// height.
QRect wholeTextRect(const QLabel& label, const QRect& r);
