// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_scale.h"

#include "model/display_mode.h"
#include "ui/design_units.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"
#include "ui/whole_text.h"
#include "ui/window_bounds.h"
#include "ui/window_size_entries.h"

#include <QAbstractButton>
#include <QAction>
#include <QEvent>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace windowScale {

namespace {
// Empty means that no start scale was asked for; a value here takes precedence over fitting to the
// screen in startWindowScale().
std::optional<double> requested;
} // namespace

// The tighter of the two directions decides: ratios of 0.93 and 0.857 give 0.85. The tiny addition
// before rounding down protects exact hundredths, since 1.15 * 100 comes out just under 115 and
// would drop to 1.14. An empty size gives kMinimum and also avoids a division by zero.
double fitScale(QSize available, QSize outer) {
    if (outer.isEmpty() || available.isEmpty()) return kMinimum;
    const double s = std::min(available.width() / static_cast<double>(outer.width()),
                              available.height() / static_cast<double>(outer.height()));
    // Whole hundredths, rounded down, so that the window never overhangs the screen.
    const double stepped = std::floor(s * 100.0 + 1e-9) / 100.0;
    return std::clamp(stepped, kMinimum, kMaximum);
}

// A large screen does not enlarge the window at the start; the result is at most 1.
double startScale(QSize available, QSize outer) {
    if (available.width() >= outer.width() && available.height() >= outer.height()) return 1.0;
    return std::min(1.0, fitScale(available, outer));
}

QRect scaledRect(const QRect& design, double s, QPoint offset) {
    // Both edges are scaled, not the size, so that controls that touch at scale 1 still touch.
    auto at = [s](int v) { return static_cast<int>(std::lround(v * s)); };
    const int left = at(design.left()), top = at(design.top());
    // The right edge is left plus width because QRect::right() is one less. At 0.5, neighbours
    // spanning 0 to 3 and 3 to 6 become 0 to 2 and 2 to 3: their widths differ, but they still
    // touch.
    const int right = at(design.left() + design.width()),
              bottom = at(design.top() + design.height());
    // A control that had any width or height in the design keeps at least one pixel of it.
    return QRect(left + offset.x(), top + offset.y(),
                 std::max(right - left, design.width() > 0 ? 1 : 0),
                 std::max(bottom - top, design.height() > 0 ? 1 : 0));
}

void setRequestedStart(std::optional<double> s) {
    requested = s;
}
std::optional<double> requestedStart() {
    return requested;
}

} // namespace windowScale

namespace {

// A font specified in pixels reports a point size of -1 and is returned unscaled.
QFont scaledFont(const QFont& design, double s) {
    QFont f = design;
    if (design.pointSizeF() > 0) f.setPointSizeF(design.pointSizeF() * s);
    return f;
}

// A framed box that groups controls (the Orbit Parameters readouts lie on one).
bool isGroupBox(const QFrame* f) {
    return f->frameShape() == QFrame::Box;
}

} // namespace

ScaledLayout::ScaledLayout(QWidget* window, QWidget* menuBar, QWidget* client, QSize designSize)
    : QObject(client), window_(window), menuBar_(menuBar), client_(client),
      designSize_(designSize) {}

// The present geometry becomes the design, so call this while the controls are still at scale 1.
// Calling it again starts the record afresh.
void ScaledLayout::install(std::initializer_list<QWidget*> movedByProgram) {
    controls_.clear();
    pictures_.clear();
    menuFonts_.clear();
    // Just explicitly set fonts are recorded. A widget without one inherits from its parent and
    // follows when the parent's font is scaled.
    if (client_->testAttribute(Qt::WA_SetFont)) clientFont_ = client_->font();
    if (menuBar_ && menuBar_->testAttribute(Qt::WA_SetFont)) menuFont_ = menuBar_->font();
    if (menuBar_)
        for (QMenu* menu : menuBar_->findChildren<QMenu*>())
            menuFonts_.emplace_back(menu, menu->font());
    // Equal minimum and maximum sizes mark a fixed-size control, which layOut() must resize
    // through setFixedSize() because setGeometry() could not get past those limits.
    auto record = [&](QWidget* w, bool nested, QPoint inClient = {}) {
        Control c{w,
                  w->geometry().translated(inClient),
                  nested,
                  w->minimumSize() == w->maximumSize(),
                  std::find(movedByProgram.begin(), movedByProgram.end(), w) !=
                      movedByProgram.end(),
                  std::nullopt,
                  QSize()};
        if (w->testAttribute(Qt::WA_SetFont)) c.font = w->font();
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            c.iconSize = b->iconSize();
        controls_.push_back(c);
    };
    for (QWidget* w : client_->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isWindow()) continue;
        record(w, false);
        if (auto* picture = qobject_cast<PictureBox*>(w)) {
            pictures_.push_back(picture);
            for (QWidget* inner : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                record(inner, true);
        } else if (auto* group = qobject_cast<QFrame*>(w); group && isGroupBox(group)) {
            // An index is kept rather than a pointer, because recording the children can make the
            // vector reallocate.
            const int at = static_cast<int>(controls_.size()) - 1;
            for (QWidget* inner : w->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                // Children of a group are recorded in client coordinates, so their edges round
                // like those of controls outside the group. layOut() subtracts the group's scaled
                // corner again.
                record(inner, false, group->pos());
                controls_.back().group = at;
            }
        }
    }
    client_->installEventFilter(this);
    if (window_) window_->installEventFilter(this);
    scale_ = 1.0;
    pixelRatio_ = client_->devicePixelRatioF();
}

bool ScaledLayout::layOut(QSize clientSize) {
    using namespace windowScale;
    if (clientSize.isEmpty() || designSize_.isEmpty()) return false;
    double s = std::min(clientSize.width() / static_cast<double>(designSize_.width()),
                        clientSize.height() / static_cast<double>(designSize_.height()));
    // Steps of 1/200: a pixel more or less of the client does not redraw the pictures, and the
    // 800 × 600 views come out whole pixels wide and high, so that their buffers' pixels are the
    // window's device pixels (the fast, unscaled copy) at every whole pixel ratio.
    s = std::clamp(std::floor(s * 200.0 + 1e-6) / 200.0, 0.1, windowBounds::largestScale());
    const QSize used(static_cast<int>(std::lround(designSize_.width() * s)),
                     static_cast<int>(std::lround(designSize_.height() * s)));
    const QPoint offset((clientSize.width() - used.width()) / 2,
                        (clientSize.height() - used.height()) / 2);
    const qreal ratio = client_->devicePixelRatioF();
    const bool changed = s != scale_ || ratio != pixelRatio_;
    const double previous = scale_;
    scale_ = s;
    pixelRatio_ = ratio;

    if (changed && clientFont_) client_->setFont(scaledFont(*clientFont_, s));
    for (const Control& c : controls_) {
        QRect r = scaledRect(c.design, s, c.nested ? QPoint() : offset);
        if (c.group >= 0)
            r.translate(-scaledRect(controls_[static_cast<std::size_t>(c.group)].design, s, offset)
                             .topLeft());
        if (changed && c.font) c.widget->setFont(scaledFont(*c.font, s));
        if (c.iconSize.isValid())
            static_cast<QAbstractButton*>(c.widget)->setIconSize(
                (QSizeF(c.iconSize) * s).toSize().expandedTo(QSize(1, 1)));
        if (c.keepPlace) {
            c.widget->setFixedSize(r.size());
            if (changed && previous > 0)
                c.widget->move((QPointF(c.widget->pos()) * (s / previous)).toPoint());
        } else if (c.fixedSize && qobject_cast<PictureBox*>(c.widget)) {
            if (changed) static_cast<PictureBox*>(c.widget)->setDisplayScale(s, ratio);
            c.widget->move(r.topLeft());
        } else if (c.fixedSize) {
            c.widget->setFixedSize(r.size());
            c.widget->move(r.topLeft());
        } else if (auto* l = qobject_cast<QLabel*>(c.widget); l && keepsTextWhole(l)) {
            l->setGeometry(wholeTextRect(*l, r));
        } else {
            c.widget->setGeometry(r);
        }
    }
    // An opaque control laid on a framed group (the readouts on the white Orbit Parameters
    // box, a sibling drawn under them) would paint over the box's border line where rounding at
    // a scale below 1 pushes its edge a pixel too far: keep it inside the line.
    for (const Control& c : controls_) {
        QWidget* parent = c.widget->parentWidget();
        if (!c.widget->testAttribute(Qt::WA_OpaquePaintEvent) || !parent) continue;
        const QRect r = c.widget->geometry();
        // The box is the control's parent, or a sibling under it.
        std::vector<std::pair<const QFrame*, QRect>> boxes;
        if (auto* group = qobject_cast<QFrame*>(parent); group && isGroupBox(group))
            boxes.emplace_back(group, group->rect());
        for (const QFrame* box :
             parent->findChildren<QFrame*>(QString(), Qt::FindDirectChildrenOnly))
            if (box != c.widget && isGroupBox(box)) boxes.emplace_back(box, box->geometry());
        for (const auto& [box, area] : boxes) {
            if (!area.contains(r.topLeft())) continue;
            const int line = box->lineWidth();
            const QRect inside = area.adjusted(line, line, -line, -line);
            if (inside.contains(r)) break;
            const QRect kept = r.intersected(inside);
            if (c.fixedSize || c.keepPlace) {
                c.widget->setFixedSize(kept.size());
                c.widget->move(kept.topLeft());
            } else {
                c.widget->setGeometry(kept);
            }
            break;
        }
    }
    if (changed) emit scaleChanged(s);
    return changed;
}

// The scale is taken from the whole window, not the client: a larger bar font makes the client
// smaller, and measuring the client would feed that back into the font. A bar without a font of
// its own is left alone.
void ScaledLayout::scaleMenuBar() {
    using namespace windowScale;
    if (!menuBar_ || !menuFont_) return;
    const QSize size = window_->size();
    double s = std::min(size.width() / static_cast<double>(kDesignSize.width()),
                        size.height() / static_cast<double>(kDesignSize.height()));
    s = std::clamp(std::floor(s * 100.0 + 1e-6) / 100.0, 0.1, kMaximum);
    // Many small resizes land on the same hundredth; stopping here avoids setting the fonts again
    // and a needless new layout.
    if (s == menuScale_) return;
    menuScale_ = s;
    menuBar_->setFont(scaledFont(*menuFont_, s));
    // The menus open as windows of their own and do not inherit the bar's font.
    for (const auto& [menu, font] : menuFonts_)
        if (menu) menu->setFont(scaledFont(font, s));
}

bool ScaledLayout::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize) {
        if (watched == client_) {
            layOut(client_->size());
        } else if (watched == window_) {
            windowBounds::keepWithinMaximum(*window_);
            scaleMenuBar();
        }
    } else if (event->type() == QEvent::WindowStateChange && watched == window_) {
        emit windowStateChanged();
    } else if (event->type() == QEvent::ScreenChangeInternal && watched == window_) {
        // On a screen of another pixel density the pictures get buffers to match.
        layOut(client_->size());
    }
    return QObject::eventFilter(watched, event);
}

// --- The main window's part ---

void MainWindow::setUpWindowScaling() {
    const QSize client(windowScale::kDesignSize.width(),
                       windowScale::kDesignSize.height() - menuBar()->sizeHint().height());
    scaledLayout_ = new ScaledLayout(this, menuBar(), centralWidget(), client);
    scaledLayout_->install({lblSat});
    connect(scaledLayout_, &ScaledLayout::scaleChanged, this, [this](double s) {
        txtHelp->setTextScale(s);
        // The pictures were resampled to their new pixel size; the orbit view is drawn afresh
        // at once (the scenes and the diagrams redraw themselves at their next step).
        if (activated_ && isOrbitMode(st_.DisplayMode)) RedrawOrbitView();
    });
    connect(scaledLayout_, &ScaledLayout::windowStateChanged, this,
            [this] { mnFullScreen->setChecked(isFullScreen()); });
    setMinimumSize((QSizeF(windowScale::kDesignSize) * windowScale::kMinimum).toSize());
    setMaximumSize(windowBounds::largestWindow(minimumSize()));

    QMenu* sizes = mnView->addMenu(QStringLiteral("Window Size"));
    sizes->setObjectName(QStringLiteral("mnWindowSize"));
    sizes->menuAction()->setObjectName(QStringLiteral("mnWindowSizeMenu"));
    mnWindowSize = sizes;
    for (int percent : {75, 100, 125, 150, 200}) {
        QAction* a = sizes->addAction(QStringLiteral("%1 %").arg(percent));
        a->setObjectName(QStringLiteral("mnSize%1").arg(percent));
        windowSizes::setScale(a, percent / 100.0);
        connect(a, &QAction::triggered, this, [this, percent] { setWindowScale(percent / 100.0); });
    }
    // Each time it opens, the menu offers only the sizes that fit the window's present screen.
    sizes->setToolTipsVisible(true);
    connect(sizes, &QMenu::aboutToShow, this, [this, sizes] {
        const QScreen* where = screen();
        if (!where) return;
        QSize frame = frameGeometry().size() - geometry().size();
        if (frame.isEmpty()) frame = windowScale::kFrameAllowance;
        windowSizes::markThoseThatFit(sizes->actions(), where->availableGeometry().size(), frame);
    });
    sizes->addSeparator();
    mnFitToScreen = sizes->addAction(QStringLiteral("Fit to Screen"));
    mnFitToScreen->setObjectName(QStringLiteral("mnFitToScreen"));
    connect(mnFitToScreen, &QAction::triggered, this, &MainWindow::mnFitToScreen_Click);
    mnFullScreen = mnView->addAction(QStringLiteral("Full Screen"));
    mnFullScreen->setObjectName(QStringLiteral("mnFullScreen"));
    mnFullScreen->setCheckable(true);
    mnFullScreen->setShortcut(QKeySequence(Qt::Key_F11));
    mnFullScreen->setShortcutContext(Qt::WindowShortcut);
    addAction(mnFullScreen); // F11 works with the menu bar hidden too
    connect(mnFullScreen, &QAction::triggered, this, &MainWindow::mnFullScreen_Click);
}

double MainWindow::startWindowScale() const {
    if (const auto asked = windowScale::requestedStart())
        return std::min(*asked, windowBounds::largestScale());
    // Without a screen to fit (tests, the offscreen platform) the window keeps its design.
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) return 1.0;
    const QScreen* where = screen();
    return where ? windowScale::startScale(where->availableGeometry().size()) : 1.0;
}

// Before setUpWindowScaling() has created the layout, the scale counts as 1.
double MainWindow::windowScale() const {
    return scaledLayout_ ? scaledLayout_->scale() : 1.0;
}

void MainWindow::setWindowScale(double s) {
    s = std::clamp(s, windowScale::kMinimum, windowBounds::largestScale());
    if (isFullScreen() || isMaximized()) showNormal();
    mnFullScreen->setChecked(false);
    // The menu bar first, so that its height at this scale is known.
    resize((QSizeF(windowScale::kDesignSize) * s).toSize());
    scaledLayout_->scaleMenuBar();
    const QSize design = scaledLayout_->designSize();
    const QSize client(static_cast<int>(std::ceil(design.width() * s - 1e-9)),
                       static_cast<int>(std::ceil(design.height() * s - 1e-9)));
    resize(client.width(), client.height() + menuBar()->sizeHint().height());
    // Laid out now, also for a window not shown yet; a shown one is laid out again, alike, when
    // its resize arrives.
    scaledLayout_->layOut(client);
}

void MainWindow::mnFitToScreen_Click() {
    const QScreen* where = screen();
    if (!where) return;
    QSize frame = frameGeometry().size() - geometry().size();
    // A window without a frame yet reports no difference between the two sizes, so the fixed
    // allowance stands in.
    if (frame.isEmpty()) frame = windowScale::kFrameAllowance;
    const QRect available = where->availableGeometry();
    setWindowScale(windowScale::fitScale(available.size(), windowScale::kDesignSize + frame));
    // move() positions the frame's corner, so the title bar begins at the top of the available
    // area.
    move(available.topLeft());
}

void MainWindow::mnFullScreen_Click() {
    // The window's state is asked, not the check mark, because a checkable action has already
    // flipped its mark when triggered arrives.
    if (isFullScreen()) {
        showNormal();
        mnFullScreen->setChecked(false);
    } else {
        showFullScreen();
        mnFullScreen->setChecked(true);
    }
}
