// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>

// A label that acts as a link or button: it emits clicked() on a left click, and on Enter or
// Space while it has the keyboard focus (it takes focus by Tab and shows a focus frame). Screen
// readers see a link named by its text, with a press action. Its caption is plain text, never
// markup.
class LinkLabel : public QLabel {
    Q_OBJECT
public:
    explicit LinkLabel(QWidget* parent = nullptr);
    explicit LinkLabel(const QString& text, QWidget* parent = nullptr);

    // The look of every link of the windows: Calibri 9 pt underlined, blue, a pointing hand.
    void setLinkLook();

    // What a click does; assistive technology presses the link through this.
    void activate() { emit clicked(); }

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
