// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/manoeuvre_window.h"

#include "model/display_mode.h"
#include "model/kepler_time.h"
#include "model/manoeuvre_texts.h"
#include "model/number_text.h"
#include "model/sim_time.h"
#include "render/drawing_surface.h"
#include "render/manoeuvre_drawing.h"
#include "ui/accessible_tree.h"
#include "ui/app_settings.h"
#include "ui/icons.h"
#include "ui/main_window.h"
#include "ui/orbit_overlay.h"
#include "ui/rich_text_pane.h"
#include "ui/secondary_window.h"
#include "ui/typed_values.h"
#include "ui/user_guide_window.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>
#include <QSignalBlocker>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// The burn boxes: km/s, in steps of 0.01 on their sliders.
constexpr ValueRange kDv{-5, 5, false, "km/s"};
// The sliders hold whole numbers, so a burn is kept there in hundredths: -5 to 5 km/s becomes -500
// to 500, and position 25 is 0.25 km/s.
constexpr double kDvStepsPerKmS = 100;
// Measured from the surface; refresh adds the planet's radius before it computes with the distance
// from the centre.
constexpr ValueRange kTargetAltitude{0, 1e9, false, "km"};
constexpr ValueRange kPlaneAngle{-180, 180, false, "degrees"};
// A Hohmann transfer starts from a circle: at most this eccentricity.
constexpr double kCircularStart = 0.001;

// refresh runs at every change of the simulation, so a label whose text is unchanged is left alone
// and asks for no new layout or repaint.
void setCaption(QLabel* label, const QString& text) {
    if (label->text() != text) label->setText(text);
}

QLabel* readout(QWidget* parent, const QString& name) {
    auto* l = new QLabel(parent);
    l->setObjectName(name);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true); // the longer sentences wrap rather than widen the window
    return l;
}

} // namespace

// Builds the three groups, then ties them to the simulation. Each input ends in refresh, which
// recomputes the preview, the texts, the buttons and the overlay from the main window's present
// orbit. A flight has no timer of its own: it moves on because simulationUpdated calls refresh,
// and refresh looks first whether the planned burn is due.
ManoeuvreWindow::ManoeuvreWindow(MainWindow* main) : QWidget(main), main_(main) {
    setObjectName(QStringLiteral("frmManoeuvre"));
    setWindowFlag(Qt::Window); // a window of its own, though a child of the main window
    setWindowTitle(QStringLiteral("Manoeuvre"));
    setWindowIcon(vantorIcon());
    // Needed before the rows are built, since addBurnRow registers its box here.
    typed_ = new TypedValues(this);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 8, 8, 8);

    auto* burn = new QGroupBox(QStringLiteral("Burn at the satellite (km/s)"), this);
    auto* burnGrid = new QGridLayout(burn);
    addBurnRow(burnGrid, 0, QStringLiteral("&Prograde"), "DvPrograde", &sclDvPrograde,
               &txtDvPrograde);
    addBurnRow(burnGrid, 1, QStringLiteral("&Normal"), "DvNormal", &sclDvNormal, &txtDvNormal);
    addBurnRow(burnGrid, 2, QStringLiteral("&Radial"), "DvRadial", &sclDvRadial, &txtDvRadial);
    // Rows 0 to 2 hold the sliders, so the seven readouts take rows 3 to 9 and the button row 10.
    for (int i = 0; i < 7; ++i) {
        lblBurn[i] = readout(burn, QStringLiteral("lblBurn(%1)").arg(i));
        burnGrid->addWidget(lblBurn[i], 3 + i, 0, 1, 3);
    }
    btnBurn = new QPushButton(QStringLiteral("&Burn"), burn);
    btnBurn->setObjectName(QStringLiteral("btnBurn"));
    burnGrid->addWidget(btnBurn, 10, 2);
    layout->addWidget(burn);

    auto* hohmann = new QGroupBox(QStringLiteral("Hohmann transfer"), this);
    auto* hohmannGrid = new QGridLayout(hohmann);
    auto* targetCaption = new QLabel(QStringLiteral("&Target altitude (km)"), hohmann);
    txtTargetAlt = new QLineEdit(QStringLiteral("35786"), hohmann);
    txtTargetAlt->setObjectName(QStringLiteral("txtTargetAlt"));
    targetCaption->setBuddy(txtTargetAlt);
    hohmannGrid->addWidget(targetCaption, 0, 0);
    hohmannGrid->addWidget(txtTargetAlt, 0, 1);
    for (int i = 0; i < 5; ++i) {
        lblHohmann[i] = readout(hohmann, QStringLiteral("lblHohmann(%1)").arg(i));
        hohmannGrid->addWidget(lblHohmann[i], 1 + i, 0, 1, 2);
    }
    btnFlyTransfer = new QPushButton(QStringLiteral("&Fly Transfer"), hohmann);
    btnFlyTransfer->setObjectName(QStringLiteral("btnFlyTransfer"));
    hohmannGrid->addWidget(btnFlyTransfer, 6, 1);
    layout->addWidget(hohmann);

    auto* plane = new QGroupBox(QStringLiteral("Plane change at the next node"), this);
    auto* planeGrid = new QGridLayout(plane);
    auto* planeCaption = new QLabel(QStringLiteral("&Angle (deg.)"), plane);
    txtPlaneChange = new QLineEdit(QStringLiteral("30"), plane);
    txtPlaneChange->setObjectName(QStringLiteral("txtPlaneChange"));
    planeCaption->setBuddy(txtPlaneChange);
    planeGrid->addWidget(planeCaption, 0, 0);
    planeGrid->addWidget(txtPlaneChange, 0, 1);
    for (int i = 0; i < 2; ++i) {
        lblPlaneChange[i] = readout(plane, QStringLiteral("lblPlaneChange(%1)").arg(i));
        planeGrid->addWidget(lblPlaneChange[i], 1 + i, 0, 1, 2);
    }
    btnPlaneChange = new QPushButton(QStringLiteral("&Change Plane"), plane);
    btnPlaneChange->setObjectName(QStringLiteral("btnPlaneChange"));
    planeGrid->addWidget(btnPlaneChange, 3, 1);
    layout->addWidget(plane);
    layout->addStretch(1);

    typed_->add(txtTargetAlt, kTargetAltitude, [this] { refresh(); });
    typed_->add(txtPlaneChange, kPlaneAngle, [this] { refresh(); });
    connect(btnBurn, &QPushButton::clicked, this, &ManoeuvreWindow::btnBurn_Click);
    connect(btnFlyTransfer, &QPushButton::clicked, this, &ManoeuvreWindow::btnFlyTransfer_Click);
    connect(btnPlaneChange, &QPushButton::clicked, this, &ManoeuvreWindow::btnPlaneChange_Click);

    // Escape and Ctrl+W close the window; F1 opens its help document in the user guide.
    secondaryWindow::addCloseKeys(this);
    appSettings::rememberFrame(this);
    auto* help = new QShortcut(QKeySequence::HelpContents, this);
    connect(help, &QShortcut::activated, this, [this] {
        main_->mnUserGuide_Click();
        if (auto* guide = qobject_cast<UserGuideWindow*>(main_->openWindow("frmUserGuide")))
            guide->txtHelp->LoadFile(QStringLiteral("Manoeuvres.rtf"));
    });

    // The overlay belongs to the main window and keeps this function, so the guarded pointer makes
    // it draw nothing once this window is gone.
    QPointer<ManoeuvreWindow> self(this);
    layer_ = main_->orbitOverlay()->addLayer([self](QPainter& p, const ViewMapping& m) {
        if (self) self->paintOverlay(p, m);
    });
    connect(main_, &MainWindow::simulationUpdated, this, &ManoeuvreWindow::refresh);
    // Comes last because refresh shows or hides layer_, which has to be registered by then.
    refresh();
}

// Makes one row of caption, slider and box, hands the slider and box back through the two
// pointers, and links them both ways. The name gives both object names: "DvNormal" makes
// sclDvNormal and txtDvNormal.
void ManoeuvreWindow::addBurnRow(QGridLayout* grid, int row, const QString& caption,
                                 const char* name, QScrollBar** slider, QLineEdit** box) {
    auto* label = new QLabel(caption, this);
    auto* bar = new QScrollBar(Qt::Horizontal, this);
    bar->setObjectName(QStringLiteral("scl") + QLatin1String(name));
    bar->setRange(static_cast<int>(kDv.min * kDvStepsPerKmS),
                  static_cast<int>(kDv.max * kDvStepsPerKmS));
    bar->setSingleStep(1);
    bar->setPageStep(10);
    bar->setMinimumWidth(160);
    auto* edit = new QLineEdit(QStringLiteral("0"), this);
    edit->setObjectName(QStringLiteral("txt") + QLatin1String(name));
    edit->setMaximumWidth(80);
    label->setBuddy(edit);
    bar->setAccessibleName(label->text().remove(u'&') + QStringLiteral(" slider"));
    accessibleTree::setSliderUnits(bar, kDvStepsPerKmS, QString::fromLatin1(kDv.unit));
    grid->addWidget(label, row, 0);
    grid->addWidget(bar, row, 1);
    grid->addWidget(edit, row, 2);
    *slider = bar;
    *box = edit;
    // The slider writes the box (applied at once); a typed value moves the slider quietly.
    connect(bar, &QScrollBar::valueChanged, this, [this, bar, edit] {
        // Position 123 writes 1.23.
        edit->setText(plainText(bar->value() / kDvStepsPerKmS));
        refresh();
    });
    typed_->add(edit, kDv, [this, bar, edit] {
        // Unblocked, the slider would write its rounded value back over the typed one: 0.123 moves
        // it to 12, which would turn the box into 0.12.
        const QSignalBlocker block(bar);
        // Rounded before the cast, which would cut off the fraction: 0.29 * 100 comes out just
        // under 29 and would land on 28.
        bar->setValue(static_cast<int>(std::round(typed_->value(edit) * kDvStepsPerKmS)));
        refresh();
    });
}

// The position is worked out at the first opening only; later ones leave the window where it was
// put.
void ManoeuvreWindow::open() {
    if (!placed_) {
        // Beside the main window, on its right where there is room, else on its left, else at
        // the screen's right edge over the main window's right side (away from the orbit
        // view); wholly on the screen's available area.
        adjustSize();
        const QRect mainFrame = main_->frameGeometry();
        const QScreen* screen = main_->screen();
        const QRect area = screen ? screen->availableGeometry() : QRect(mainFrame);
        // Before the first show the size does not include the title bar and borders, so an
        // allowance for them is added.
        const QSize frame = size() + secondaryWindow::kFrameAllowance;
        int x = mainFrame.right() + 1;
        // QRect's right() is the last pixel inside, hence the + 1 on both sides. With the main
        // window ending at 1199 and the area at 1919, x is 1200 and a frame up to 720 wide still
        // fits.
        if (x + frame.width() > area.right() + 1) x = mainFrame.left() - frame.width();
        if (x < area.left()) x = area.right() + 1 - frame.width();
        move(x, mainFrame.top());
        secondaryWindow::fitOnScreen(this);
        placed_ = true;
    }
    // show() alone would leave a minimised window minimised; clearing just this flag keeps a
    // maximised one maximised.
    if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
    // Repeated after show(), because the preview ring depends on isVisible().
    refresh();
}

BurnDv ManoeuvreWindow::burnDv() const {
    return {typed_->value(txtDvPrograde), typed_->value(txtDvNormal), typed_->value(txtDvRadial)};
}

bool ManoeuvreWindow::orbitMode() const {
    return isOrbitMode(main_->state().DisplayMode);
}

// Brings everything shown into line with the simulation. A burn that is due is made first, so the
// orbit read below is already the new one. The button handlers call this before they act and then
// rely on preview_, transfer_ and the buttons' enabled state.
void ManoeuvreWindow::refresh() {
    followPlannedBurn();
    const SimulationState& s = main_->state();
    const Orbit o = main_->currentOrbit();
    const double nu = main_->satelliteTrueAnomalyDeg();
    const bool usable = orbitMode() && o.isEllipse();
    const bool busy = flying();
    const BurnDv dv = burnDv();

    // Emptied first, so that a result from an earlier orbit cannot be left over when a branch
    // below sets none.
    preview_.reset();
    transfer_.reset();
    if (!usable) {
        setCaption(lblBurn[0], QStringLiteral("No orbit to burn from"));
        for (int i = 1; i < 7; ++i)
            setCaption(lblBurn[i], QString());
        setCaption(lblHohmann[0], QStringLiteral("No orbit to start from"));
        for (int i = 1; i < 5; ++i)
            setCaption(lblHohmann[i], QString());
        setCaption(lblPlaneChange[0], QStringLiteral("\u0394v = N/A"));
        setCaption(lblPlaneChange[1], QString());
    } else {
        // Computed for a burn of zero too, which keeps the readouts filled; the button and the
        // ring test the size of the burn themselves.
        preview_ = burnAt(o, nu, dv);
        const QStringList burnTexts = burnReadoutTexts(*preview_, s.PlanetName);
        for (int i = 0; i < 7; ++i)
            setCaption(lblBurn[i], burnTexts.at(i));

        // During the coast the present orbit is the transfer ellipse, which would fail the circle
        // test below: from 6678 to 42164 km its eccentricity is about 0.73. The figures therefore
        // come from the plan.
        if (busy && planned_->transfer) {
            // The transfer being flown, as planned.
            const QStringList texts = hohmannTexts(*planned_->transfer, s.PlanetRadius);
            for (int i = 0; i < 5; ++i)
                setCaption(lblHohmann[i], texts.at(i));
            transfer_ = planned_->transfer;
        } else if (o.e > kCircularStart) {
            setCaption(lblHohmann[0], hohmannNeedsCircleText(o.e));
            for (int i = 1; i < 5; ++i)
                setCaption(lblHohmann[i], QString());
        } else {
            // Both radii count from the planet's centre. With a radius of 6378 km, the box's 35786
            // gives 42164 km.
            const double r2 = s.PlanetRadius + typed_->value(txtTargetAlt);
            transfer_ = hohmannTransfer(o.radiusAt(nu), r2, s.PlanetMu);
            const QStringList texts = hohmannTexts(*transfer_, s.PlanetRadius);
            for (int i = 0; i < 5; ++i)
                setCaption(lblHohmann[i], texts.at(i));
        }

        const double angle = typed_->value(txtPlaneChange);
        const PlaneChange pc = planeChangeAt(o, nextNodeAnomaly(o, nu), angle);
        setCaption(lblPlaneChange[0], planeChangeText(pc.burn.dv));
        // Sets one burn that does the second Hohmann burn and the plane change together against
        // the two made separately, whose costs are added in the last argument. Without a valid
        // transfer there is nothing to compare.
        if (transfer_ && transfer_->valid) {
            const HohmannTransfer& t = *transfer_;
            setCaption(lblPlaneChange[1],
                       combinedPlaneChangeText(
                           combinedPlaneChangeCost(t.arrivalSpeed, t.targetSpeed, angle), t.dv2,
                           t.dv2 + planeChangeCost(t.targetSpeed, angle)));
        } else {
            setCaption(lblPlaneChange[1], QString());
        }
    }

    // preview_ is empty when there is no usable orbit, so it is tested before it is read. A burn
    // that escapes or hits the planet can be read about but not made.
    const bool burnable = preview_ && dv.size() > 0 && !preview_->after.escape && !preview_->impact;
    btnBurn->setEnabled(!busy && burnable);
    // A target within 1e-6 km of the present radius leaves nothing to fly.
    btnFlyTransfer->setEnabled(!busy && transfer_ && transfer_->valid &&
                               std::fabs(transfer_->r2 - transfer_->r1) > 1e-6);
    btnPlaneChange->setEnabled(!busy && usable && typed_->value(txtPlaneChange) != 0);

    // The preview ring while the window is open and the burn is not nothing; a flight's coast
    // and the orbit it leads to until its burn is made, open or not.
    const bool ring = preview_ && dv.size() > 0 && !preview_->after.escape && isVisible();
    OrbitOverlay* overlay = main_->orbitOverlay();
    const bool shown = busy || ring;
    // Read before the layer's state is set: a layer that was shown and now goes needs one more
    // update to wipe it, while one hidden before and after needs none.
    const bool changed = shown || overlay->layerShown(layer_);
    overlay->setLayerShown(layer_, shown);
    if (changed) overlay->updateLayer(layer_);
}

void ManoeuvreWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    refresh(); // the preview goes with the window
}

// Draws the flight if there is one, else the preview of the burn in the boxes. An impact draws
// just the path down to the surface in place of the whole ring.
void ManoeuvreWindow::paintOverlay(QPainter& p, const ViewMapping& m) const {
    if (planned_) {
        const Planned& f = *planned_;
        paintOrbitArc(p, m, f.drawnAfter, 0, 360, true);
        // Drawn from where the flight began, not from the satellite, so the whole coast stays
        // visible. targetNu may be above 360, which keeps the arc running forwards.
        paintOrbitArc(p, m, f.orbit, f.startNu, f.targetNu, false);
        paintBurnPoint(p, m, f.orbit, f.targetNu);
        return;
    }
    if (!preview_) return;
    const StateOrbit& after = preview_->after;
    if (after.escape) return;
    // The satellite's angle on the new orbit; the same point in space generally has another
    // anomaly there than on the old one.
    const double nu = after.trueAnomalyDeg;
    if (preview_->impact) {
        // Without a finite crossing no path is drawn, but the burn point still is.
        const double hit = surfaceHitAnomaly(after.orbit, nu);
        if (std::isfinite(hit)) paintOrbitArc(p, m, after.orbit, nu, hit, false);
    } else {
        paintOrbitArc(p, m, after.orbit, 0, 360, true);
        paintApsisMarks(p, m, after.orbit);
    }
    paintBurnPoint(p, m, after.orbit, nu);
}

// Refreshes first, so the burn starts from the satellite's present place, and then tests the
// button again because that refresh may have disabled it.
void ManoeuvreWindow::btnBurn_Click() {
    refresh();
    if (!btnBurn->isEnabled() || !preview_) return;
    // A copy, because a refresh empties and refills preview_.
    const StateOrbit after = preview_->after;
    main_->applyOrbit(after.orbit, after.trueAnomalyDeg);
    // The burn is made: the boxes go back to no burn.
    for (QLineEdit* box : {txtDvPrograde, txtDvNormal, txtDvRadial}) {
        box->setText(QStringLiteral("0"));
    }
    for (QScrollBar* bar : {sclDvPrograde, sclDvNormal, sclDvRadial}) {
        // The boxes already read 0; unblocked, each slider would write its box and refresh once
        // more.
        const QSignalBlocker block(bar);
        bar->setValue(0);
    }
    refresh();
}

// Makes the first burn at once by applying the transfer ellipse, and leaves the second to
// planBurn, half a revolution on. Going up the satellite starts at anomaly 0 and arrives at 180;
// going down it starts at 180 and arrives at 360.
void ManoeuvreWindow::btnFlyTransfer_Click() {
    refresh();
    if (!btnFlyTransfer->isEnabled() || !transfer_) return;
    // Copied, since the refreshes on the way replace transfer_.
    const HohmannTransfer t = *transfer_;
    const Orbit o = main_->currentOrbit();
    // The angle from the ascending node rather than from periapsis, because the transfer ellipse
    // gets a periapsis of its own.
    const double u = o.argLatDeg(main_->satelliteTrueAnomalyDeg());
    // The first burn, along the motion (against it to a lower target): the satellite's point
    // becomes the transfer ellipse's near apsis (its far one, going down).
    Orbit transfer = o;
    // The plane and planet stay as copied from o. Radii of 6678 and 42164 km give a = 24421 km and
    // e of about 0.727.
    transfer.a = t.a;
    transfer.e = t.e;
    // Going down, the satellite stands at the far apsis, so periapsis lies opposite: u = 250 gives
    // 430, wrapped to 70, and 70 + 180 is 250 again.
    transfer.argpDeg = wrapDegrees(t.raising() ? u : u + 180);
    const double startNu = t.raising() ? 0 : 180;
    zoomOutToFit(std::max(t.r1, t.r2));
    main_->applyOrbit(transfer, startNu);
    // The second burn at the far apsis, half a revolution on: onto the target circle, which
    // keeps the plane and the ARGP.
    Orbit target = main_->currentOrbit();
    // Taken from the orbit just applied, so it has the transfer's ARGP and not that of the
    // starting circle.
    target.a = t.r2;
    target.e = 0;
    planBurn(
        startNu + 180,
        [target](const Orbit&, double nuDeg) {
            // The circle shares the transfer's ARGP, so one anomaly marks the same point on both
            // and can be passed on; 360, from a descent, becomes 0.
            StateOrbit s;
            s.orbit = target;
            s.trueAnomalyDeg = wrapDegrees(nuDeg);
            return s;
        },
        target);
    // planBurn follows the plan at once and may already have ended it, hence the test. The figures
    // are added afterwards, so another refresh is needed to show them.
    if (planned_) planned_->transfer = t;
    refresh();
    // The coast advances with the satellite's steps, so a paused simulation is started; a running
    // one is left alone.
    if (flying() && !satTimerRunning()) main_->btnPlay_Click();
}

// Looks the timer up by its object name, as the window's controls are a private part of
// MainWindow. No such timer counts as not running.
bool ManoeuvreWindow::satTimerRunning() const {
    const auto* timer = main_->findChild<QTimer*>(QStringLiteral("tmrSat"));
    return timer && timer->isActive();
}

// Plans the burn for the next node and lets the satellite coast there. The angle is captured by
// value, so editing the box during the flight does not alter the burn.
void ManoeuvreWindow::btnPlaneChange_Click() {
    refresh();
    if (!btnPlaneChange->isEnabled()) return;
    const Orbit o = main_->currentOrbit();
    const double angle = typed_->value(txtPlaneChange);
    const double node = nextNodeAnomaly(o, main_->satelliteTrueAnomalyDeg());
    planBurn(
        node,
        [angle](const Orbit& orbit, double nuDeg) {
            return planeChangeAt(orbit, nuDeg, angle).burn.after;
        },
        planeChangeAt(o, node, angle).burn.after.orbit);
    // If the satellite already stood at the node, the burn has been made and no flight is left, so
    // Play is not pressed.
    if (flying() && !satTimerRunning()) main_->btnPlay_Click();
}

// Records where the flight starts and where it burns. The burn function is called on arrival with
// the orbit and the anomaly of the burn; drawnAfter is just the orbit to draw until then.
void ManoeuvreWindow::planBurn(double targetNuDeg,
                               std::function<StateOrbit(const Orbit&, double)> burn,
                               const Orbit& drawnAfter) {
    Planned p;
    p.orbit = main_->currentOrbit();
    p.startNu = p.lastNu = main_->satelliteTrueAnomalyDeg();
    // Ahead of the satellite, less than a revolution on; a point a hair behind it (rounding of
    // the satellite's place) is where it stands.
    double ahead = wrapDegrees(targetNuDeg - p.startNu);
    // A start at 180.00000001 with its target at 180 gives 359.99999999, which would cost a
    // needless revolution; it counts as 0.
    if (ahead > 360 - 1e-7) ahead = 0;
    // Left unwrapped: from 300 to a target of 40, ahead is 100 and targetNu 400, so their
    // difference remains the angle to sweep.
    p.targetNu = p.startNu + ahead;
    // The globe's angle and the clock at the start, from which the arrival counts the exact flight
    // time.
    p.startRotDeg = main_->state().PlanetRotDeg;
    p.startTimeSec = main_->state().SimTimeSec;
    p.burn = std::move(burn);
    p.drawnAfter = drawnAfter;
    planned_ = std::move(p);
    // With nothing ahead the burn is due already and is made here, without waiting for a step.
    followPlannedBurn();
    refresh();
}

// Adds up the angle the satellite has swept since the start and makes the burn once the target is
// reached. Both refresh and planBurn call it; with no flight it does nothing.
void ManoeuvreWindow::followPlannedBurn() {
    if (!planned_) return;
    Planned& p = *planned_;
    // The student changed the orbit, the planet or the scene: the flight is off.
    if (!orbitMode() || !(main_->currentOrbit() == p.orbit)) {
        planned_.reset();
        return;
    }
    const double nu = main_->satelliteTrueAnomalyDeg();
    // The remainder takes the shorter way round: from 359 to 2 counts as +3, from 2 to 359 as -3.
    // This holds for steps of less than half a revolution.
    p.sweptNu += std::remainder(nu - p.lastNu, 360.0);
    p.lastNu = nu;
    const double ahead = p.targetNu - p.startNu;
    // The small tolerance lets a sum of steps that rounding left a hair short count as arrived.
    if (p.sweptNu < ahead - 1e-9) return;
    // Arrived, or a step past: the burn is made at its point at the exact orbit time, and the
    // satellite goes on along the new orbit for the time of the step past it.
    const double toBurn = p.orbit.timeBetween(p.startNu, p.targetNu);
    // With a start at 0, a target of 180 and 183 swept, this is the time from 180 to 183 on the
    // old orbit. The lower bound of 0 covers an arrival a hair short of the target.
    const double past = std::max(0.0, p.orbit.timeBetween(p.targetNu, p.startNu + p.sweptNu));
    const StateOrbit after = p.burn(p.orbit, p.targetNu);
    const double nuNow = after.orbit.trueAnomalyAfter(after.trueAnomalyDeg, past);
    SimulationState& s = main_->state();
    // The steps have already moved the clock and the globe. Both go back to the start before the
    // whole flight time is added, or it would count twice.
    s.PlanetRotDeg = p.startRotDeg;
    s.SimTimeSec = p.startTimeSec;
    advanceSimTime(s, toBurn + past); // the clock, the globe and the sun by the flight's time
    lastFlightSeconds_ = toBurn;
    // Cleared before applyOrbit, so a refresh caused by it finds no flight and cannot make the
    // burn again. p refers into planned_ and must not be used from here on.
    planned_.reset();
    main_->applyOrbit(after.orbit, nuNow);
}

// Lowers the zoom until a circle of this radius fits the orbit view; a zoom that already shows it
// is left alone.
void ManoeuvreWindow::zoomOutToFit(double radiusKm) {
    const SimulationState& s = main_->state();
    const DrawingSurface& view = main_->orbitsSurface();
    // Logical pixels from the planet's centre to the nearer edge, less a margin.
    const double room = 0.45 * std::min(view.Width(), view.Height());
    const double unitsPerKm = s.KmScale;
    // Written as a negation so that a radius that is not a number returns here too.
    if (!(radiusKm * unitsPerKm * s.ZoomFactor > room)) return;
    // The slider counts tenths of the zoom factor. With room for 270 and a radius of 500 at zoom
    // 1, 5.4 is floored to 5, and zoom 0.5 draws it at 250; rounding up would overshoot the edge.
    const int step = std::max(1, static_cast<int>(std::floor(room / (radiusKm * unitsPerKm) * 10)));
    if (auto* zoom = main_->findChild<QScrollBar*>(QStringLiteral("sclZoom"));
        zoom && step < zoom->value())
        zoom->setValue(step);
}
