// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"
#include "ui/window_bounds.h"
#include "ui/window_scale.h"

#include <QTemporaryDir>
#include <QTest>

#include <sys/resource.h>

using namespace support;

namespace {

constexpr QSize kOuter = windowScale::kDesignSize + windowScale::kFrameAllowance; // 1254 × 887

double peakResidentMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024.0; // kB on Linux
}

PictureBox* orbits(const MainWindow& w) {
    return control<PictureBox>(w, "picOrbits");
}
PictureBox* demo(const MainWindow& w) {
    return control<PictureBox>(w, "picDemo");
}

qint64 bufferBytes(const MainWindow& w) {
    const PictureBox* boxes[] = {orbits(w), demo(w)};
    qint64 bytes = 0;
    for (const PictureBox* b : boxes)
        bytes += b->surface().image().sizeInBytes();
    return bytes;
}

} // namespace

// The window, its scale and its pictures' buffers stay bounded whatever is asked of them.
class WindowBoundsTest : public QObject {
    Q_OBJECT
private slots:
    void largestScaleAndWindow_data() {
        QTest::addColumn<QList<QSize>>("screens");
        QTest::addColumn<double>("scale");
        QTest::addColumn<QSize>("window");
        QTest::newRow("one full-HD screen")
            << QList<QSize>{{1920, 1040}} << 1.17 << QSize(3840, 2080);
        QTest::newRow("the largest of two screens")
            << QList<QSize>{{1280, 984}, {2560, 1400}} << 1.57 << QSize(5120, 2800);
        QTest::newRow("an 8K screen: 4 at most")
            << QList<QSize>{{7680, 4280}} << 4.0 << QSize(15360, 8560);
        QTest::newRow("a platform scale of 10 on full HD: the smallest scale, the least window")
            << QList<QSize>{{192, 104}} << windowScale::kMinimum << QSize(681, 466);
        QTest::newRow("no screen") << QList<QSize>{} << windowScale::kMaximum << QSize(4952, 3392);
    }
    void largestScaleAndWindow() {
        QFETCH(QList<QSize>, screens);
        QFETCH(double, scale);
        QFETCH(QSize, window);
        QCOMPARE(windowBounds::largestScale(screens, kOuter), scale);
        QCOMPARE(windowBounds::largestWindow(screens, QSize(681, 466), QSize(4952, 3392)), window);
    }

    // However large the scale and the platform's pixel ratio, the buffers hold at most 4
    // device pixels per logical pixel: under 150 MB in all with the retained copy.
    void buffersStayBounded_data() {
        QTest::addColumn<double>("scale");
        QTest::addColumn<double>("screenRatio");
        QTest::addColumn<double>("bufferRatio");
        QTest::newRow("as designed") << 1.0 << 1.0 << 1.0;
        QTest::newRow("HiDPI") << 1.5 << 2.0 << 3.0;
        QTest::newRow("scale 4") << 4.0 << 1.0 << 4.0;
        QTest::newRow("scale 4 at platform scale 10") << 4.0 << 10.0 << 4.0;
        QTest::newRow("smallest at platform scale 10") << 0.55 << 10.0 << 4.0;
    }
    void buffersStayBounded() {
        QFETCH(double, scale);
        QFETCH(double, screenRatio);
        QFETCH(double, bufferRatio);
        auto w = startedWindow();
        orbits(*w)->setDisplayScale(scale, screenRatio);
        demo(*w)->setDisplayScale(scale, screenRatio);
        QCOMPARE(orbits(*w)->surface().image().devicePixelRatio(), bufferRatio);
        QCOMPARE(orbits(*w)->surface().image().width(), qRound(800 * bufferRatio));
        // The buffers and the retained copy of the orbit view.
        const qint64 all = bufferBytes(*w) + orbits(*w)->surface().image().sizeInBytes();
        QVERIFY2(all < 150LL * 1024 * 1024, qPrintable(QString::number(all)));
        // Still the whole picture, drawn into the bounded buffer.
        w->RedrawOrbitView();
        QCOMPARE(orbits(*w)->image().size(), QSize(800, 600));
    }

    // A window asked for 32 767 × 32 767 (by a window manager or a script) stays within its
    // largest size, and the scale within 4; its grab and save stay well under 500 MB.
    void hugeWindowStaysBounded() {
        auto w = startedWindow();
        w->show();
        w->resize(32767, 32767);
        QCoreApplication::processEvents();
        QVERIFY(w->width() <= w->maximumWidth() && w->height() <= w->maximumHeight());
        QVERIFY2(w->maximumWidth() <= 4952 && w->maximumHeight() <= 3392,
                 qPrintable(QStringLiteral("%1x%2 %3x%4")
                                .arg(w->maximumWidth())
                                .arg(w->maximumHeight())
                                .arg(w->width())
                                .arg(w->height())));
        QVERIFY(w->windowScale() <= windowScale::kMaximum);
        w->setWindowScale(9);
        QCOMPARE(w->windowScale(), windowScale::kMaximum);
        QTemporaryDir dir;
        QVERIFY2(w->saveView(dir.filePath(QStringLiteral("big.png"))),
                 qPrintable(w->lastFileError()));
#if !defined(__SANITIZE_ADDRESS__)
        // Resident memory at its peak (the sanitizers' shadow memory would count too).
        QVERIFY2(peakResidentMb() < 500, qPrintable(QString::number(peakResidentMb())));
#endif
    }
};

QTEST_MAIN(WindowBoundsTest)
#include "test_window_bounds.moc"
