// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/chart_still.h"

#include <QChartView>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>

// Lies over the chart's viewport as its child and paints a cached picture of it, then the caller's
// marks. The event filter follows the viewport's size, and invalidate() marks the picture stale
// for the next paint.
ChartStill::ChartStill(QChartView* view, Marks marks)
    : QWidget(view->viewport()), view_(view), marks_(std::move(marks)) {
    // Qt erases nothing beneath an opaque widget, so the picture has to fill the whole repainted
    // region.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(view->viewport()->rect());
    view->viewport()->installEventFilter(this);
}

void ChartStill::invalidate() {
    stale_ = true;
    update();
}

bool ChartStill::eventFilter(QObject* watched, QEvent* event) {
    if (watched == view_->viewport() && event->type() == QEvent::Resize) {
        setGeometry(view_->viewport()->rect());
        invalidate();
    }
    return false;
}

void ChartStill::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const qreal dpr = p.device()->devicePixelRatioF();
    // The pixmap is sized in device pixels: 400×300 at ratio 2 needs 800×600.
    if (stale_ || picture_.devicePixelRatio() != dpr || picture_.size() != size() * dpr) {
        // The chart's own drawing, without this widget (a child, left out).
        picture_ = QPixmap(size() * dpr);
        picture_.setDevicePixelRatio(dpr);
        picture_.fill(view_->palette().base().color());
        view_->viewport()->render(&picture_, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        stale_ = false;
        ++made_;
    }
    p.setClipRegion(event->region());
    p.drawPixmap(0, 0, picture_);
    p.setRenderHint(QPainter::Antialiasing);
    // Marks are drawn after the picture and never into it, so moving one leaves the cache valid.
    marks_(p);
}
