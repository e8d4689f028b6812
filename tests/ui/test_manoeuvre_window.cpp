// SPDX-License-Identifier: GPL-3.0-or-later
// The manoeuvre window on the program's Earth: burns previewed and applied, the Hohmann transfer
// flown at 16× to its far apsis, the plane change at the node, bad text refused; and the main
// window taking an orbit exactly.
#include "model/kepler_time.h"
#include "model/manoeuvre.h"
#include "model/number_text.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/lesson_controller.h"
#include "ui/main_window.h"
#include "ui/manoeuvre_window.h"
#include "ui/orbit_overlay.h"
#include "ui/rich_text_pane.h"
#include "ui/typed_values.h"
#include "ui/user_guide_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>

#include <cmath>
#include <vector>

using namespace support;

Q_DECLARE_METATYPE(Orbit)

namespace {

constexpr double kMu = Earth::mu;
constexpr double kR = Earth::radiusKm;

// What a student does: types into the box and presses Enter.
void type(QLineEdit* box, const QString& text) {
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
}

// The started window with the satellite on a circle `altitude` km up at the ascending node.
struct Fixture {
    std::unique_ptr<MainWindow> w = startedWindow();
    ManoeuvreWindow* m = nullptr;
    explicit Fixture(double altitude = 600, double incl = 60) {
        w->applyOrbit({kR + altitude, 0, incl, 0, 270, kMu, kR}, 90); // u = 0: the node
        control<QAction>(w, "mnManoeuvre")->trigger();
        m = w->findChild<ManoeuvreWindow*>(QStringLiteral("frmManoeuvre"));
    }
    QStringList texts(QLabel* const* labels, int n) const {
        QStringList t;
        for (int i = 0; i < n; ++i)
            t << labels[i]->text();
        return t;
    }
    // Steps the satellite as tmrSat does, each step handed to the windows beside the main one,
    // until the flown burn is made; false when it never is.
    bool flyUntilBurnt(int maxSteps = 5000) {
        control<QTimer>(w, "tmrSat")->stop(); // the steps are made here
        for (int k = 0; k < maxSteps && m->flying(); ++k) {
            w->tmrSat_Timer();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        }
        return !m->flying();
    }
};

double angleGap(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

} // namespace

class ManoeuvreWindowTest : public QObject {
    Q_OBJECT
private slots:
    void menuOpensTheWindow() {
        Fixture f;
        QStringList titles;
        for (QAction* a : f.w->menuBar()->actions())
            titles << a->text();
        QCOMPARE(titles.indexOf("&Orbit"), titles.indexOf("&View") + 1);
        QVERIFY(f.m);
        QVERIFY(f.m->isWindow() && f.m->isVisible() && !f.m->isModal());
        QCOMPARE(f.m->parent(), f.w.get());
        control<QAction>(f.w, "mnManoeuvre")
            ->trigger(); // a second choice brings the same window forward
        QCOMPARE(f.w->findChildren<ManoeuvreWindow*>().size(), 1);
        QVERIFY(QTest::qWaitForWindowActive(f.m));
        QTest::keyClick(f.m->txtDvPrograde, Qt::Key_Escape);
        QVERIFY(!f.m->isVisible());
        control<QAction>(f.w, "mnManoeuvre")->trigger();
        QVERIFY(QTest::qWaitForWindowActive(f.m));
        QTest::keySequence(f.m->txtTargetAlt, QKeySequence(Qt::CTRL | Qt::Key_W));
        QVERIFY(!f.m->isVisible());
    }

    // F1 opens the window's document in the user guide, whose Introduction links to it.
    void helpDocument() {
        Fixture f;
        QVERIFY(QTest::qWaitForWindowActive(f.m));
        QTest::keyClick(f.m, Qt::Key_F1);
        auto* guide = qobject_cast<UserGuideWindow*>(f.w->openWindow("frmUserGuide"));
        QVERIFY(guide);
        const QString text = control<RichTextPane>(guide, "txtHelp")->document()->toPlainText();
        QVERIFY2(text.startsWith("Manoeuvres"), qPrintable(text.left(80)));
        QVERIFY(text.contains("3.781 km/s") && text.contains("1.831 km/s"));
        guide->lblIntroduction_Click();
        QStringList links;
        for (QTextBlock b = control<RichTextPane>(guide, "txtHelp")->document()->begin();
             b.isValid(); b = b.next())
            for (auto it = b.begin(); !it.atEnd(); ++it)
                if (it.fragment().charFormat().isAnchor())
                    links << it.fragment().charFormat().anchorHref();
        QVERIFY2(links.contains("Manoeuvres.rtf"), qPrintable(links.join(", ")));
        delete guide; // a top-level window of its own
    }

    // 600 km circle, +0.1 km/s prograde: the readouts of the new orbit, the preview ring over
    // the view, and btnBurn making it the orbit.
    void progradeBurnPreviewedAndApplied() {
        Fixture f;
        OrbitOverlay* overlay = f.w->orbitOverlay();
        QVERIFY(!f.m->btnBurn->isEnabled());
        type(f.m->txtDvPrograde, "0.1");
        QCOMPARE(f.m->sclDvPrograde->value(), 10);
        const QStringList expected{"Periapsis = 600 km",   "Apoapsis = 981 km",
                                   "Eccentricity = 0.027", "Inclination = 60.0 Deg",
                                   "Period = 100.5 Min",   "\u0394v = 0.100 km/s",
                                   "Energy = -27.8 MJ/kg"};
        QCOMPARE(f.texts(f.m->lblBurn, 7), expected);
        QVERIFY(!overlay->isHidden());
        // The ring a quarter of a revolution on (in front of the planet) is painted near its
        // mapped place.
        QImage img(800, 600, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        {
            QPainter p(&img);
            overlay->paintLayers(p);
        }
        const Orbit after = f.m->preview()->after.orbit;
        QVERIFY(!overlay->mapping().hiddenByPlanet(after.positionAt(90)));
        const QPointF apo = overlay->mapping().toPixels(after.positionAt(90));
        int coloured = 0;
        for (int dy = -3; dy <= 3; ++dy)
            for (int dx = -3; dx <= 3; ++dx)
                coloured += qAlpha(img.pixel(int(apo.x()) + dx, int(apo.y()) + dy)) > 0;
        QVERIFY(coloured > 0);
        // Where the planet's disc hides the ring, away from its visible part, nothing is painted.
        const ViewMapping& map = overlay->mapping();
        std::vector<QPointF> visible, hidden;
        for (int nu = 0; nu < 360; ++nu)
            (map.hiddenByPlanet(after.positionAt(nu)) ? hidden : visible)
                .push_back(map.toPixels(after.positionAt(nu)));
        QVERIFY(hidden.size() > 30);
        int checked = 0;
        for (const QPointF& h : hidden) {
            bool nearVisible = false;
            for (const QPointF& v : visible)
                nearVisible = nearVisible || QLineF(h, v).length() < 5;
            if (nearVisible) continue;
            ++checked;
            QCOMPARE(qAlpha(img.pixel(h.toPoint())), 0);
        }
        QVERIFY(checked > 20);

        const double rot = f.w->state().PlanetRotDeg;
        f.w->lessons()->noteChanges(); // the set-up before the burn
        QVERIFY(f.m->btnBurn->isEnabled());
        f.m->btnBurn->click();
        const Orbit o = f.w->currentOrbit();
        QVERIFY_NEAR(o.apoapsisAltitude(), 981.3, 0.05);
        QVERIFY_NEAR(o.specificEnergy(), after.specificEnergy(), 1e-9);
        QVERIFY_NEAR(control<QLineEdit>(f.w, "txtApo")->text().toDouble(), after.apoapsisAltitude(),
                     1e-9);
        QCOMPARE(control<QScrollBar>(f.w, "sclApo")->value(), 10); // the nearest step of 981.3 km
        QVERIFY_NEAR(angleGap(f.w->satelliteTrueAnomalyDeg(), 0), 0, 1e-9);
        QCOMPARE(f.w->state().PlanetRotDeg, rot);
        // The burn is made: the boxes are back at no burn, the ring is gone.
        QCOMPARE(f.m->txtDvPrograde->text(), QStringLiteral("0"));
        QVERIFY(overlay->isHidden());
        // Undo takes the burn back: one step for all the boxes the burn wrote.
        f.w->lessons()->noteChanges();
        QVERIFY(f.w->lessons()->canUndo());
        f.w->lessons()->undo();
        QVERIFY_NEAR(f.w->currentOrbit().apoapsisAltitude(), 600, 1e-9);
    }

    void escapeAndImpact() {
        Fixture f;
        type(f.m->txtDvPrograde, "3.5");
        QVERIFY(f.m->lblBurn[0]->text().startsWith("Escape: the satellite leaves the Earth, "));
        QVERIFY(f.m->lblBurn[0]->text().endsWith(" km/s at infinity"));
        QVERIFY(!f.m->btnBurn->isEnabled());
        QVERIFY(f.w->orbitOverlay()->isHidden()); // no ring for an escape
        type(f.m->txtDvPrograde, "-0.5");
        QCOMPARE(f.m->lblBurn[0]->text(), QStringLiteral("Impact"));
        QVERIFY(!f.m->btnBurn->isEnabled());
        QVERIFY(!f.w->orbitOverlay()->isHidden()); // the arc down to the surface
    }

    // Bad text in every box changes nothing and says why.
    void badTextIsRefused_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::newRow("prograde, no number") << "txtDvPrograde"
                                             << "fast";
        QTest::newRow("normal, too large") << "txtDvNormal"
                                           << "5.5";
        QTest::newRow("radial, too small") << "txtDvRadial"
                                           << "-7";
        QTest::newRow("target, negative") << "txtTargetAlt"
                                          << "-100";
        QTest::newRow("target, no number") << "txtTargetAlt"
                                           << "GEO";
        QTest::newRow("plane change, too large") << "txtPlaneChange"
                                                 << "200";
    }
    void badTextIsRefused() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        Fixture f;
        type(f.m->txtDvPrograde, "0.2");
        QLabel* const* groups[] = {f.m->lblBurn, f.m->lblHohmann, f.m->lblPlaneChange};
        const int sizes[] = {7, 5, 2};
        QStringList before;
        for (int g = 0; g < 3; ++g)
            before << f.texts(groups[g], sizes[g]);
        const Orbit orbit = f.w->currentOrbit();
        auto* edit = f.m->findChild<QLineEdit*>(box);
        QVERIFY(edit);
        type(edit, text);
        QStringList after;
        for (int g = 0; g < 3; ++g)
            after << f.texts(groups[g], sizes[g]);
        QCOMPARE(after, before);
        QCOMPARE(f.w->currentOrbit(), orbit);
        QVERIFY(edit->property("invalid").toBool());
        QVERIFY2(edit->toolTip().contains(text), qPrintable(edit->toolTip()));
        QCOMPARE(f.m->sclDvPrograde->value(), 20);
    }

    void hohmannPlanner() {
        Fixture f;
        const QStringList expected{"\u0394v1 = 2.344 km/s", "\u0394v2 = 1.437 km/s",
                                   "Total = 3.781 km/s", "Transfer time = 5.32 h",
                                   "Transfer apoapsis = 35786 km"};
        QCOMPARE(f.texts(f.m->lblHohmann, 5), expected);
        QVERIFY(f.m->btnFlyTransfer->isEnabled());
        // Not a circle: the planner says what it needs.
        f.w->applyOrbit({kR + 2000, 0.075, 60, 0, 270, kMu, kR}, 0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::MetaCall);
        QCOMPARE(f.m->lblHohmann[0]->text(),
                 QStringLiteral("A transfer needs a circular start: e = 0.075 (at most 0.001)"));
        QVERIFY(!f.m->btnFlyTransfer->isEnabled());
    }

    // Flown at 16×: the first burn at the satellite, the coast, the second burn at the far
    // apsis at the exact Kepler time, arriving on the circle; the globe has turned by the orbit
    // time since the first burn.
    void transferFlown_data() {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::newRow("up to the geostationary altitude") << 600.0 << 35786.0;
        QTest::newRow("down, retrograde burns") << 35786.0 << 600.0;
    }
    void transferFlown() {
        QFETCH(double, from);
        QFETCH(double, to);
        Fixture f(from);
        f.w->setSpeedFactor(16);
        type(f.m->txtTargetAlt, plainText(to));
        const HohmannTransfer t = hohmannTransfer(kR + from, kR + to, kMu);
        const double rot0 = f.w->state().PlanetRotDeg;
        f.m->btnFlyTransfer->click();
        QVERIFY(f.m->flying());
        QVERIFY(control<QTimer>(f.w, "tmrSat")->isActive()); // it flies
        const Orbit coast = f.w->currentOrbit();
        QVERIFY_NEAR(coast.a, t.a, 1e-6);
        QVERIFY_NEAR(coast.e, t.e, 1e-9);
        QCOMPARE(control<QLineEdit>(f.w, "txtPeri")->text(),
                 plainText(std::min(from, to))); // not 599.999999999999
        // The whole transfer is in view.
        const SimulationState& s = f.w->state();
        QVERIFY(std::max(kR + from, kR + to) * s.KmScale * s.ZoomFactor <= 0.45 * 600);
        QVERIFY(f.flyUntilBurnt());

        const Orbit o = f.w->currentOrbit();
        QVERIFY(o.e < 1e-6);
        QVERIFY_NEAR(o.a - kR, to, 1.0);
        QVERIFY_NEAR(o.inclDeg, 60, 1e-9);
        QVERIFY_NEAR(f.m->lastFlightSeconds(), t.timeSec, 1.0);
        // The clock: half the transfer's period and the time along the circle since the far
        // apsis, within a second of the globe's turn. The circle keeps the coast's ARGP, so the
        // far apsis lies at ν = 180 going up and at ν = 0 going down.
        const double apsisNu = t.raising() ? 180 : 0;
        const double sinceApsis =
            o.timeBetween(apsisNu, apsisNu + wrapDegrees(f.w->satelliteTrueAnomalyDeg() - apsisNu));
        QVERIFY(sinceApsis < 600); // a step or so past the apsis
        const double turned = wrapDegrees(s.PlanetRotDeg - rot0);
        const double expected =
            wrapDegrees(planetTurnDeg(t.timeSec + sinceApsis, s.PlanetDayHours));
        QVERIFY_NEAR(angleGap(turned, expected), 0, planetTurnDeg(1, s.PlanetDayHours));
    }

    // 30° at the node of a 600 km circle: 3.914 km/s, the circle stays, the inclination moves
    // by 30°. From a point past the node the satellite flies on to the descending node.
    void planeChange_data() {
        QTest::addColumn<double>("argLat");
        QTest::newRow("at the ascending node") << 0.0;
        QTest::newRow("on the way to the descending node") << 100.0;
    }
    void planeChange() {
        QFETCH(double, argLat);
        Fixture f;
        f.w->applyOrbit({kR + 600, 0, 60, 0, 270, kMu, kR}, argLat - 270);
        QCOMPARE(f.m->lblPlaneChange[0]->text(), QStringLiteral("\u0394v = 3.914 km/s"));
        f.m->btnPlaneChange->click();
        QVERIFY(f.flyUntilBurnt());
        const Orbit o = f.w->currentOrbit();
        QVERIFY(o.e < 1e-6);
        QVERIFY_NEAR(o.a, kR + 600, 1e-6);
        QVERIFY_NEAR(o.inclDeg, 90, 0.01);
    }

    // 300 km at 28.5° → the geostationary circle: the plane turned with the second burn.
    void planeChangeWithTheTransfer() {
        Fixture f(300, 28.5);
        type(f.m->txtPlaneChange, "28.5");
        QCOMPARE(f.m->lblPlaneChange[1]->text(),
                 QString::fromUtf8("With \u0394v2 at the far apsis: 1.831 km/s (apart 1.468 + "
                                   "1.514 = 2.981 km/s)"));
    }

    // The orbit taken exactly into the current shape row, the sliders at their nearest steps
    // without their handlers, the satellite at its anomaly, the globe where it stood.
    void applyOrbitTakesItExactly_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<Orbit>("orbit");
        QTest::addColumn<double>("tolerance"); // km in a
        QTest::addColumn<double>("eTolerance");
        const Orbit o{8123.456789, 0.1234567, 33.3333, 123.456, 301.5, kMu, kR};
        QTest::newRow("apsides") << "Apsis" << o << 1e-9 << 1e-12;
        QTest::newRow("periapsis and e") << "E" << o << 1e-9 << 1e-12;
        // The axis row counts whole km: within a km, and e within what a km of b makes.
        QTest::newRow("axes") << "Axis" << o << 1.0 << 2e-3;
    }
    void applyOrbitTakesItExactly() {
        QFETCH(QString, mode);
        QFETCH(Orbit, orbit);
        QFETCH(double, tolerance);
        QFETCH(double, eTolerance);
        auto w = startedWindow();
        w->state().ShapeInputMode = mode;
        const double rot = w->state().PlanetRotDeg;
        w->applyOrbit(orbit, 77.7);
        const Orbit o = w->currentOrbit();
        QVERIFY_NEAR(o.a, orbit.a, tolerance);
        QVERIFY_NEAR(o.e, orbit.e, eTolerance);
        QCOMPARE(o.inclDeg, orbit.inclDeg);
        QCOMPARE(o.raanDeg, orbit.raanDeg);
        QCOMPARE(o.argpDeg, orbit.argpDeg);
        QVERIFY_NEAR(w->satelliteTrueAnomalyDeg(), 77.7, 1e-9);
        QCOMPARE(w->state().PlanetRotDeg, rot);
        QCOMPARE(control<QScrollBar>(w, "sclIncl")->value(), 33);
        QCOMPARE(control<QScrollBar>(w, "sclARGP")->value(), 302);
        QCOMPARE(control<QLineEdit>(w, "txtARGP")->text(), QStringLiteral("301.5"));
        // Not an ellipse: nothing changes.
        w->applyOrbit({-1, 0, 0, 0, 0, kMu, kR}, 0);
        QCOMPARE(w->currentOrbit(), o);
    }
};

QTEST_MAIN(ManoeuvreWindowTest)
#include "test_manoeuvre_window.moc"
