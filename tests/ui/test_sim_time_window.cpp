// SPDX-License-Identifier: GPL-3.0-or-later
// The simulated clock in the window: View > Date and Time, and the motion readouts that follow
// every change while paused, against values worked out here.
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/sim_time_window.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include <cmath>
#include <memory>
#include <tuple>

using namespace support;

namespace {

SimTimeWindow* openDateAndTime(MainWindow& w) {
    w.findChild<QAction*>(QStringLiteral("mnSimTime"))->trigger();
    auto* window = w.findChild<SimTimeWindow*>(QStringLiteral("frmSimTime"));
    Q_ASSERT(window);
    return window;
}

// Seconds per revolution in the planet's cylindrical shadow, the sun in the direction of right
// ascension ra and declination dec (degrees, equatorial frame): the revolution cut into equal
// steps of mean anomaly, Kepler's equation solved at each, the orbit turned by ARGP, inclination
// and node.
double shadowSeconds(double a, double e, double mu, double radius, double inclDeg, double raanDeg,
                     double argpDeg, double raDeg, double decDeg) {
    const double d = kPi / 180, i = inclDeg * d, node = raanDeg * d;
    const double sun[3] = {std::cos(decDeg * d) * std::cos(raDeg * d),
                           std::cos(decDeg * d) * std::sin(raDeg * d), std::sin(decDeg * d)};
    const int n = 20000;
    int inShadow = 0;
    for (int k = 0; k < n; ++k) {
        const double m = (k + 0.5) * 2 * kPi / n;
        double ecc = m;
        for (int it = 0; it < 50; ++it)
            ecc -= (ecc - e * std::sin(ecc) - m) / (1 - e * std::cos(ecc));
        const double nu = 2 * std::atan2(std::sqrt(1 + e) * std::sin(ecc / 2),
                                         std::sqrt(1 - e) * std::cos(ecc / 2));
        const double r = a * (1 - e * std::cos(ecc)), u = argpDeg * d + nu;
        const double p[3] = {
            r * (std::cos(node) * std::cos(u) - std::sin(node) * std::sin(u) * std::cos(i)),
            r * (std::sin(node) * std::cos(u) + std::cos(node) * std::sin(u) * std::cos(i)),
            r * std::sin(u) * std::sin(i)};
        const double along = p[0] * sun[0] + p[1] * sun[1] + p[2] * sun[2];
        if (along < 0 && r * r - along * along < radius * radius) ++inShadow;
    }
    return 2 * kPi * std::sqrt(a * a * a / mu) * inShadow / n;
}

QString totalText(double mu, double a) {
    return QStringLiteral("Total = ") + QString::number(-mu / (2 * a), 'f', 1);
}

} // namespace

class SimTimeWindowTest : public QObject {
    Q_OBJECT
private slots:
    // The presets fill the mean sun's equinoxes and solstices; Apply puts the clock there, with
    // the sun, the globe and the readouts.
    void presetsAndApply() {
        auto w = startedWindow();
        w->btnPause_Click();
        SimTimeWindow* t = openDateAndTime(*w);
        QCOMPARE(t->txtSimDay->text(), QStringLiteral("0"));
        QCOMPARE(t->txtSimGMT->text(), QStringLiteral("00:00"));
        const struct {
            QPushButton* button;
            const char* day;
            const char* gmt;
        } presets[] = {{t->btnSimMarch, "91", "07:26"},
                       {t->btnSimJune, "182", "14:53"},
                       {t->btnSimSeptember, "273", "22:19"},
                       {t->btnSimDecember, "0", "00:00"}};
        for (const auto& p : presets) {
            p.button->click();
            QCOMPARE(t->txtSimDay->text(), QString::fromLatin1(p.day));
            QCOMPARE(t->txtSimGMT->text(), QString::fromLatin1(p.gmt));
        }
        SimulationState& s = w->state();
        const double angle = s.SatAngleDeg;
        t->btnSimJune->click();
        t->btnSimTimeApply->click();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(s.SimTimeSec, 182 * 86400.0 + (14 * 60 + 53) * 60.0);
        QVERIFY_NEAR(s.SunDecDeg, 23.45, 0.01);
        QCOMPARE(s.SatAngleDeg, angle);
        // The solar clock: within a minute of the time set (0.11 s a day of drift).
        QVERIFY2(outputLabel(w, 14)->text().startsWith(QStringLiteral("GMT = 14:5")),
                 qPrintable(outputLabel(w, 14)->text()));
        // Lon is RA − 90 − the globe's turn, which is 360° per sidereal day since day 0.
        const double rot = std::fmod(360 * s.SimTimeSec / (23.9345 * 3600), 360.0);
        QVERIFY(std::fabs(std::remainder(s.LongitudeDeg - (s.RightAscensionDeg - 90 - rot),
                                         360.0)) < 1e-6);
        // Before the start.
        t->txtSimDay->setText(QStringLiteral("-3"));
        t->txtSimGMT->setText(QStringLiteral("6:00"));
        t->btnSimTimeApply->click();
        QCOMPARE(s.SimTimeSec, -3 * 86400.0 + 6 * 3600);
    }

    // Bad text gets the red frame and changes nothing.
    void badTextChangesNothing_data() {
        QTest::addColumn<QString>("day");
        QTest::addColumn<QString>("gmt");
        QTest::addColumn<bool>("dayBad");
        QTest::newRow("no number") << "abc"
                                   << "12:00" << true;
        QTest::newRow("part of a day") << "2.5"
                                       << "12:00" << true;
        QTest::newRow("beyond 100000") << "100001"
                                       << "12:00" << true;
        QTest::newRow("hour 24") << "10"
                                 << "24:00" << false;
        QTest::newRow("minute 60") << "10"
                                   << "12:60" << false;
        QTest::newRow("no colon") << "10"
                                  << "1200" << false;
    }
    void badTextChangesNothing() {
        QFETCH(QString, day);
        QFETCH(QString, gmt);
        QFETCH(bool, dayBad);
        auto w = startedWindow();
        SimTimeWindow* t = openDateAndTime(*w);
        const double before = w->state().SimTimeSec;
        t->txtSimDay->setText(day);
        t->txtSimGMT->setText(gmt);
        t->btnSimTimeApply->click();
        QCOMPARE(w->state().SimTimeSec, before);
        QCOMPARE(t->txtSimDay->styleSheet().isEmpty(), !dayBad);
        QCOMPARE(t->txtSimGMT->styleSheet().isEmpty(), dayBad);
        // Put right, the frame goes and the time is applied.
        t->txtSimDay->setText(QStringLiteral("100000"));
        t->txtSimGMT->setText(QStringLiteral("23:59"));
        t->btnSimTimeApply->click();
        QVERIFY(t->txtSimDay->styleSheet().isEmpty() && t->txtSimGMT->styleSheet().isEmpty());
        QCOMPARE(w->state().SimTimeSec, 100000 * 86400.0 + 1439 * 60);
    }

    // Paused, every kind of change shows the new orbit's readouts at once, at the same point.
    // The view keeps the sun at the left, so the shadow behind the planet is the shadow away
    // from the sun's true direction: the default orbit's eclipse at the December and June
    // solstices against the cylinder with the sun at RA 270, Dec -tilt and at RA 90, Dec +tilt
    // (22 and 27 min).
    void eclipseFollowsTheSun() {
        auto w = startedWindow();
        SimulationState& s = w->state();
        const double incl = w->typedValue(control<QLineEdit>(w, "txtIncl"));
        const double node = w->typedValue(control<QLineEdit>(w, "txtRot"));
        const double argp = w->typedValue(control<QLineEdit>(w, "txtARGP"));
        for (const auto& [day, ra, dec] :
             {std::tuple{0.0, 270.0, -s.PlanetTilt}, std::tuple{182.62, 90.0, s.PlanetTilt}}) {
            w->applySimTime(day * 86400);
            const double exact = shadowSeconds(s.SemiMajorAxis, s.Eccentricity, s.PlanetMu,
                                               s.PlanetRadius, incl, node, argp, ra, dec);
            qInfo("day %.2f: %.1f s (exact %.1f s)", day, s.EclipseSec, exact);
            QVERIFY_NEAR(s.EclipseSec, exact, 30);
        }
    }

    void pausedReadoutsFollowChanges() {
        auto w = startedWindow();
        w->btnPause_Click();
        SimulationState& s = w->state();
        w->btnAdvance_Click();
        const double mu = s.PlanetMu, r = s.PlanetRadius;
        // Shape: 400 × 420 km.
        control<QScrollBar>(w, "sclPeri")->setValue(4);
        control<QLineEdit>(w, "txtApo")->setText(QStringLiteral("420"));
        w->btnApsisCalculate_Click();
        QCoreApplication::sendPostedEvents(); // the refresh after the handler
        QCOMPARE(control<QLabel>(w, "lblTE")->text(), totalText(mu, r + 410));
        // Orientation: the declination follows the inclination at the same angle.
        s.SatAngleDeg = 100;
        control<QScrollBar>(w, "sclIncl")->setValue(10);
        QCoreApplication::sendPostedEvents();
        const double angle = s.SatAngleDeg;
        const double dec =
            std::asin(std::sin(10 * kPi / 180) * std::sin((angle + 90) * kPi / 180)) * 180 / kPi;
        QVERIFY_NEAR(s.DeclinationDeg, dec, 1e-6);
        QCOMPARE(outputLabel(w, 13)->text(),
                 QStringLiteral("Dec = %1 Deg").arg(std::lround(dec) == 0 ? 0 : std::lround(dec)));
        // Time: the clock and Lon move, the satellite stays.
        const QString lon = outputLabel(w, 15)->text();
        const double time = s.SimTimeSec;
        w->applySimTime(time + 6 * 3600);
        QCoreApplication::sendPostedEvents();
        QCOMPARE(s.SatAngleDeg, angle);
        QVERIFY(outputLabel(w, 15)->text() != lon);
        // Planet: Mars, its default orbit's energy.
        w->findChild<QAction*>(QStringLiteral("mnMars"))->trigger();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(control<QLabel>(w, "lblTE")->text(),
                 totalText(s.PlanetMu, s.PlanetRadius + 1900.0));
    }
};

QTEST_MAIN(SimTimeWindowTest)
#include "test_sim_time_window.moc"
