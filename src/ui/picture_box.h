// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/drawing_surface.h"

#include <QWidget>

// A picture box: a fixed-size widget that shows its DrawingSurface. Drawing calls go to
// surface() and end with update(); paintEvent only copies the back buffer.
//
// The surface keeps its logical size (the designed 800 × 600 or 400 × 300) and so its user
// coordinates whatever the window's scale; the widget is that size times the scale, and the
// back buffer holds as many device pixels as the widget covers on the screen.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int widthPx, int heightPx, QWidget* parent = nullptr);

    DrawingSurface& surface() { return surface_; }
    const DrawingSurface& surface() const { return surface_; }

    // The current drawing as an image of the box's logical size.
    QImage image() const;

    // Shows the surface at `scale` widget pixels per logical pixel, on a screen of
    // `screenPixelRatio` device pixels per widget pixel.
    void setDisplayScale(double scale, qreal screenPixelRatio);
    double displayScale() const { return scale_; }
    // A point of the surface's logical pixels as a point of this widget.
    QPoint toWidget(double px, double py) const;
    // Repaints the widget's part that shows the surface's logical pixels `r`.
    void updateSurfaceRect(const QRect& r);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawingSurface surface_;
    double scale_ = 1.0;
};
