// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QRect>
#include <QStringList>
#include <QWidget>

#include <vector>

// The ground-track map's legend "picGroundTrackLegend": a swatch and a caption for each thing
// the map draws, in the map's colours on its sea, in rows that wrap to the widget's width.
// It never changes while the window is open, so it is a widget of its own that the steps leave
// alone.
class GroundTrackLegend : public QWidget {
    Q_OBJECT
public:
    explicit GroundTrackLegend(QWidget* parent = nullptr);

    // "This revolution", "The next two", "Night", "Sun", "Satellite", "In eclipse".
    static QStringList captions();
    // Where each entry (swatch and caption) lies at `width` logical pixels.
    std::vector<QRect> entryRects(int width) const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int rowHeight() const;
};
