// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QWidget>

#include <functional>

class QChartView;

// A chart as a kept picture, with live marks (a cursor, bars) painted over it. It covers the
// chart view's viewport, opaque, so that a moved mark repaints its own strip from the picture
// and the chart's curves are not stroked again; the picture is made again from the chart when
// it is invalidated (the curves or the axes changed) or the view is resized, and at the pixel
// ratio of whatever it is painted on (a saved image at 2× gets a sharp one).
class ChartStill : public QWidget {
public:
    using Marks = std::function<void(QPainter&)>;

    ChartStill(QChartView* view, Marks marks);

    // The chart changed: the picture is made again at the next paint.
    void invalidate();
    // Repaints `r` (viewport pixels): the marks moved there.
    void updateMarks(const QRect& r) { update(r); }
    // Pictures made so far (a step should make none).
    int picturesMade() const { return made_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QChartView* view_;
    Marks marks_;
    QPixmap picture_;
    bool stale_ = true;
    int made_ = 0;
};
