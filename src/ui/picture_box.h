#pragma once

#include "render/drawing_surface.h"

#include <QWidget>

// A picture box: a fixed-size widget that shows its DrawingSurface. Drawing calls go to
// surface() and end with update(); paintEvent only copies the back buffer.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    PictureBox(int widthPx, int heightPx, QWidget* parent = nullptr);

    DrawingSurface& surface() { return surface_; }
    const DrawingSurface& surface() const { return surface_; }

    // The current drawing as an image of the box's logical size.
    QImage image() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    DrawingSurface surface_;
};
