// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "render/view_mapping.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <vector>

class PictureBox;

// What is drawn over the orbit view beside the view's own picture: extra rings, pins, sectors.
// A transparent child of the view's picture box, under the satellite marker, that lets every
// mouse event through. Each feature registers a layer: a function that paints, antialiased, in
// the surface's logical pixels through the view's mapping.
//
// Still layers are painted once into a kept image when they or the mapping change; a paint of
// the widget copies that image. Live layers (a sector filling as the satellite moves) are painted
// at every paint of the widget, so keep them small and ask for updates of their own boxes.
// The widget is hidden while no layer is shown, so the view costs nothing more then.
class OrbitOverlay : public QWidget {
    Q_OBJECT
public:
    using Painter = std::function<void(QPainter&, const ViewMapping&)>;

    explicit OrbitOverlay(PictureBox* view);

    // Registers a layer, hidden until setLayerShown; returns its id. Layers paint in the order
    // they were added.
    int addLayer(Painter paint, bool live = false);
    void setLayerShown(int id, bool shown);
    bool layerShown(int id) const;
    // The layer's drawing changed: painted again at the next paint.
    void updateLayer(int id);
    // A live layer's drawing changed within `logical` (logical pixels of the surface).
    void updateLive(const QRectF& logical);

    // The mapping the layers paint through; a changed one repaints every layer.
    void setMapping(const ViewMapping& mapping);
    const ViewMapping& mapping() const { return mapping_; }

    // Paints the shown layers onto `p`, whose coordinates are the surface's logical pixels
    // (for saved and copied views).
    void paintLayers(QPainter& p) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    struct Layer {
        Painter paint;
        bool live = false;
        bool shown = false;
    };
    void refreshVisibility();
    void invalidateStill();

    PictureBox* view_;
    std::vector<Layer> layers_;
    ViewMapping mapping_;
    QImage still_; // the still layers, at the widget's device pixels
    bool stillValid_ = false;
};
