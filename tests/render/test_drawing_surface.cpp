// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface measured on its image.
#include "render/drawing_surface.h"
#include "support/test_support.h"

#include <QFontMetricsF>
#include <QtTest>

#include <cmath>

using namespace support;

namespace {

constexpr Colour kRed = RGB(255, 0, 0);
constexpr Colour kGreen = RGB(0, 255, 0);

QRgb rgbOf(Colour c) {
    return qRgb(colourRed(c), colourGreen(c), colourBlue(c));
}

// 400 × 300 pixels, x −200…200, y −150…150 with y up, black.
DrawingSurface diagram() {
    DrawingSurface d(400, 300);
    d.setScale(-200, 150, 400, -300);
    d.FillStyle = 0;
    d.Cls();
    return d;
}

QRgb at(const DrawingSurface& d, double x, double y) {
    return d.image().pixel(static_cast<int>(std::floor(d.toPixelX(x))),
                           static_cast<int>(std::floor(d.toPixelY(y)))) |
           0xff000000;
}

int count(const DrawingSurface& d, Colour c) {
    int n = 0;
    const QImage& img = d.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xff000000) == rgbOf(c)) ++n;
    return n;
}

// Bounding box, in pixels, of the pixels of colour c.
QRect bounds(const DrawingSurface& d, Colour c) {
    QRect r;
    const QImage& img = d.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xff000000) == rgbOf(c)) r |= QRect(x, y, 1, 1);
    return r;
}

} // namespace

class DrawingSurfaceTest : public QObject {
    Q_OBJECT
private slots:
    void userCoordinatesGrowUpward();
    void pieFillsItsHalf();
    void arcEndsAtItsRadius();
    void anglesBeyondTwoPiAreAnError();
    void farAwayLinesAreClipped();
    void fullCircleFilledOrOutlined();
    void textSitsAtTheCurrentPosition();
    void clsClearsToTheBackColour();
    void replayUnderAClipMatchesTheWholeReplay_data();
    void replayUnderAClipMatchesTheWholeReplay();
    void manyPointsAtOnceAsOneByOne_data() { replayUnderAClipMatchesTheWholeReplay_data(); }
    void manyPointsAtOnceAsOneByOne();
};

void DrawingSurfaceTest::userCoordinatesGrowUpward() {
    DrawingSurface d = diagram();
    d.ForeColor = kRed;
    d.PSet(50, 100); // upper right quarter
    QCOMPARE(bounds(d, kRed), QRect(250, 50, 1, 1));
    QCOMPARE(d.CurrentX, 50.0);
    QCOMPARE(d.CurrentY, 100.0);
    d.PSet(1000, 0); // outside: nothing
    QCOMPARE(count(d, kRed), 1);
    d.PSet(std::nan(""), 0);
    QCOMPARE(count(d, kRed), 1);
    // A scale with y down puts the same numbers elsewhere.
    d.setScale(0, 0, 400, 300);
    d.ForeColor = kGreen;
    d.PSet(50, 100);
    QCOMPARE(bounds(d, kGreen), QRect(50, 100, 1, 1));
}

void DrawingSurfaceTest::pieFillsItsHalf() {
    // A pie from π/2 to 3π/2 (both negative) is the filled left half.
    DrawingSurface d = diagram();
    d.FillColor = kRed;
    QVERIFY(d.Circle(0, 0, 50, kRed, -kPi / 2, -3 * kPi / 2));
    QCOMPARE(at(d, -25, 20), rgbOf(kRed));
    QCOMPARE(at(d, -25, -20), rgbOf(kRed));
    QCOMPARE(at(d, 25, 20), qRgb(0, 0, 0));
    const QRect b = bounds(d, kRed);
    QVERIFY(std::abs(b.left() - 150) <= 1);
    QVERIFY(std::abs(b.right() - 200) <= 1);
    QVERIFY(std::abs(b.height() - 101) <= 2);
    // Starting at -0: still a pie (the quarter 0 … π/2 filled).
    d.Cls();
    QVERIFY(d.Circle(0, 0, 50, kGreen, -0.0, -kPi / 2));
    QCOMPARE(count(d, kGreen) > 0, true);
    d.FillColor = kGreen;
    d.Cls();
    QVERIFY(d.Circle(0, 0, 50, kGreen, -0.0, -kPi / 2));
    QCOMPARE(at(d, 20, 20), rgbOf(kGreen));
    QCOMPARE(at(d, -20, 20), qRgb(0, 0, 0));
    // Transparent fill: only the outline.
    d.Cls();
    d.FillStyle = 1;
    d.Circle(0, 0, 50, kRed, -kPi / 2, -3 * kPi / 2);
    QCOMPARE(at(d, -25, 20), qRgb(0, 0, 0));
    QVERIFY(count(d, kRed) > 100);
}

void DrawingSurfaceTest::arcEndsAtItsRadius() {
    // Arc 0 … π/2 (positive: no radii): its pixels lie at radius 50 in the upper right.
    DrawingSurface d = diagram();
    QVERIFY(d.Circle(0, 0, 50, kRed, 0, kPi / 2));
    const QImage& img = d.image();
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) | 0xff000000) == rgbOf(kRed)) {
                const double ux = x + 0.5 - 200, uy = 150 - (y + 0.5);
                QVERIFY(std::fabs(std::hypot(ux, uy) - 50) < 1.5);
                QVERIFY(ux > -1.5 && uy > -1.5);
                ++n;
            }
    QVERIFY(n > 60);
    // A negative end draws the radius to that end: pixels along the +y axis.
    d.Cls();
    QVERIFY(d.Circle(0, 0, 50, kRed, 0, -kPi / 2));
    QCOMPARE(at(d, 0.2, 25), rgbOf(kRed));
    QCOMPARE(at(d, 25, 0.2) == rgbOf(kRed), false);
}

void DrawingSurfaceTest::anglesBeyondTwoPiAreAnError() {
    DrawingSurface d = diagram();
    d.FillColor = kRed;
    QVERIFY(!d.Circle(0, 0, 50, kRed, 0, 2 * kPi + 0.01));
    QVERIFY(!d.Circle(0, 0, 50, kRed, -7, -1));
    QVERIFY(!d.Circle(0, 0, 50, kRed, std::nan(""), 1));
    QCOMPARE(count(d, kRed), 0);
    QVERIFY(d.Circle(0, 0, 50, kRed, -2 * kPi, -kPi)); // the limits themselves are legal
}

void DrawingSurfaceTest::farAwayLinesAreClipped() {
    DrawingSurface d = diagram();
    d.Line(-1e9, 0.2, 1e9, 0.2, kRed);
    QCOMPARE(bounds(d, kRed), QRect(0, 149, 400, 1));
    d.Line(30.5, -1e12, 30.5, 1e12, kGreen);
    QCOMPARE(bounds(d, kGreen), QRect(230, 0, 1, 300));
    QCOMPARE(d.CurrentX, 30.5); // the current position moves to the end point
    // Entirely outside, or not finite: nothing.
    d.Cls();
    d.Line(-1e9, 1e9, 1e9, 1e9 + 5, kRed);
    d.Line(0, 0, std::nan(""), 10, kRed);
    QCOMPARE(count(d, kRed), 0);
    // A diagonal keeps its slope across the box, to within a pixel of the exact line.
    d.Line(-1e6, -1e6 + 0.25, 1e6, 1e6 + 0.25, kRed);
    for (double x : {-120.5, 0.5, 100.5}) {
        bool near = false;
        for (double dy : {-1.0, 0.0, 1.0})
            near = near || at(d, x, x + 0.25 + dy) == rgbOf(kRed);
        QVERIFY2(near, qPrintable(QString::number(x)));
    }
    QCOMPARE(count(d, kRed), 301);       // from (49, 299) to (349, 0): max(dx, dy) + 1 pixels
    QCOMPARE(d.ForeColor, RGB(0, 0, 0)); // an explicit colour leaves ForeColor alone
    d.ForeColor = kGreen;
    d.Line(-10.5, 60.5, 10.5, 60.5);
    QCOMPARE(at(d, 0, 60.5), rgbOf(kGreen));
}

void DrawingSurfaceTest::fullCircleFilledOrOutlined() {
    DrawingSurface d = diagram();
    d.FillColor = kGreen;
    d.Circle(20, 10, 30, kRed);
    QCOMPARE(at(d, 20, 10), rgbOf(kGreen));
    QCOMPARE(at(d, 20, 39.5), rgbOf(kRed));
    QCOMPARE(at(d, 20, 45), qRgb(0, 0, 0));
    const QRect b = bounds(d, kRed);
    QVERIFY(std::abs(b.width() - 61) <= 2 && std::abs(b.height() - 61) <= 2);
    QVERIFY(std::abs(b.center().x() - 220) <= 1 && std::abs(b.center().y() - 140) <= 1);
}

void DrawingSurfaceTest::textSitsAtTheCurrentPosition() {
    DrawingSurface d = diagram();
    d.ForeColor = RGB(255, 255, 255);
    d.CurrentX = -100;
    d.CurrentY = 50;
    d.Print(QStringLiteral("N"));
    const double afterN = d.CurrentX;
    QFontMetricsF fm(d.font());
    QVERIFY(std::fabs(afterN - (-100 + fm.horizontalAdvance(QStringLiteral("N")))) < 1e-9);
    QCOMPARE(d.CurrentY, 50.0);
    // The ink of the letter lies right of and below the top-left corner (100, 100) in pixels.
    QRect ink;
    const QImage& img = d.image();
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if ((img.pixel(x, y) & 0xffffff) != 0) ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    QVERIFY(ink.left() >= 100 && ink.left() <= 103);
    QVERIFY(ink.top() >= 100 && ink.top() <= 100 + fm.ascent());
    QVERIFY(ink.bottom() < 100 + fm.height());

    // Items printed one after another join without a gap: "N" then "S" looks like "NS".
    DrawingSurface joined = diagram(), whole = diagram();
    for (DrawingSurface* s : {&joined, &whole}) {
        s->ForeColor = RGB(255, 255, 255);
        s->CurrentX = -100;
        s->CurrentY = 50;
    }
    joined.Print(QStringLiteral("N"));
    joined.Print(QStringLiteral("S"));
    whole.Print(QStringLiteral("NS"));
    QCOMPARE(joined.CurrentX, whole.CurrentX);
    QCOMPARE(joined.image(), whole.image());
}

void DrawingSurfaceTest::clsClearsToTheBackColour() {
    DrawingSurface d = diagram();
    d.ForeColor = kRed;
    d.PSet(0, 0);
    d.CurrentX = 5;
    d.BackColor = RGB(0, 0, 64);
    d.Cls();
    QCOMPARE(count(d, RGB(0, 0, 64)), 400 * 300);
    QCOMPARE(d.CurrentX, 0.0);
}

void DrawingSurfaceTest::replayUnderAClipMatchesTheWholeReplay_data() {
    QTest::addColumn<double>("dpr");
    for (double dpr : {1.0, 1.5, 2.0, 0.75})
        QTest::addRow("ratio %g", dpr) << dpr;
}

// A ring of dots and chords that crosses a box, kept as drawn and made again under the box's
// clip: inside the box the pixels of the whole drawing, outside it the picture before, whether
// all of it was kept or only what lies within the box; any other operation while keeping makes
// the drawing unusable.
void DrawingSurfaceTest::replayUnderAClipMatchesTheWholeReplay() {
    QFETCH(double, dpr);
    DrawingSurface d(400, 300, dpr);
    d.setScale(-200, 150, 400, -300);
    d.Cls();
    const QImage base = d.image().copy();
    const QRect box(320, 90, 60, 80); // logical pixels; the ring's right-hand side
    bool allKept = true;
    auto keep = [&](bool withinBox) {
        d.Cls();
        if (withinBox)
            d.startRetaining({}, box);
        else
            d.startRetaining();
        for (int deg = 0; deg < 360; deg += 3) {
            const double a = deg * kPi / 180, b = (deg + 3) * kPi / 180;
            d.ForeColor = deg % 2 ? kRed : kGreen;
            if (deg % 9 == 0)
                d.Line(150 * std::cos(a), 100 * std::sin(a), 150 * std::cos(b), 100 * std::sin(b));
            else
                d.PSet(150 * std::cos(a) + 0.37, 100 * std::sin(a) - 0.61);
        }
        d.Line(-1e9, 0, 1e9, 3); // far beyond the box at both ends, through the clip
        // A text that blends over the dots before it, then dots over the text.
        d.ForeColor = kGreen;
        d.printAt(125, 10, QStringLiteral("N"));
        d.ForeColor = kRed;
        for (int k = 0; k < 8; ++k)
            d.PSet(126 + k, 5 - k * 0.5);
        d.Line(120, -20, 150, 20);
        bool ok = false;
        DrawingSurface::Retained kept = d.stopRetaining(ok);
        allKept = allKept && ok;
        return kept;
    };
    const DrawingSurface::Retained keptWithin = keep(true), kept = keep(false);
    QVERIFY(allKept);
    const QImage whole = d.image().copy();
    for (int other = 0; other < 3; ++other) {
        DrawingSurface e(40, 30, dpr);
        e.startRetaining();
        e.PSet(3, 3);
        if (other == 0) e.Cls();
        if (other == 1) e.Circle(10, 10, 5);
        if (other == 2) e.restoreRect(e.copyRect(QRect(0, 0, 4, 4)), QRect(0, 0, 4, 4));
        bool usable = true;
        e.stopRetaining(usable);
        QVERIFY(!usable);
    }

    const QRect device(
        QPoint(static_cast<int>(box.left() * dpr), static_cast<int>(box.top() * dpr)),
        QPoint(static_cast<int>(std::ceil((box.right() + 1) * dpr)) - 1,
               static_cast<int>(std::ceil((box.bottom() + 1) * dpr)) - 1));
    for (const DrawingSurface::Retained* r : {&kept, &keptWithin}) {
        QVERIFY(!r->steps.empty());
        d.Cls();
        d.setClip(box);
        d.ForeColor = kGreen;
        d.replay(*r);
        QCOMPARE(d.ForeColor, kRed); // the state the last operation leaves
        QCOMPARE(d.CurrentX, 150.0);
        QCOMPARE(d.CurrentY, 20.0);
        d.clearClip();
        const QImage clipped = d.image();
        QVERIFY(clipped.copy(device) != base.copy(device));
        for (int y = 0; y < clipped.height(); ++y)
            for (int x = 0; x < clipped.width(); ++x) {
                const QRgb expected = device.contains(x, y) ? whole.pixel(x, y) : base.pixel(x, y);
                if (clipped.pixel(x, y) != expected)
                    QFAIL(qPrintable(QStringLiteral("%1 pixel (%2, %3)")
                                         .arg(r == &kept ? "whole" : "within")
                                         .arg(x)
                                         .arg(y)));
            }
    }
}

// Points set in one go write the pixels that setting them one by one writes, under a clip and
// without, and leave the same position.
void DrawingSurfaceTest::manyPointsAtOnceAsOneByOne() {
    QFETCH(double, dpr);
    std::vector<double> xs, ys;
    for (int k = 0; k < 400; ++k) {
        const double a = k * 0.0173;
        xs.push_back(210 * std::cos(a) + 0.29 * k / 400);
        ys.push_back(160 * std::sin(3 * a) - 0.43); // some beyond the box
    }
    for (bool clipped : {false, true}) {
        DrawingSurface one(400, 300, dpr), many(400, 300, dpr);
        for (DrawingSurface* d : {&one, &many}) {
            d->setScale(-200, 150, 400, -300);
            d->Cls();
            d->ForeColor = kRed;
            if (clipped) d->setClip(QRect(250, 40, 77, 121));
        }
        for (std::size_t k = 0; k < xs.size(); ++k)
            one.PSet(xs[k], ys[k]);
        many.PSetMany(xs.data(), ys.data(), xs.size());
        QVERIFY(one.image() == many.image());
        QCOMPARE(many.CurrentX, one.CurrentX);
        QCOMPARE(many.CurrentY, one.CurrentY);
        // The next clear finds every tile the points wrote.
        for (DrawingSurface* d : {&one, &many}) {
            d->clearClip();
            d->Cls();
        }
        QCOMPARE(count(many, kRed), 0);
    }
}

QTEST_MAIN(DrawingSurfaceTest)
#include "test_drawing_surface.moc"
