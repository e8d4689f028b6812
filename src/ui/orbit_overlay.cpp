// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/orbit_overlay.h"

#include "ui/picture_box.h"

#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

// Draws a stack of layers over the view. Layers that are not live are painted once into a cached
// image, which later paint events reuse; live ones are painted afresh on top. Adding a layer,
// showing or updating a still one, a new mapping or a resize drops the cache, and the next paint
// event rebuilds it. Nothing is drawn until the mapping is valid.
OrbitOverlay::OrbitOverlay(PictureBox* view) : QWidget(view), view_(view) {
    setObjectName(QStringLiteral("orbitOverlay"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->rect());
    lower(); // under the satellite marker
    hide();
    view->installEventFilter(this);
}

bool OrbitOverlay::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_ && event->type() == QEvent::Resize) setGeometry(view_->rect());
    // False lets the view handle its own resize as well.
    return false;
}

// The returned id is the layer's index, so removing or reordering entries would break ids already
// handed out.
int OrbitOverlay::addLayer(Painter paint, bool live) {
    layers_.push_back({std::move(paint), live, false});
    invalidateStill();
    refreshVisibility();
    return static_cast<int>(layers_.size()) - 1;
}

void OrbitOverlay::setLayerShown(int id, bool shown) {
    if (id < 0 || id >= static_cast<int>(layers_.size()) || layers_[id].shown == shown) return;
    layers_[id].shown = shown;
    updateLayer(id);
    refreshVisibility();
}

bool OrbitOverlay::layerShown(int id) const {
    return id >= 0 && id < static_cast<int>(layers_.size()) && layers_[id].shown;
}

void OrbitOverlay::updateLayer(int id) {
    if (id < 0 || id >= static_cast<int>(layers_.size())) return;
    if (!layers_[id].live) invalidateStill();
    update();
}

// Repaints only the area given, leaving the cached image alone. At scale 1.5, x 10 with width 21
// spans 15 to 46.5, rounds out to 47, and the margin makes it 13 to 49.
void OrbitOverlay::updateLive(const QRectF& logical) {
    const double k = view_->displayScale();
    update(QRectF(logical.x() * k, logical.y() * k, logical.width() * k, logical.height() * k)
               .toAlignedRect()
               .adjusted(-2, -2, 2, 2));
}

void OrbitOverlay::setMapping(const ViewMapping& mapping) {
    if (mapping == mapping_) return;
    mapping_ = mapping;
    invalidateStill();
    update();
}

// Paints in the order of adding, without the cache; the caller sets the painter's scale.
void OrbitOverlay::paintLayers(QPainter& p) const {
    if (!mapping_.valid()) return;
    for (const Layer& layer : layers_) {
        if (!layer.shown) continue;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        layer.paint(p, mapping_);
        p.restore();
    }
}

void OrbitOverlay::paintEvent(QPaintEvent* event) {
    if (!mapping_.valid()) return;
    const double k = view_->displayScale();
    if (!stillValid_) {
        const qreal dpr = devicePixelRatioF();
        // Sized in device pixels to stay sharp: 800 by 600 at ratio 2 gives 1600 by 1200.
        still_ = QImage(size() * dpr, QImage::Format_ARGB32_Premultiplied);
        still_.setDevicePixelRatio(dpr);
        still_.fill(Qt::transparent);
        QPainter ip(&still_);
        ip.scale(k, k);
        for (const Layer& layer : layers_) {
            if (!layer.shown || layer.live) continue;
            ip.save();
            ip.setRenderHint(QPainter::Antialiasing);
            layer.paint(ip, mapping_);
            ip.restore();
        }
        stillValid_ = true;
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), still_);
    p.scale(k, k);
    // Live layers land above every still one, even those added later.
    for (const Layer& layer : layers_) {
        if (!layer.shown || !layer.live) continue;
        p.save();
        p.setRenderHint(QPainter::Antialiasing);
        layer.paint(p, mapping_);
        p.restore();
    }
}

void OrbitOverlay::resizeEvent(QResizeEvent*) {
    invalidateStill();
}

void OrbitOverlay::refreshVisibility() {
    bool any = false;
    for (const Layer& layer : layers_)
        any = any || layer.shown;
    setVisible(any);
}

void OrbitOverlay::invalidateStill() {
    stillValid_ = false;
}
