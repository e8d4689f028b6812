// SPDX-License-Identifier: GPL-3.0-or-later
// The retained orbit view against the whole picture drawn afresh: two windows take the same
// steps, slider moves and menu clicks, one redrawing only the globe's box over its kept layers
// and one redrawing everything at every step; after every tick both show the same pixels and
// the same readouts.

#include "support/controls.h"
#include "support/window.h"
#include "ui/picture_box.h"

#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

QString firstDifference(const QImage& a, const QImage& b) {
    if (a == b) return {};
    if (a.size() != b.size()) return QStringLiteral("sizes differ");
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                return QStringLiteral("first at (%1, %2): %3 against %4")
                    .arg(x)
                    .arg(y)
                    .arg(a.pixel(x, y), 8, 16)
                    .arg(b.pixel(x, y), 8, 16);
    return {};
}

// A change of the slider by `steps`, as its arrows or a drag would make it.
std::function<void(MainWindow&)> nudge(const char* slider, int steps) {
    return [slider, steps](MainWindow& w) {
        auto* bar = control<QScrollBar>(w, slider);
        bar->setValue(bar->value() + steps);
    };
}

// What the comparison reads of a window, found once by name.
struct Shown {
    explicit Shown(const MainWindow& w)
        : orbits(control<PictureBox>(w, "picOrbits")), demo(control<PictureBox>(w, "picDemo")),
          marker(control<QLabel>(w, "lblSat")) {
        for (int i = 0; i < 17; ++i)
            readouts[i] = outputLabel(w, i);
    }
    PictureBox* orbits;
    PictureBox* demo;
    QLabel* marker;
    QLabel* readouts[17];
};

struct Pair {
    std::unique_ptr<MainWindow> kept = support::startedWindow();
    std::unique_ptr<MainWindow> fresh = support::startedWindow();
    Shown keptShows{*kept}, freshShows{*fresh};
    Pair() { fresh->setRetainedDrawing(false); }
    void both(const std::function<void(MainWindow&)>& f) {
        f(*kept);
        f(*fresh);
    }
    // Empty when both show the same.
    QString difference() const {
        const Shown& k = keptShows;
        const Shown& f = freshShows;
        QString d = firstDifference(k.orbits->surface().image(), f.orbits->surface().image());
        if (!d.isEmpty()) return QStringLiteral("picOrbits ") + d;
        d = firstDifference(k.demo->surface().image(), f.demo->surface().image());
        if (!d.isEmpty()) return QStringLiteral("picDemo ") + d;
        for (int i = 0; i < 17; ++i)
            if (k.readouts[i]->text() != f.readouts[i]->text())
                return k.readouts[i]->text() + QStringLiteral(" against ") + f.readouts[i]->text();
        if (kept->state().PlanetRotDeg != fresh->state().PlanetRotDeg)
            return QStringLiteral("globe rotation differs");
        // The pace the orbit drawing leaves (its last ring sample), kept with the layers.
        if (kept->state().SecondsPerDegree != fresh->state().SecondsPerDegree ||
            kept->state().AngularRateDeg != fresh->state().AngularRateDeg)
            return QStringLiteral("pace differs");
        if (k.marker->pos() != f.marker->pos()) return QStringLiteral("marker differs");
        return {};
    }
};

// Counts the paint events of the widgets it watches: the view's apart, with its largest area.
class PaintCounter : public QObject {
public:
    int others = 0, viewPaints = 0;
    qint64 largestViewArea = 0, paintedArea = 0; // paintedArea: the regions' own pixels
    void reset() { others = viewPaints = 0, largestViewArea = 0, paintedArea = 0; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Paint) return false;
        if (watched->objectName() == QLatin1String("picOrbits")) {
            ++viewPaints;
            const QRect r = static_cast<QPaintEvent*>(event)->rect();
            largestViewArea = std::max(largestViewArea, qint64{r.width()} * r.height());
            for (const QRect& part : static_cast<QPaintEvent*>(event)->region())
                paintedArea += qint64{part.width()} * part.height();
        } else {
            ++others;
        }
        return false;
    }
};

} // namespace

class RetainedDrawingTest : public QObject {
    Q_OBJECT
private slots:
    void sameAsAFreshRedraw_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<double>("scale"); // the window's scale: device pixels per design pixel
        for (const char* m : {"orbit", "Geo", "Molniya", "Earth-Sun", "sun-synchronous",
                              "Reference Frames", "Time Standards"})
            QTest::newRow(m) << QString::fromLatin1(m) << 1.0;
        QTest::newRow("orbit, window at 1.5") << QStringLiteral("orbit") << 1.5;
        QTest::newRow("orbit, window at 2") << QStringLiteral("orbit") << 2.0;
        QTest::newRow("orbit, window at 0.75") << QStringLiteral("orbit") << 0.75;
        QTest::newRow("Earth-Sun, window at 2") << QStringLiteral("Earth-Sun") << 2.0;
        QTest::newRow("sun-synchronous, window at 1.5") << QStringLiteral("sun-synchronous") << 1.5;
        // View > Markers: the marks kept with the orbit, the velocity arrow drawn over the
        // layers at every step.
        QTest::newRow("orbit with markers") << QStringLiteral("markers") << 1.0;
        QTest::newRow("Molniya with markers") << QStringLiteral("Molniya markers") << 1.0;
    }
    void sameAsAFreshRedraw() {
        QFETCH(QString, mode);
        QFETCH(double, scale);
        Pair p;
        p.both([&](MainWindow& w) {
            if (scale != 1.0) w.setWindowScale(scale);
            w.btnPause_Click();
            if (mode == QLatin1String("Geo")) w.mnGeo_Click();
            if (mode.startsWith(QLatin1String("Molniya"))) w.mnMoly_Click();
            if (mode.endsWith(QLatin1String("markers"))) w.mnMarkers_Click();
            if (mode == QLatin1String("Earth-Sun")) w.mnES2_Click();
            if (mode == QLatin1String("sun-synchronous")) w.mnSunSynch_Click();
            if (mode == QLatin1String("Reference Frames")) w.mnSatelliteTracking_Click();
            if (mode == QLatin1String("Time Standards")) w.mnTimeStandards_Click();
        });
        QVERIFY2(p.difference().isEmpty(), qPrintable(p.difference()));
        QCOMPARE(control<PictureBox>(p.kept, "picOrbits")->surface().devicePixelRatio(), scale);

        // Between the revolutions' ticks: every control that changes the picture.
        const std::vector<std::pair<int, std::function<void(MainWindow&)>>> changes = {
            {40, nudge("sclIncl", 5)},
            {80, nudge("sclView", 10)},
            {120, nudge("sclZoom", -3)},
            {160, nudge("sclLR", 40)},
            {200, nudge("sclUD", -30)},
            {240, nudge("sclARGP", 15)},
            {280, nudge("sclRot", 20)},
            {320, nudge("sclApo", 30)},
            {360, [](MainWindow& w) { w.btnReverse_Click(); }},
            {400, [](MainWindow& w) { w.btnNext2_Click(); }},
            {440, nudge("sclE", 20)},
            {480, nudge("sclViewD", -20)},
            {520,
             [](MainWindow& w) {
                 control<QLineEdit>(w, "txtView")->setText(QStringLiteral("-75"));
             }},
            {560, [](MainWindow& w) { w.mnMars_Click(); }},
            {600, [](MainWindow& w) { w.btnAdvance_Click(); }},
            {640, nudge("sclPeri", 10)},
            {680, [](MainWindow& w) { w.mnViewSatellite_Click(); }},
        };
        std::size_t next = 0;
        for (int tick = 0; tick < 720; ++tick) {
            if (next < changes.size() && changes[next].first == tick)
                p.both(changes[next++].second);
            p.both([](MainWindow& w) {
                w.tmrSat_Timer();
                if (w.state().DisplayMode == QLatin1String("ES2")) w.tmrES2_Timer();
                if (w.state().DisplayMode == QLatin1String("SunSynch")) w.tmrSunSynch_Timer();
            });
            const QString d = p.difference();
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(d)));
        }
        // Most steps were drawn over the kept layers (the orbit modes) or the kept background
        // (the sun-centred scenes), or none could be.
        const bool kept = mode == QLatin1String("orbit") || mode == QLatin1String("Geo") ||
                          mode.startsWith(QLatin1String("Molniya")) ||
                          mode == QLatin1String("markers") || mode == QLatin1String("Earth-Sun") ||
                          mode == QLatin1String("sun-synchronous");
        QVERIFY2(kept ? p.kept->retainedSteps() > 600 : true,
                 qPrintable(QString::number(p.kept->retainedSteps())));
    }

    // A step repaints the globe's box and the marker's places only: not the pan bars, the
    // corner button or the banner that lie over the view.
    void stepRepaintsOnlyWhatChanged() {
        auto w = support::startedWindow();
        w->btnPause_Click();
        w->show();
        PaintCounter counter;
        for (QWidget* over : {static_cast<QWidget*>(control<QScrollBar>(w, "sclUD")),
                              static_cast<QWidget*>(control<QScrollBar>(w, "sclLR")),
                              static_cast<QWidget*>(control<QPushButton>(w, "Command1")),
                              static_cast<QWidget*>(control<QLabel>(w, "lblPlanet")),
                              static_cast<QWidget*>(control<PictureBox>(w, "picOrbits"))})
            over->installEventFilter(&counter);
        auto flush = [] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
        };
        w->tmrSat_Timer(); // the first step may draw everything
        flush();
        counter.reset();
        for (int i = 0; i < 10; ++i) {
            w->tmrSat_Timer();
            flush();
        }
        QVERIFY(w->retainedSteps() >= 10);
        QCOMPARE(counter.others, 0);
        QVERIFY(counter.viewPaints > 0);
        // The globe's box (about 150 x 150 of the 800 x 600 pixels at zoom 1.5) and the marker.
        QVERIFY2(counter.largestViewArea < 800 * 600 / 10,
                 qPrintable(QString::number(counter.largestViewArea)));
    }

    // The sun-centred scenes draw their whole frame but repaint only what moves: after every
    // step the window shows what a window repainting the whole view at each step shows.
    void sunCentredStepsShowTheWholeFrame_data() {
        QTest::addColumn<QString>("scene");
        QTest::addColumn<double>("scale");
        for (double scale : {1.0, 2.0})
            for (const char* scene : {"Earth-Sun", "sun-synchronous"})
                QTest::addRow("%s at %g", scene, scale) << QString::fromLatin1(scene) << scale;
    }
    void sunCentredStepsShowTheWholeFrame() {
        QFETCH(QString, scene);
        QFETCH(double, scale);
        Pair p;
        PaintCounter counter;
        p.both([&](MainWindow& w) {
            if (scale != 1.0) w.setWindowScale(scale);
            w.btnPause_Click();
            if (scene == QLatin1String("Earth-Sun"))
                w.mnES2_Click();
            else
                w.mnSunSynch_Click();
            for (const char* timer : {"tmrSat", "tmrES2", "tmrSunSynch", "tmrTime"})
                w.findChild<QTimer*>(QLatin1String(timer))->stop();
            w.show();
        });
        control<PictureBox>(p.kept, "picOrbits")->installEventFilter(&counter);
        // The view's place on the screen as the window last put it there (the rest of the
        // window differs: only one of the two has the focus).
        auto grabbed = [](MainWindow& w) {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QCoreApplication::processEvents();
            const auto* view = control<PictureBox>(w, "picOrbits");
            const QRect place(view->mapTo(&w, QPoint(0, 0)), view->size());
            return w.screen()->grabWindow(w.winId()).toImage().copy(place);
        };
        const bool sunSynch = scene == QLatin1String("sun-synchronous");
        for (int tick = 0; tick < 120; ++tick) {
            if (tick == 60) p.both(nudge("sclZoom", -3)); // a new mapping: the whole view
            p.both([&](MainWindow& w) {
                if (sunSynch)
                    w.tmrSunSynch_Timer();
                else
                    w.tmrES2_Timer();
            });
            const QImage kept = grabbed(*p.kept), fresh = grabbed(*p.fresh);
            QVERIFY(!kept.isNull());
            const QString d = firstDifference(kept, fresh);
            QVERIFY2(d.isEmpty(), qPrintable(QStringLiteral("tick %1: %2").arg(tick).arg(d)));
            if (tick == 5) counter.reset();
        }
        // The steps repainted a part of the view only.
        QVERIFY(counter.viewPaints > 0);
        QVERIFY2(counter.paintedArea / counter.viewPaints < 800 * 600 * scale * scale / 4,
                 qPrintable(QString::number(counter.paintedArea / counter.viewPaints)));
    }
};

QTEST_MAIN(RetainedDrawingTest)
#include "test_retained_drawing.moc"
