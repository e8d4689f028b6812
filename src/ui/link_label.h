#pragma once

#include <QLabel>

// A label that acts as a link or button: it emits clicked() on a left click.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // The look of every link of the windows: Calibri 9 pt underlined, blue, a pointing hand.
    void setLinkLook();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
