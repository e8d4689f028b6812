#pragma once

#include <QLabel>
#include <QPixmap>

// A readout of the Orbit Parameters group: opaque on the group's white, and its text drawn
// once per change into a cached picture, so a repaint that finds the same text only copies
// pixels (a label whose text did not change costs no text layout).
class ReadoutLabel : public QLabel {
    Q_OBJECT
public:
    explicit ReadoutLabel(const QString& text, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    QPixmap cache_;
    QString cachedText_;
    bool cacheValid_ = false; // false after a change of palette, font, style or state
};
