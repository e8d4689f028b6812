// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/secondary_window.h"

#include <QGuiApplication>
#include <QKeySequence>
#include <QScreen>
#include <QShortcut>
#include <QWidget>

#include <algorithm>

namespace secondaryWindow {

// The shortcuts are children of the window and go with it. They call QWidget::close, so a window
// that handles its close event sees these keys exactly as it sees the title bar's button.
void addCloseKeys(QWidget* window) {
    for (const QKeySequence& key :
         {QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)}) {
        auto* shortcut = new QShortcut(key, window);
        shortcut->setObjectName(QStringLiteral("closeKey"));
        shortcut->setContext(Qt::WindowShortcut);
        QObject::connect(shortcut, &QShortcut::activated, window, &QWidget::close);
    }
}

QRect placedWithin(const QRect& outer, QSize frame, const QRect& available, QSize minimum) {
    // The minimum is a client size while everything else here is an outer size, so the frame is
    // added before comparing.
    const QSize least = minimum + frame;
    const QSize size(std::max(least.width(), std::min(outer.width(), available.width())),
                     std::max(least.height(), std::min(outer.height(), available.height())));
    // QRect::right() is left + width - 1, hence the + 1: on an area from 0 to 999 a 300 wide
    // window goes no further right than 700. The inner max keeps clamp's upper bound from falling
    // below its lower one when the window is wider than the area.
    const int x = std::clamp(outer.x(), available.left(),
                             std::max(available.left(), available.right() + 1 - size.width()));
    const int y = std::clamp(outer.y(), available.top(),
                             std::max(available.top(), available.bottom() + 1 - size.height()));
    return QRect(QPoint(x, y), size);
}

void fitOnScreen(QWidget* window) {
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return;
    const QScreen* screen = window->screen();
    if (!screen) return;
    QSize frame = window->frameGeometry().size() - window->size();
    // Before the window is first shown the two sizes are usually equal, which would leave no room
    // for the title bar.
    if (frame.isEmpty()) frame = kFrameAllowance;
    const QRect placed = placedWithin(QRect(window->pos(), window->size() + frame), frame,
                                      screen->availableGeometry(), window->minimumSize());
    if (placed.size() - frame != window->size()) window->resize(placed.size() - frame);
    if (placed.topLeft() != window->pos()) window->move(placed.topLeft());
}

} // namespace secondaryWindow
