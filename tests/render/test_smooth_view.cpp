// SPDX-License-Identifier: GPL-3.0-or-later
// The Smooth and Projector pictures of the orbit view, measured on the rendered image at three
// sizes (the window at 1280 × 720, fitted to 1920 × 1080, and on a screen of twice the
// density): an antialiased globe, a ring whose width follows the window, the Earth's
// coastlines on the front side only, every Projector line and text at 4.5 : 1 against what
// lies under it, and a satellite step that redraws the globe as a full frame would.

#include "model/display_mode.h"
#include "model/planet_catalogue.h"
#include "render/drawing_surface.h"
#include "render/smooth_view.h"

#include <QSet>
#include <QTest>

#include <algorithm>
#include <cmath>

namespace {

// The view at its start-up zoom 1.2 with the Earth, and an orbit inclined 30° with e = 0.3
// whose far and near halves, shadow and sunlit parts all show.
struct Scene {
    SimulationState s;
    DrawingSurface d;
    Orbit orbit;
    double view = 0;

    explicit Scene(qreal dpr, int planetRow = kEarthRow) : d(800, 600, dpr) {
        applyPlanetRow(s, kPlanetCatalogue[static_cast<std::size_t>(planetRow)]);
        s.DisplayMode = QString(displayMode::ES1);
        s.KmScale = 50.0 / s.PlanetRadius;
        s.PlanetDrawRadius = 50;
        const double zoom = 1.2;
        d.setScale(static_cast<float>(-400 / zoom), static_cast<float>(300 / zoom),
                   static_cast<float>(800 / zoom), static_cast<float>(-600 / zoom));
        s.SunCenterX = -d.ScaleWidth() / 2;
        orbit = {
            s.PlanetRadius * 2.2, 0.3, 30, 20, 40, s.PlanetMu, static_cast<double>(s.PlanetRadius)};
    }
    QImage render(ViewStyle style, unsigned ink = smoothInk::kAll) {
        SmoothView v;
        v.setStyle(style);
        v.setInk(ink);
        v.draw(d, s, orbit, true, view);
        return d.image().copy();
    }
    QPointF centre() const {
        return {d.toPixelX(0) * d.devicePixelRatio(), d.toPixelY(0) * d.devicePixelRatio()};
    }
    double radius() const { return 50 * 1.2 * d.devicePixelRatio(); } // device pixels
};

int channelDifference(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// WCAG 2 relative luminance and contrast ratio.
double luminance(QRgb c) {
    auto lin = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(qRed(c)) + 0.7152 * lin(qGreen(c)) + 0.0722 * lin(qBlue(c));
}
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The pixels where a part's ink changed the picture.
std::vector<QPoint> footprint(const QImage& with, const QImage& without, int threshold = 24) {
    std::vector<QPoint> out;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (channelDifference(with.pixel(x, y), without.pixel(x, y)) > threshold)
                out.push_back({x, y});
    return out;
}

const qreal kSizes[] = {0.81, 1.21, 2};
const char* const kSizeNames[] = {"1280x720", "1920x1080", "HiDPI"};

} // namespace

class SmoothViewTest : public QObject {
    Q_OBJECT
private slots:
    void globeIsAntialiased_data();
    void globeIsAntialiased();
    void ringWidthFollowsTheWindow_data();
    void ringWidthFollowsTheWindow();
    void coastlinesOnTheFrontSide_data();
    void coastlinesOnTheFrontSide();
    void projectorInkContrast_data();
    void projectorInkContrast();
    void stepRedrawsTheGlobeAsAFullFrame();
};

void SmoothViewTest::globeIsAntialiased_data() {
    QTest::addColumn<int>("style");
    QTest::addColumn<qreal>("dpr");
    for (ViewStyle style : {ViewStyle::Smooth, ViewStyle::Projector})
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s %s", qPrintable(viewStyleName(style)), kSizeNames[i])
                << static_cast<int>(style) << kSizes[i];
}

// A 40 × 40 patch over the globe's terminator and its rim: shaded, antialiased pictures hold
// many colours where the classic picture holds five.
void SmoothViewTest::globeIsAntialiased() {
    QFETCH(int, style);
    QFETCH(qreal, dpr);
    Scene sc(dpr);
    const QImage img = sc.render(static_cast<ViewStyle>(style));
    const QPointF c = sc.centre();
    QSet<QRgb> colours;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x)
            colours.insert(img.pixel(static_cast<int>(c.x()) - 20 + x,
                                     static_cast<int>(c.y() - sc.radius()) - 10 + y));
    QVERIFY2(colours.size() >= 60, qPrintable(QString::number(colours.size())));
}

void SmoothViewTest::ringWidthFollowsTheWindow_data() {
    globeIsAntialiased_data();
}

// The near ring's thickness where it runs level (the top of its footprint): 2 logical pixels
// in Smooth and 3 in Projector, so at least 2 device pixels once the window is 1920 wide.
void SmoothViewTest::ringWidthFollowsTheWindow() {
    QFETCH(int, style);
    QFETCH(qreal, dpr);
    Scene sc(dpr);
    const auto st = static_cast<ViewStyle>(style);
    const QImage full = sc.render(st);
    const QImage bare = sc.render(st, smoothInk::kAll & ~smoothInk::kNearRing);
    const std::vector<QPoint> ring = footprint(full, bare, 60);
    QVERIFY(!ring.empty());
    const QPoint top = *std::min_element(ring.begin(), ring.end(),
                                         [](QPoint a, QPoint b) { return a.y() < b.y(); });
    int width = 0;
    while (channelDifference(full.pixel(top.x(), top.y() + width),
                             bare.pixel(top.x(), top.y() + width)) > 60)
        ++width;
    const double logical = st == ViewStyle::Smooth ? 2 : 3;
    QVERIFY2(std::abs(width - logical * dpr) <= 1.5,
             qPrintable(QStringLiteral("%1 device pixels").arg(width)));
    if (dpr >= 1.2) QVERIFY(width >= 2);
}

void SmoothViewTest::coastlinesOnTheFrontSide_data() {
    globeIsAntialiased_data();
}

// Seen along the equator (view 90), the land drawn changes as the Earth turns (a globe drawn
// through would show the same outlines at every turn), lies on the disc (up to the lines' own
// half width past its rim), and Mars has none.
void SmoothViewTest::coastlinesOnTheFrontSide() {
    QFETCH(int, style);
    QFETCH(qreal, dpr);
    const auto st = static_cast<ViewStyle>(style);
    std::vector<std::size_t> counts;
    for (double rot : {0.0, 90.0, 180.0, 270.0}) {
        Scene sc(dpr);
        sc.view = 90;
        sc.s.PlanetRotDeg = rot;
        const std::vector<QPoint> coast =
            footprint(sc.render(st), sc.render(st, smoothInk::kAll & ~smoothInk::kCoast));
        for (const QPoint& p : coast)
            QVERIFY(std::hypot(p.x() + 0.5 - sc.centre().x(), p.y() + 0.5 - sc.centre().y()) <=
                    sc.radius() + 2 * dpr + 1);
        QVERIFY(coast.size() > 40 * dpr);
        counts.push_back(coast.size());
    }
    const auto [least, most] = std::minmax_element(counts.begin(), counts.end());
    QVERIFY2(*most > 1.3 * *least, qPrintable(QStringLiteral("%1 to %2").arg(*least).arg(*most)));

    Scene mars(dpr, 3);
    QVERIFY(
        footprint(mars.render(st), mars.render(st, smoothInk::kAll & ~smoothInk::kCoast)).empty());
}

void SmoothViewTest::projectorInkContrast_data() {
    QTest::addColumn<unsigned>("part");
    QTest::addColumn<qreal>("dpr");
    const std::pair<const char*, unsigned> parts[] = {
        {"reference lines", smoothInk::kReference}, {"sun line", smoothInk::kSunLine},
        {"sun outline", smoothInk::kSunOutline},    {"far ring", smoothInk::kFarRing},
        {"near ring", smoothInk::kNearRing},        {"shadow arcs", smoothInk::kShadow},
        {"globe grid", smoothInk::kGrid},           {"coastlines", smoothInk::kCoast},
        {"pole labels", smoothInk::kLabels}};
    for (const auto& [name, part] : parts)
        for (int i = 0; i < 3; ++i)
            QTest::addRow("%s %s", name, kSizeNames[i]) << part << kSizes[i];
}

// Each line's and text's ink against what lies under it (the picture drawn without that ink):
// its inked pixels, those changed at least 80 % as much as the most changed, at 4.5 : 1 or more.
void SmoothViewTest::projectorInkContrast() {
    QFETCH(unsigned, part);
    QFETCH(qreal, dpr);
    Scene sc(dpr);
    const QImage full = sc.render(ViewStyle::Projector);
    const QImage under = sc.render(ViewStyle::Projector, smoothInk::kAll & ~part);
    const std::vector<QPoint> ink = footprint(full, under);
    QVERIFY(!ink.empty());
    int most = 0;
    for (const QPoint& p : ink)
        most = std::max(most, channelDifference(full.pixel(p), under.pixel(p)));
    int inked = 0;
    double worst = 100;
    for (const QPoint& p : ink) {
        if (channelDifference(full.pixel(p), under.pixel(p)) < 0.8 * most) continue;
        ++inked;
        worst = std::min(worst, contrast(full.pixel(p), under.pixel(p)));
    }
    QVERIFY(inked > 0);
    QVERIFY2(worst >= 4.5,
             qPrintable(QStringLiteral("%1 : 1 over %2 pixels").arg(worst).arg(inked)));
}

// A step that turned the globe a device pixel or more gives the picture a full frame gives;
// a smaller turn draws nothing.
void SmoothViewTest::stepRedrawsTheGlobeAsAFullFrame() {
    for (ViewStyle st : {ViewStyle::Smooth, ViewStyle::Projector}) {
        Scene kept(1.21), fresh(1.21);
        SmoothView v;
        v.setStyle(st);
        v.draw(kept.d, kept.s, kept.orbit, true, kept.view);
        const QImage before = kept.d.image().copy();
        kept.s.PlanetRotDeg = 0.3; // 0.38 device pixels at the rim
        QVERIFY(v.step(kept.d, kept.s).isEmpty());
        QCOMPARE(kept.d.image(), before);
        kept.s.PlanetRotDeg = 7;
        QVERIFY(!v.step(kept.d, kept.s).isEmpty());
        fresh.s.PlanetRotDeg = 7;
        QCOMPARE(kept.d.image(), fresh.render(st));
    }
}

QTEST_MAIN(SmoothViewTest)
#include "test_smooth_view.moc"
