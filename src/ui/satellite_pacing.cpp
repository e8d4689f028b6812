// SPDX-License-Identifier: GPL-3.0-or-later
// The satellite's pace: View > Speed, the window title that shows the speed, and the step
// timer scheduled by absolute deadlines (4 ms of wall time per second of orbit time at 1x).

#include "model/display_mode.h"
#include "model/satellite_motion.h"
#include "model/step_pacing.h"
#include "ui/main_window.h"
#include "ui/playback.h"
#include "ui/speed_caption.h"

#include <QAction>
#include <QActionGroup>
#include <QElapsedTimer>
#include <QMenu>
#include <QTimer>

#include <cmath>

namespace {

struct SpeedItem {
    const char* name;
    double factor;
    const char16_t* caption;
};

const SpeedItem kSpeeds[] = {
    {"mnSpeed025", 0.25, u"\u00BC\u00D7"}, {"mnSpeed05", 0.5, u"\u00BD\u00D7"},
    {"mnSpeed1", 1, u"1\u00D7"},           {"mnSpeed2", 2, u"2\u00D7"},
    {"mnSpeed4", 4, u"4\u00D7"},           {"mnSpeed8", 8, u"8\u00D7"},
    {"mnSpeed16", 16, u"16\u00D7"},
};

int speedIndex(double factor) {
    for (int i = 0; i < static_cast<int>(std::size(kSpeeds)); ++i)
        if (kSpeeds[i].factor == factor) return i;
    return -1;
}

double steadyNowMs() {
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return static_cast<double>(clock.nsecsElapsed()) / 1e6;
}

} // namespace

QString speedCaption(double factor) {
    const int i = speedIndex(factor);
    return i < 0 ? QString() : QString::fromUtf16(kSpeeds[i].caption);
}

QString speedTitle(double factor) {
    if (factor == 1 || speedIndex(factor) < 0) return QStringLiteral("Vantor");
    return QStringLiteral("Vantor \u2014 ") + speedCaption(factor);
}

void MainWindow::buildSpeedMenu() {
    mnSpeed = mnView->addMenu(QStringLiteral("Speed"));
    mnSpeed->setObjectName(QStringLiteral("mnSpeed"));
    mnSpeed->menuAction()->setObjectName(QStringLiteral("mnSpeedMenu"));
    auto* group = new QActionGroup(this);
    group->setExclusive(true);
    for (const SpeedItem& item : kSpeeds) {
        QAction* a = mnSpeed->addAction(QString::fromUtf16(item.caption));
        a->setObjectName(QString::fromLatin1(item.name));
        a->setCheckable(true);
        a->setChecked(item.factor == 1);
        group->addAction(a);
        const double factor = item.factor;
        connect(a, &QAction::triggered, this, [this, factor] { setSpeedFactor(factor); });
    }
    mnSpeed->addSeparator();
    mnSpeedSlower = mnSpeed->addAction(QStringLiteral("Slower"));
    mnSpeedSlower->setObjectName(QStringLiteral("mnSpeedSlower"));
    mnSpeedSlower->setShortcut(QKeySequence(Qt::Key_BracketLeft));
    connect(mnSpeedSlower, &QAction::triggered, this, &MainWindow::mnSpeedSlower_Click);
    mnSpeedFaster = mnSpeed->addAction(QStringLiteral("Faster"));
    mnSpeedFaster->setObjectName(QStringLiteral("mnSpeedFaster"));
    mnSpeedFaster->setShortcut(QKeySequence(Qt::Key_BracketRight));
    connect(mnSpeedFaster, &QAction::triggered, this, &MainWindow::mnSpeedFaster_Click);
}

void Playback::setSpeedFactor(double factor) {
    const int i = speedIndex(factor);
    if (i < 0) return; // only the menu's speeds
    h_.state->SpeedFactor = factor;
    if (QAction* a = h_.mnSpeed->findChild<QAction*>(QString::fromLatin1(kSpeeds[i].name)))
        a->setChecked(true);
    h_.setWindowTitle(speedTitle(factor));
    // The coming step is counted from now, at the new pace.
    if (h_.tmrSat->isActive()) startSatTimer();
    h_.groundTrackChanged(); // its line shows the speed
}

void Playback::mnSpeedSlower_Click() {
    const int i = speedIndex(h_.state->SpeedFactor);
    if (i > 0) setSpeedFactor(kSpeeds[i - 1].factor);
}

void Playback::mnSpeedFaster_Click() {
    const int i = speedIndex(h_.state->SpeedFactor);
    if (i >= 0 && i + 1 < static_cast<int>(std::size(kSpeeds)))
        setSpeedFactor(kSpeeds[i + 1].factor);
}

Playback::Playback(PlaybackHost host) : h_(std::move(host)) {}

void Playback::setPacingClock(std::function<double()> nowMs) {
    pacingClock_ = nowMs ? std::move(nowMs) : std::function<double()>(steadyNowMs);
}

double Playback::pacingNowMs() const {
    return pacingClock_ ? pacingClock_() : steadyNowMs();
}

void Playback::scheduleSatStep(bool validOrbit) {
    int ms = 0;
    if (!validOrbit) {
        comingStepDegrees_ = 1;
        ms = pacer_.schedule(pacingNowMs(), kInvalidOrbitIntervalMs);
    } else {
        const ComingStep c = comingStepFromHere();
        comingStepDegrees_ = c.degrees;
        ms = pacer_.schedule(pacingNowMs(), stepWallMs(c.orbitSeconds, h_.state->SpeedFactor));
    }
    // A running timer restarts its countdown here, from now to the step's deadline.
    h_.tmrSat->setInterval(ms);
}

ComingStep Playback::comingStepFromHere() const {
    // The coming step starts at the satellite's place; below the floor it covers as many
    // degrees as make it last at least the floor.
    const double from = h_.state->SatAngleDeg;
    const Orbit orbit = h_.currentOrbit();
    return comingStep(orbitSecondsAt(orbit, from), h_.state->SpeedFactor,
                      [&](int j) { return orbitSecondsAt(orbit, from + j); });
}

void Playback::startSatTimer() {
    pacer_.restart();
    scheduleSatStep(
        computeSatelliteStep(h_.currentOrbit(), h_.state->SatAngleDeg, h_.state->PlanetDayHours)
            .valid);
    h_.tmrSat->start();
}

double Playback::arrivingSpinDeg(double fallback) const {
    if (arrivingDegrees_ <= 1 || h_.state->PlanetDayHours <= 0) return fallback;
    // The globe turns by the planet's rotation during every degree the step covered.
    const Orbit orbit = h_.currentOrbit();
    double seconds = 0;
    for (int j = 0; j < arrivingDegrees_; ++j)
        seconds += orbitSecondsAt(orbit, h_.state->SatAngleDeg - j);
    return seconds / 3600 / h_.state->PlanetDayHours * 360;
}
