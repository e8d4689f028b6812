// SPDX-License-Identifier: GPL-3.0-or-later
// What a satellite tick costs the user: the tick alone (the step and its drawing into the back
// buffer) and the tick with its paint and flush to the window (the event loop's update, the
// backing store, and on X the transfer to the server), each as wall time and as process CPU
// time, and each as a ratio to one copy of an 800 × 600 image measured in the same run. The
// three are measured in turn over nine rounds and each figure is its median over the rounds,
// so that a load passing over the machine weighs on all of them alike. Measured with them: the
// tick with its paints while the ground-track window is open (a second main window, which has
// it open), and a step of each sun-centred scene ("SunSynch" and the seasons, "ES2") with its
// paint, each in a main window of its own.
//
// Without arguments the benchmark runs itself once per configuration: offscreen at device pixel
// ratio 1 and 2, and on an X server (xcb) at both ratios when one is available (DISPLAY set, or
// an Xvfb it starts and stops). Targets: tick alone <= 0.5 copies; tick + paint <= 4 copies of
// process CPU at ratio 1 and <= 8 at ratio 2; the ground-track window adds at most 2 copies to
// the tick + paint; a scene step with its paint at most 6 copies. VANTOR_BENCH_STYLE picks the
// view's style.
//
// With `--calls ROW N` (ROW one of tick, paint, groundtrack, sunsynch, seasons) the child runs
// only that row's work N times, untimed: for an instruction count under callgrind, which stays
// steady where the machine's load moves the times.

#include "bench_support.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <vector>

namespace {

struct Cost {
    double wall = 0; // median, us
    double cpu = 0;  // mean process CPU, us
};

Cost measure(int runs, const std::function<void()>& work) {
    const bench::Timing t = bench::time(runs, work);
    return {t.median(), t.cpuUs};
}

void stopTimers(MainWindow& w) {
    for (const char* timer : {"tmrSat", "tmrES2", "tmrSunSynch", "tmrTime"})
        w.findChild<QTimer*>(QLatin1String(timer))->stop();
}

void settle() {
    for (int i = 0; i < 50; ++i) {
        QApplication::processEvents();
        QThread::msleep(2);
    }
}

int child(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.show();
    w.Form_Activate();
    // VANTOR_BENCH_STYLE=Smooth or Projector measures that style (Classic by default).
    const auto style = viewStyleFromName(qEnvironmentVariable("VANTOR_BENCH_STYLE"));
    w.setViewStyle(style.value_or(ViewStyle::Classic));
    stopTimers(w);
    // The same window with the ground track open beside it, and the two sun-centred scenes.
    MainWindow withTrack, sunSynch, seasons;
    for (MainWindow* m : {&withTrack, &sunSynch, &seasons}) {
        m->show();
        m->Form_Activate();
        stopTimers(*m);
    }
    withTrack.mnGroundTrack_Click();
    sunSynch.mnSunSynch_Click();
    seasons.mnES2_Click();
    for (MainWindow* m : {&withTrack, &sunSynch, &seasons})
        stopTimers(*m);
    settle();

    const QImage source(800, 600, QImage::Format_RGB32);
    QImage sink;
    auto copyOnce = [&] {
        sink = source.copy();
        sink.bits()[0] ^= 1; // the copy is used
    };
    auto tickOnce = [&] { w.tmrSat_Timer(); };
    auto paintedOnce = [&] {
        w.tmrSat_Timer();
        // The paint and its flush. On X, before Qt paints over pixels it has sent it waits for
        // the server to have taken them (a round trip at every frame here, which repaints the
        // same places), so each frame is one the server took; the program adds no other wait,
        // and neither does this loop.
        QApplication::processEvents();
    };
    auto trackOnce = [&] {
        withTrack.tmrSat_Timer();
        QApplication::processEvents();
    };
    auto sunSynchOnce = [&] {
        sunSynch.tmrSunSynch_Timer();
        QApplication::processEvents();
    };
    auto seasonsOnce = [&] {
        seasons.tmrES2_Timer();
        QApplication::processEvents();
    };
    const std::vector<std::pair<const char*, std::function<void()>>> rows = {
        {"tick", tickOnce},
        {"paint", paintedOnce},
        {"groundtrack", trackOnce},
        {"sunsynch", sunSynchOnce},
        {"seasons", seasonsOnce}};
    for (const auto& row : rows)
        for (int i = 0; i < 200; ++i)
            row.second();
    if (argc > 3 && QByteArray(argv[1]) == "--calls") {
        for (const auto& row : rows)
            if (QByteArray(argv[2]) == row.first)
                for (int i = 0, n = QByteArray(argv[3]).toInt(); i < n; ++i)
                    row.second();
        return 0;
    }
    // Rounds of the rows, one after the other, so that a passing load on the machine falls on
    // all of them alike; each figure is the median over the rounds.
    constexpr int kRounds = 9, kRuns = 400;
    std::vector<Cost> copies, ticks, paints, tracks, synchs, seasonSteps;
    for (int round = 0; round < kRounds; ++round) {
        copies.push_back(measure(kRuns, copyOnce));
        ticks.push_back(measure(kRuns, tickOnce));
        paints.push_back(measure(kRuns, paintedOnce));
        tracks.push_back(measure(kRuns, trackOnce));
        synchs.push_back(measure(kRuns, sunSynchOnce));
        seasonSteps.push_back(measure(kRuns, seasonsOnce));
    }
    auto median = [](std::vector<Cost> v) {
        Cost m;
        std::vector<double> wall, cpu;
        for (const Cost& c : v)
            wall.push_back(c.wall), cpu.push_back(c.cpu);
        std::sort(wall.begin(), wall.end());
        std::sort(cpu.begin(), cpu.end());
        m.wall = wall[wall.size() / 2];
        m.cpu = cpu[cpu.size() / 2];
        return m;
    };
    const Cost copy = median(copies), tick = median(ticks), painted = median(paints);
    std::printf(
        "%-9s %-9s dpr %.0f: copy %.1f us wall %.1f us cpu | tick %.1f us wall (%.2f copies) "
        "%.1f us cpu (%.2f copies) | tick + paint %.1f us wall (%.2f copies) %.1f us cpu "
        "(%.2f copies)\n",
        qPrintable(QGuiApplication::platformName()), qPrintable(viewStyleName(w.viewStyle())),
        w.devicePixelRatioF(), copy.wall, copy.cpu, tick.wall, tick.wall / copy.wall, tick.cpu,
        tick.cpu / copy.cpu, painted.wall, painted.wall / copy.wall, painted.cpu,
        painted.cpu / copy.cpu);
    for (const auto& [name, costs] :
         {std::pair{"  with the ground-track window open: tick + paint", &tracks},
          {"  sun-synchronous scene: step + paint", &synchs},
          {"  seasons scene: step + paint", &seasonSteps}}) {
        const Cost c = median(*costs);
        std::printf("%s %.1f us wall (%.2f copies) %.1f us cpu (%.2f copies)\n", name, c.wall,
                    c.wall / copy.wall, c.cpu, c.cpu / copy.cpu);
    }
    return 0;
}

bool runChild(const QString& self, const QString& platform, int dpr, const QString& display) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("VANTOR_BENCH_CHILD"), QStringLiteral("1"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("QT_SCALE_FACTOR"), QString::number(dpr));
    if (!display.isEmpty()) env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::ForwardedChannels);
    p.start(self, {});
    return p.waitForFinished(300000) && p.exitCode() == 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet("VANTOR_BENCH_CHILD")) return child(argc, argv);
    if (argc > 1) { // one row under a tool: in this process, offscreen unless told otherwise
        if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return child(argc, argv);
    }
    QCoreApplication app(argc, argv);
    const QString self = QCoreApplication::applicationFilePath();
    bool ok = runChild(self, QStringLiteral("offscreen"), 1, {}) &&
              runChild(self, QStringLiteral("offscreen"), 2, {});

    QString display = qEnvironmentVariable("DISPLAY");
    QProcess xvfb;
    if (display.isEmpty() && !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty()) {
        for (int n = 90; n < 120 && display.isEmpty(); ++n)
            if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
                !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)))
                display = QStringLiteral(":%1").arg(n);
        xvfb.start(QStringLiteral("Xvfb"), {display, QStringLiteral("-screen"), QStringLiteral("0"),
                                            QStringLiteral("1600x1200x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
        if (!xvfb.waitForStarted()) display.clear();
        QThread::msleep(1000);
    }
    if (display.isEmpty()) {
        std::printf("xcb: no X server (set DISPLAY or install Xvfb)\n");
    } else {
        ok = runChild(self, QStringLiteral("xcb"), 1, display) && ok;
        ok = runChild(self, QStringLiteral("xcb"), 2, display) && ok;
    }
    if (xvfb.state() != QProcess::NotRunning) {
        xvfb.terminate();
        xvfb.waitForFinished(5000);
    }
    return ok ? 0 : 1;
}
