#pragma once

#include <QLabel>

// A label that acts as a link or button: it emits clicked() on a left click. Its caption is
// plain text, never markup.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // The look of every link of the windows: Calibri 9 pt underlined, blue, a pointing hand.
    void setLinkLook();

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};
