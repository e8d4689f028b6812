// SPDX-License-Identifier: GPL-3.0-or-later
// View > Style (how the orbit view is drawn) and View > Fit Orbit (a zoom that shows the whole
// orbit).

#include "model/display_mode.h"
#include "model/number_text.h"
#include "render/view_mapping.h"
#include "ui/app_settings.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/typed_values.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <limits>

void MainWindow::buildStyleMenus() {
    mnView->addSeparator();
    QMenu* styles = mnView->addMenu(QStringLiteral("Style"));
    styles->setObjectName(QStringLiteral("mnStyle"));
    styles->menuAction()->setObjectName(QStringLiteral("mnStyleMenu"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    auto entry = [&](const char* name, ViewStyle style, void (MainWindow::*handler)()) {
        QAction* a = styles->addAction(viewStyleName(style));
        a->setObjectName(QString::fromLatin1(name));
        a->setCheckable(true);
        group->addAction(a);
        connect(a, &QAction::triggered, this, [this, handler] { (this->*handler)(); });
        return a;
    };
    mnStyleClassic = entry("mnStyleClassic", ViewStyle::Classic, &MainWindow::mnStyleClassic_Click);
    mnStyleSmooth = entry("mnStyleSmooth", ViewStyle::Smooth, &MainWindow::mnStyleSmooth_Click);
    mnStyleProjector =
        entry("mnStyleProjector", ViewStyle::Projector, &MainWindow::mnStyleProjector_Click);
    mnStyleClassic->setChecked(true);
    // The style kept from the last run (none while the settings are off).
    if (const auto kept = viewStyleFromName(appSettings::style())) setViewStyle(*kept);

    mnFitOrbit = mnView->addAction(QStringLiteral("Fit Orbit"));
    mnFitOrbit->setObjectName(QStringLiteral("mnFitOrbit"));
    // A box with the focus takes the key as typing (a line edit overrides plain-key shortcuts).
    mnFitOrbit->setShortcut(QKeySequence(Qt::Key_F));
    mnFitOrbit->setShortcutContext(Qt::WindowShortcut);
    connect(mnFitOrbit, &QAction::triggered, this, &MainWindow::mnFitOrbit_Click);
}

void MainWindow::setViewStyle(ViewStyle style) {
    // The group unticks the others.
    (style == ViewStyle::Smooth      ? mnStyleSmooth
     : style == ViewStyle::Projector ? mnStyleProjector
                                     : mnStyleClassic)
        ->setChecked(true);
    appSettings::setStyle(viewStyleName(style));
    // The satellite's marker: white on the dark views, a dark red (6 : 1) on Projector's white.
    QPalette marker = lblSat->palette();
    marker.setColor(QPalette::Window,
                    style == ViewStyle::Projector ? QColor(190, 0, 0) : QColor(255, 255, 255));
    lblSat->setPalette(marker);
    lblSat->update();
    if (style == smooth_.style()) return;
    smooth_.setStyle(style);
    layers_.valid = false;
    if (activated_ && isOrbitMode(st_.DisplayMode)) redrawKeepingSatellite();
}

void MainWindow::mnStyleClassic_Click() {
    setViewStyle(ViewStyle::Classic);
}

void MainWindow::mnStyleSmooth_Click() {
    setViewStyle(ViewStyle::Smooth);
}

void MainWindow::mnStyleProjector_Click() {
    setViewStyle(ViewStyle::Projector);
}

bool MainWindow::drawStyledView() {
    if (smooth_.style() == ViewStyle::Classic || !isOrbitMode(st_.DisplayMode)) return false;
    const Orbit orbit = currentOrbit();
    smooth_.draw(orbitsSurface(), st_, orbit, orbit.isEllipse(), typedValue(txtView));
    picOrbits->update();
    return true;
}

double MainWindow::fittingZoom() const {
    const DrawingSurface& view = picOrbits->surface();
    const ViewMapping m(st_, view, typedValue(txtView));
    const double pxPerUnit = std::abs(view.toPixelX(1) - view.toPixelX(0));
    if (!m.valid() || !(pxPerUnit > 0)) return std::numeric_limits<double>::quiet_NaN();
    // The orbit's farthest reach from the planet's centre across or up the view (the zoom
    // centres the planet), as drawn now; the planet's radius when that is larger.
    double reach = m.planetRadiusPixels();
    const Orbit orbit = currentOrbit();
    if (orbit.isEllipse()) {
        const QPointF c = m.planetCentre();
        for (int deg = 0; deg < 360; ++deg) {
            const QPointF p = m.toPixels(orbit.positionAt(deg));
            reach = std::max({reach, std::abs(p.x() - c.x()), std::abs(p.y() - c.y())});
        }
    }
    if (!(reach > 0) || !std::isfinite(reach)) return std::numeric_limits<double>::quiet_NaN();
    const double side = std::min(view.Width(), view.Height());
    return pxPerUnit / reach * 0.4 * side;
}

void MainWindow::mnFitOrbit_Click() {
    const double z = fittingZoom();
    if (!std::isfinite(z)) return;
    // Within what the zoom box accepts, to two decimals; the slider follows to its nearest step.
    const ValueRange range = typed_->range(txtZoom);
    const double zoom = std::clamp(std::round(z * 100) / 100, range.min, range.max);
    typed_->applyAsTyped(txtZoom, plainText(zoom));
    moveSliderToBox(txtZoom);
}
