// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// The satellite marker: a small square in its palette's Window colour. It paints itself
// instead of filling its background, so Qt treats it as transparent and a move repaints the
// view under its old and new places; an opaque child's move inside the opaque view would be
// blitted, and the view's repaint would then cover the pan bars that lie over the view.
class MarkerLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override;
};
