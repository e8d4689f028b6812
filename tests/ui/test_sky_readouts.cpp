// SPDX-License-Identifier: GPL-3.0-or-later
// The readouts that place the satellite on the sky and on the ground, stepped through whole
// revolutions in the main window, against a computation written here; the globe and the clock
// that move only with simulated time.
#include "model/planet_catalogue.h"
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <cmath>
#include <memory>

using namespace support;

namespace {

constexpr double kDeg = kPi / 180;

// The number in a readout caption ("RA = 12 Deg" gives 12).
double numberIn(const QLabel* label) {
    static const QRegularExpression number(QStringLiteral("= (-?\\d+)"));
    const QRegularExpressionMatch m = number.match(label->text());
    return m.hasMatch() ? m.captured(1).toDouble() : std::nan("");
}

// Minutes into the planet day shown by "GMT = hh:mm".
double clockMinutes(const QLabel* label) {
    static const QRegularExpression clock(QStringLiteral("(\\d+):(\\d+)$"));
    const QRegularExpressionMatch m = clock.match(label->text());
    return m.hasMatch() ? m.captured(1).toDouble() * 60 + m.captured(2).toDouble() : std::nan("");
}

double angleGap(double a, double b) {
    return std::fabs(std::remainder(a - b, 360.0));
}

// A window with the satellite stopped and the orbit typed into the boxes.
std::unique_ptr<MainWindow> orbitWindow(double incl, double raan, double argp) {
    auto w = startedWindow();
    control<QTimer>(w, "tmrSat")->stop();
    control<QLineEdit>(w, "txtIncl")->setText(QString::number(incl));
    control<QLineEdit>(w, "txtRot")->setText(QString::number(raan));
    control<QLineEdit>(w, "txtARGP")->setText(QString::number(argp));
    w->RedrawOrbitView();
    return w;
}

} // namespace

class SkyReadoutsTest : public QObject {
    Q_OBJECT
private slots:
    // Over a whole revolution RA, Dec, Lat and Lon agree with the elements within 1 degree,
    // Dec and Lat stay within ±90 and no readout shows 360. The expected longitude is taken
    // from the clock: at 12:00 the prime meridian faces the mean sun.
    void readoutsOverWholeRevolutions_data() {
        QTest::addColumn<double>("incl");
        QTest::addColumn<double>("raan");
        QTest::addColumn<double>("argp");
        const double argps[] = {270, 0, 90, 135, 330};
        int k = 0;
        for (double i : {0.0, 28.5, 63.4, 90.0, 98.0, 130.0})
            for (double raan : {0.0, 45.0, 90.0, 200.0, 300.0}) {
                const double argp = argps[k++ % 5];
                QTest::addRow("i %g, RAAN %g, ARGP %g", i, raan, argp) << i << raan << argp;
            }
    }
    void readoutsOverWholeRevolutions() {
        QFETCH(double, incl);
        QFETCH(double, raan);
        QFETCH(double, argp);
        auto w = orbitWindow(incl, raan, argp);
        SimulationState& s = w->state();
        for (int step = 0; step < 360; ++step) {
            w->tmrSat_Timer();
            const double u = (s.SatAngleDeg + 90) * kDeg, i = incl * kDeg, node = raan * kDeg;
            // The satellite's direction: the in-plane point (cos u, sin u) inclined about the
            // node line, then turned about the pole by the node.
            const double x = std::cos(u), y = std::sin(u) * std::cos(i),
                         z = std::sin(u) * std::sin(i);
            const double ex = x * std::cos(node) - y * std::sin(node);
            const double ey = x * std::sin(node) + y * std::cos(node);
            const double dec = std::asin(z) / kDeg, ra = std::atan2(ey, ex) / kDeg;
            // The clock is solar: at 12:00 the prime meridian faces the mean sun, and it turns
            // 15 degrees an hour from there.
            const double primeMeridianRa =
                s.SunLongitudeDeg + 15 * (clockMinutes(outputLabel(w, 14)) / 60 - 12);
            const QByteArray where = QStringLiteral("at angle %1").arg(s.SatAngleDeg).toUtf8();
            QVERIFY2(s.DeclinationDeg >= -90 && s.DeclinationDeg <= 90, where.constData());
            QVERIFY2(std::fabs(s.DeclinationDeg - dec) < 1, where.constData());
            QVERIFY2(std::fabs(numberIn(outputLabel(w, 13)) - dec) < 1, where.constData());
            QCOMPARE(numberIn(outputLabel(w, 16)), numberIn(outputLabel(w, 13))); // Lat = Dec
            QVERIFY2(s.RightAscensionDeg >= 0 && s.RightAscensionDeg < 360, where.constData());
            QVERIFY2(s.LongitudeDeg >= 0 && s.LongitudeDeg < 360, where.constData());
            for (int readout : {12, 15})
                QVERIFY2(numberIn(outputLabel(w, readout)) < 360,
                         qPrintable(outputLabel(w, readout)->text()));
            if (std::fabs(dec) > 89) continue; // over a pole every RA and Lon is right
            QVERIFY2(angleGap(numberIn(outputLabel(w, 12)), ra) < 1, where.constData());
            QVERIFY2(angleGap(numberIn(outputLabel(w, 15)), ra - primeMeridianRa) < 1,
                     where.constData());
        }
    }

    // The eclipse readout of the default orbit turned to RAAN 90, against its shadow time
    // sampled uniformly in time through Kepler's equation (36.30 min of 124.8 min, computed
    // once beside this suite; the plane is no longer leaned by tilt cos RAAN, which gave 35).
    void eclipseReadoutAtRaan90() {
        auto w = orbitWindow(60, 90, 270);
        QVERIFY_NEAR(w->state().EclipseSec / 60, 36.30, 1);
        QCOMPARE(outputLabel(w, 1)->text(), QStringLiteral("Eclipse = 36 Min (29 %)"));
    }

    // The globe and the clock move only with the satellite: redraws while paused (view
    // slider, Calculate, presets' redraws, activation) leave them alone.
    void pausedRedrawsLeaveTheGlobe() {
        auto w = startedWindow();
        w->btnPause_Click();
        SimulationState& s = w->state();
        for (int k = 0; k < 5; ++k)
            w->tmrSat_Timer();
        const double rot = s.PlanetRotDeg;
        const QString clock = outputLabel(w, 14)->text();
        QVERIFY(rot > 0);
        for (int k = 0; k < 30; ++k)
            control<QScrollBar>(w, "sclView")
                ->setValue(control<QScrollBar>(w, "sclView")->value() + 1);
        w->btnApsisCalculate_Click();
        control<QScrollBar>(w, "sclIncl")->setValue(30);
        w->Form_Activate();
        QCOMPARE(s.PlanetRotDeg, rot);
        QCOMPARE(outputLabel(w, 14)->text(), clock);
    }

    // Geostationary: the satellite keeps over one longitude while the clock runs, forward and
    // backward, also after Reverse during playback.
    void reverseKeepsGlobeAndSatelliteInStep() {
        auto w = startedWindow();
        control<QAction>(w, "mnGeo")->trigger();
        control<QTimer>(w, "tmrSat")->stop();
        SimulationState& s = w->state();
        w->tmrSat_Timer();
        const double lon = s.LongitudeDeg;
        const double rot = s.PlanetRotDeg;
        for (int k = 0; k < 20; ++k)
            w->btnReverse_Click();
        QVERIFY(angleGap(s.LongitudeDeg, lon) < 0.2);
        QVERIFY(angleGap(s.PlanetRotDeg, rot - 20) < 0.1); // one degree a step, backwards
        for (int k = 0; k < 50; ++k)
            w->tmrSat_Timer(); // playback continues after the Reverse clicks
        QVERIFY2(angleGap(s.LongitudeDeg, lon) < 0.2, qPrintable(outputLabel(w, 15)->text()));
        QVERIFY(angleGap(s.PlanetRotDeg, rot + 30) < 0.1);
    }

    // Two revolutions of eccentric orbits, tick by tick: the clock, the globe and Lon follow
    // the exact Kepler time from the start (Kepler's equation solved here), within 0.05°.
    void lonFollowsKeplerTime_data() {
        QTest::addColumn<double>("periKm");
        QTest::addColumn<double>("apoKm");
        QTest::newRow("Molniya-like 600 x 39 700") << 600.0 << 39700.0;
        QTest::newRow("e = 0.85") << 600.0 << 80000.0;
    }
    void lonFollowsKeplerTime() {
        QFETCH(double, periKm);
        QFETCH(double, apoKm);
        auto w = orbitWindow(63.4, 15, 270);
        control<QLineEdit>(w, "txtPeri")->setText(QString::number(periKm));
        control<QLineEdit>(w, "txtApo")->setText(QString::number(apoKm));
        w->btnApsisCalculate_Click();
        SimulationState& s = w->state();
        const double rp = s.PlanetRadius + periKm, ra = s.PlanetRadius + apoKm;
        const double a = (rp + ra) / 2, e = (ra - rp) / (ra + rp), mu = s.PlanetMu;
        auto timeAt = [&](double nuDeg) { // from periapsis, continuous over revolutions
            const double turns = std::floor(nuDeg / 360), nu = (nuDeg - 360 * turns) * kDeg;
            double E = 2 * std::atan(std::sqrt((1 - e) / (1 + e)) * std::tan(nu / 2));
            if (E < 0) E += 2 * kPi;
            return (E - e * std::sin(E) + 2 * kPi * turns) * std::sqrt(a * a * a / mu);
        };
        s.SatAngleDeg = 270;                             // the ascending node
        const double startNu = s.SatAngleDeg + 90 - 270; // ν = θ + 90 − ω
        const double t0 = s.SimTimeSec, rot0 = s.PlanetRotDeg;
        double nu = startNu;
        for (int step = 0; step < 720; ++step) {
            w->btnAdvance_Click();
            nu += 1;
            const double t = timeAt(nu) - timeAt(startNu);
            QVERIFY_NEAR(s.SimTimeSec - t0, t, 1e-6 * t + 1e-6);
            const double rot = rot0 + 360 * t / (23.9345 * 3600);
            QVERIFY2(angleGap(s.PlanetRotDeg, rot) < 0.05, qPrintable(QString::number(step)));
            if (std::fabs(s.DeclinationDeg) < 89)
                QVERIFY(angleGap(s.LongitudeDeg, s.RightAscensionDeg - 90 - rot) < 0.05);
        }
    }

    // The Molniya preset puts the apogee over the north whatever the ARGP was, and the
    // periapsis altitude reads the preset's 600 km.
    void molniyaPreset() {
        auto w = startedWindow();
        control<QScrollBar>(w, "sclARGP")->setValue(90);
        control<QAction>(w, "mnMoly")->trigger();
        control<QTimer>(w, "tmrSat")->stop();
        SimulationState& s = w->state();
        QCOMPARE(control<QLineEdit>(w, "txtARGP")->text(), QStringLiteral("270"));
        QCOMPARE(control<QScrollBar>(w, "sclARGP")->value(), 270);
        // The apoapsis at in-plane angle ARGP + 90 = 360, the periapsis opposite.
        s.SatAngleDeg = 359;
        w->tmrSat_Timer();
        QVERIFY2(s.DeclinationDeg > 55, qPrintable(outputLabel(w, 13)->text()));
        s.SatAngleDeg = 179;
        w->tmrSat_Timer();
        QCOMPARE(outputLabel(w, 11)->text(), QStringLiteral("Altitude = 600 km"));
        QCOMPARE(outputLabel(w, 5)->text(), QStringLiteral("Periapsis = 600 Km"));
    }

    // Venus turns retrograde: its globe turns back while its clock runs forward.
    void venusTurnsRetrograde() {
        auto w = startedWindow();
        control<QAction>(w, "mnVenus")->trigger();
        control<QTimer>(w, "tmrSat")->stop();
        SimulationState& s = w->state();
        QVERIFY(s.PlanetDayHours < 0);
        for (int k = 0; k < 20; ++k)
            w->tmrSat_Timer();
        QVERIFY(s.PlanetRotDeg > 300);                  // turned back from 0
        QVERIFY(clockMinutes(outputLabel(w, 14)) < 60); // minutes into the day, not its end
    }
};

QTEST_MAIN(SkyReadoutsTest)
#include "test_sky_readouts.moc"
