#pragma once

#include <QLabel>

// A label that acts as a link or button: it emits clicked() on a left click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
