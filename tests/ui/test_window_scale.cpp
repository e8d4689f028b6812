// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/window.h"
#include "ui/picture_box.h"
#include "ui/rich_text_pane.h"
#include "ui/window_scale.h"
#include "ui/window_size_entries.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>

#include <functional>

using namespace support;

namespace {

// A control's rectangle on the window's client area (a group box may hold it).
QRect onClient(MainWindow& w, const QWidget* c) {
    // mapTo() climbs the parent chain, so the result does not depend on how deeply the control is
    // nested, as geometry() would. The control must be a descendant of the central widget.
    return QRect(c->mapTo(w.centralWidget(), QPoint()), c->size());
}

// The bounding box, in device pixels, of the pixels of `img` that `match` accepts.
QRect boxOf(const QImage& img, const std::function<bool(QColor)>& match) {
    // A default QRect is null, and uniting a null rectangle with another gives that other one, so
    // the box starts at the first match instead of stretching from (0, 0). With no match it stays
    // null, with width 0.
    QRect box;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (match(img.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
    return box;
}

bool sunFill(QColor c) {
    // An exact match: edge pixels blended with their surroundings do not count.
    return c == QColor(255, 255, 127);
}
bool planetDisc(QColor c) {
    // Blue must lead both other channels by more than 60, so lighter and darker shades pass too:
    // (100, 100, 161) matches, (100, 100, 160) does not.
    return c.blue() - c.red() > 60 && c.blue() - c.green() > 60;
}
bool whiteOrGrey(QColor c) {
    // Equal channels from 191 up to 255. Black and the darker greys are left out, so a dark
    // background does not swell the box.
    return c.red() == c.green() && c.green() == c.blue() && c.red() >= 191;
}

// `box` at scale s, edge by edge: a pixel [x, x + 1) becomes [s·x, s·(x + 1)).
QRectF scaledBox(const QRect& box, double s) {
    // QRect::width() counts both end pixels, so the scaled right edge is exclusive like the left
    // one is inclusive. Pixels 10 to 14 at 0.6 give left 6, width 3 and right 9, which is 0.6 ×
    // 15.
    return QRectF(box.left() * s, box.top() * s, box.width() * s, box.height() * s);
}

// Every control of the client, as a rectangle of the window.
QStringList controlsOutside(MainWindow& w) {
    // Holds a description of each control that sticks out of the window or has no area, so an
    // empty list means success and a filled one serves as the failure message.
    QStringList outside;
    const QRect window = w.rect();
    // Only direct children are looked at; controls inside a group box are represented by the box
    // itself.
    for (QWidget* c : w.centralWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // Mapped to the window, not to the client area, because the rectangle it is compared with
        // starts at the window's own corner.
        const QRect r(c->mapTo(&w, QPoint(0, 0)), c->size());
        if (!window.contains(r) || r.isEmpty())
            outside << QStringLiteral("%1 (%2,%3 %4x%5)")
                           .arg(c->objectName())
                           .arg(r.x())
                           .arg(r.y())
                           .arg(r.width())
                           .arg(r.height());
    }
    return outside;
}

// Handling one event may post another, such as a layout request after a resize, so a single pass
// could leave the geometry half updated. Three rounds let such follow-ups arrive before a test
// measures anything.
void settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

} // namespace

// Tests of the scale from the bare arithmetic up to the finished window. The first two call only
// the windowScale functions; the others each build their own window, so no test depends on what an
// earlier one left behind. A slot ending in _data fills a table, and QTest runs the slot of the
// same name once per row.
class WindowScaleTest : public QObject {
    Q_OBJECT
private slots:
    // The fit is the smaller of the two ratios, cut down to two decimals: for 1366 × 768, 768 /
    // 887 = 0.8658 gives 0.86, since 0.87 would need 772 rows. The start scale is the same but
    // stops at 1.0, so a large screen does not enlarge the window by itself.
    void scaleForTheScreen_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("fit");
        // The outer window is 1254 × 887 at scale 1; 0.81 × 887 = 718.5 ≤ 720.
        QTest::newRow("1280x720 projector") << QSize(1280, 720) << 0.81 << 0.81;
        QTest::newRow("1366x768 laptop") << QSize(1366, 768) << 0.86 << 0.86;
        QTest::newRow("1366x728 laptop with panel") << QSize(1366, 728) << 0.82 << 0.82;
        QTest::newRow("1920x1080") << QSize(1920, 1080) << 1.0 << 1.21;
        QTest::newRow("3840x2160 at 1x") << QSize(3840, 2160) << 1.0 << 2.43;
        // Qt reports sizes in logical pixels, so a 2x screen of 3840 × 2160 arrives as 1920 × 1080
        // and must give the same scales as the row for that size.
        QTest::newRow("3840x2160 at 2x") << QSize(1920, 1080) << 1.0 << 1.21;
        QTest::newRow("exactly the design") << QSize(1254, 887) << 1.0 << 1.0;
        // Here 400 / 887 = 0.45 lies below the minimum, so the minimum wins although the window is
        // then larger than the screen.
        QTest::newRow("tiny screen: the minimum") << QSize(640, 400) << 0.55 << 0.55;
    }
    void scaleForTheScreen() {
        QFETCH(QSize, available);
        QFETCH(double, start);
        QFETCH(double, fit);
        // QCOMPARE compares doubles with a small relative tolerance, so the decimal values of the
        // table need not match bit for bit.
        QCOMPARE(windowScale::startScale(available), start);
        QCOMPARE(windowScale::fitScale(available), fit);
        const QSize outer = (QSizeF(windowScale::kDesignSize + windowScale::kFrameAllowance) *
                             windowScale::startScale(available))
                                .toSize();
        // At the minimum scale the window may exceed the screen, as in the tiny screen row, so
        // only larger scales must fit.
        if (start > windowScale::kMinimum) {
            QVERIFY(outer.width() <= available.width());
            QVERIFY(outer.height() <= available.height());
        }
    }

    void scaledRectsKeepNeighbours() {
        // Two controls that touch at scale 1 still touch at any scale.
        const QRect a(0, 0, 33, 10), b(33, 0, 17, 10);
        // The shared edge x = 33 falls between pixels at most of these scales, at 18.15 for 0.55.
        // If one rectangle rounded it down and the other up, a gap or an overlap of a pixel would
        // appear.
        for (double s : {0.55, 0.6, 0.81, 1.0, 1.25, 2.0}) {
            const QRect sa = windowScale::scaledRect(a, s), sb = windowScale::scaledRect(b, s);
            // QRect::right() is the last pixel inside, left + width - 1, hence the + 1.
            QCOMPARE(sa.right() + 1, sb.left());
        }
        QCOMPARE(windowScale::scaledRect(QRect(16, 8, 800, 600), 1.0), QRect(16, 8, 800, 600));
    }

    // At s = 0.6 every control lies inside the (smaller) window, and the orbit view's picture
    // is the s = 1 picture scaled: the same disc, sun and ring in 0.6 times the pixels.
    void smallWindowShowsTheSamePicture() {
        const auto full = startedWindow();
        // Built by hand so that the scale is set before Form_Activate(): this covers a window that
        // starts small, not one shrunk after its first drawing.
        MainWindow small;
        small.setWindowScale(0.6);
        small.Form_Activate();
        QCOMPARE(small.windowScale(), 0.6);
        // 0.6 × 1238 = 742.8; the extra pixel allows for rounding up to 743.
        QVERIFY(small.width() <= 0.6 * 1238 + 1);
        QVERIFY2(controlsOutside(small).isEmpty(), qPrintable(controlsOutside(small).join(' ')));

        // The user coordinates are as designed; only the pixels changed.
        const DrawingSurface& view = control<PictureBox>(small, "picOrbits")->surface();
        QCOMPARE(view.Width(), 800);
        QCOMPARE(view.ScaleWidth(), control<PictureBox>(full, "picOrbits")->surface().ScaleWidth());
        QCOMPARE(view.ScaleHeight(),
                 control<PictureBox>(full, "picOrbits")->surface().ScaleHeight());
        QCOMPARE(control<PictureBox>(small, "picOrbits")->size(), QSize(480, 360));
        // The buffer's ratio counts buffer pixels per design pixel, so its size is 800 × 600 times
        // that ratio. With a ratio of 0.6 this is 480 × 360. Dividing by 0.6 turns the widget's
        // size back into the design size.
        QCOMPARE(view.image().size(), QSize(480, 360) * view.devicePixelRatio() / 0.6);
        QCOMPARE(control<PictureBox>(small, "picDemo")->size(), QSize(240, 180));

        const QImage big = control<PictureBox>(full, "picOrbits")->surface().image();
        const QImage little = view.image();
        // Taken from the buffers themselves, not written as 0.6, because the boxes below are
        // measured in buffer pixels.
        const double k = little.width() / static_cast<double>(big.width());
        const std::pair<const char*, bool (*)(QColor)> features[] = {
            {"sun", sunFill}, {"planet disc", planetDisc}, {"ring and marks", whiteOrGrey}};
        for (const auto& [name, match] : features) {
            const QRect at1 = boxOf(big, match);
            const QRect atSmall = boxOf(little, match);
            // Guards the comparison: if a colour matched nothing in either picture, two empty
            // boxes would agree and the test would pass without having seen the feature.
            QVERIFY2(at1.width() > 20, name);
            const QRectF expected = scaledBox(at1, k);
            // Converting to QRectF makes right() and bottom() exclusive edges, the same convention
            // as scaledBox(). Each edge may be off by 2 pixels: a box from 100 to 300 at k = 0.6
            // is expected at 60 to 180, and a left edge from 58 to 62 passes.
            const QRectF actual(atSmall);
            QVERIFY2(std::abs(actual.left() - expected.left()) <= 2 &&
                         std::abs(actual.right() - expected.right()) <= 2 &&
                         std::abs(actual.top() - expected.top()) <= 2 &&
                         std::abs(actual.bottom() - expected.bottom()) <= 2,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 expected %6,%7 %8x%9")
                                    .arg(QString::fromLatin1(name))
                                    .arg(actual.x())
                                    .arg(actual.y())
                                    .arg(actual.width())
                                    .arg(actual.height())
                                    .arg(expected.x())
                                    .arg(expected.y())
                                    .arg(expected.width())
                                    .arg(expected.height())));
        }
        // The disc's radius, the quantity the eye checks first.
        QVERIFY_NEAR(boxOf(little, planetDisc).height() / 2.0,
                     boxOf(big, planetDisc).height() / 2.0 * k, 1.5);

        // The satellite marker is scaled with the view.
        full->SatControl();
        // Both windows must place their marker before the positions can be compared.
        small.SatControl();
        QVERIFY(std::abs(control<QLabel>(small, "lblSat")->x() -
                         0.6 * control<QLabel>(full, "lblSat")->x()) <= 2);
        QVERIFY(std::abs(control<QLabel>(small, "lblSat")->y() -
                         0.6 * control<QLabel>(full, "lblSat")->y()) <= 2);
        QCOMPARE(control<QLabel>(small, "lblSat")->size(), QSize(3, 3));
    }

    // A resized window (any aspect) keeps every control inside, scaled by the smaller ratio and
    // centred in the rest; back at 100 % every control is at its designed place again.
    void resizingKeepsEveryControlInside() {
        const auto w = startedWindow();
        w->show();
        settle();
        const QRect designOrbits = control<PictureBox>(w, "picOrbits")->geometry();
        const QFont designFont = control<QLabel>(w, "lblOrbitShape")->font();
        // Wide, tall and nearly minimal shapes. The design size has to stay last, because the
        // checks after the loop expect the window to be back at scale 1.
        const QSize sizes[] = {{700, 470}, {900, 900}, {1600, 600}, {2000, 1400}, {1238, 848}};
        for (const QSize& size : sizes) {
            w->resize(size);
            settle();
            // Fails if the window's size limits refused the request, which would make the
            // remaining checks test another size.
            QCOMPARE(w->size(), size);
            QVERIFY2(controlsOutside(*w).isEmpty(), qPrintable(controlsOutside(*w).join(' ')));
            const QSize client = w->centralWidget()->size();
            const double s = w->windowScale();
            QVERIFY(s > 0.5 && s < 2);
            // The picture boxes say where the layout went: centred left to right.
            const int left =
                control<PictureBox>(w, "picOrbits")->mapTo(w->centralWidget(), QPoint()).x();
            // The free space to the right of picDemo, measured from the client's right edge.
            const int right =
                client.width() -
                (control<PictureBox>(w, "picDemo")->mapTo(w->centralWidget(), QPoint()).x() +
                 control<PictureBox>(w, "picDemo")->width());
            // At scale 1 picOrbits starts 16 pixels from the left and picDemo ends 14 from the
            // right. Taking these scaled margins away leaves the spare space on each side, which
            // must be equal. For a client 1600 wide at s = 0.7 the layout takes 866.6, so each
            // side keeps 366.7.
            QVERIFY2(std::abs((left - 16 * s) - (right - 14 * s)) <= 2,
                     qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
            QCOMPARE(control<PictureBox>(w, "picOrbits")->size(),
                     QSize(qRound(800 * s), qRound(600 * s)));
        }
        QCOMPARE(w->windowScale(), 1.0);
        // The geometry must be identical, not merely close: rounding from the sizes passed through
        // on the way must not add up.
        QCOMPARE(control<PictureBox>(w, "picOrbits")->geometry(), designOrbits);
        QCOMPARE(onClient(*w, control<QScrollBar>(w, "sclPeri")), twips(360, 10080, 1200, 240));
        QCOMPARE(control<QLabel>(w, "lblOrbitShape")->font(), designFont);
    }

    // The opaque readouts never paint over the Orbit Parameters box's border line, at any scale.
    void readoutsStayInsideTheirBox() {
        const auto w = startedWindow();
        const auto* box = w->findChild<QFrame*>(QStringLiteral("shpOrbitParameters"));
        QVERIFY(box);
        for (double scale : {1.0, 0.81, 0.75, 0.6, 1.25, 2.0}) {
            w->setWindowScale(scale);
            // One pixel in from each side, so a label that merely touches the border line already
            // fails.
            const QRect inside = box->geometry().adjusted(1, 1, -1, -1);
            int readouts = 0;
            for (QLabel* l : w->findChildren<QLabel*>()) {
                // Where the label lies on the window's client area, like the box.
                const QRect r(l->mapTo(box->parentWidget(), QPoint()), l->size());
                // Picks the opaque labels whose top left corner lies in the box. One that runs out
                // to the right or below is still picked and fails the check; one that starts
                // outside is skipped and shows up as a wrong count after the loop.
                if (!l->testAttribute(Qt::WA_OpaquePaintEvent) ||
                    !box->geometry().contains(r.topLeft()))
                    continue;
                ++readouts;
                QVERIFY2(inside.contains(r),
                         qPrintable(l->objectName() + QStringLiteral(" at scale ") +
                                    QString::number(scale)));
            }
            // 17 + 3 labels. Without this count the loop would also pass if it had found no
            // readout at all.
            QCOMPARE(readouts, 20); // lblOutput(0)…(16), lblPE, lblKE, lblTE
        }
    }

    // The group titles and the links hold their whole text at every scale (a font's width does
    // not follow its point size exactly), and the links keep their underline.
    void titlesAndLinksWhole_data() {
        QTest::addColumn<double>("scale");
        for (double s : {0.55, 0.6, 0.7, 0.75, 0.81, 0.9, 1.0, 1.1, 1.21, 1.25, 1.5, 1.75, 2.0, 2.5,
                         3.0, 3.5, 4.0})
            QTest::newRow(qPrintable(QString::number(s))) << s;
    }
    void titlesAndLinksWhole() {
        QFETCH(double, scale);
        const auto w = startedWindow();
        w->setWindowScale(scale);
        for (const char* name : {"lblOrbitShape", "lblOrbitPosition", "Label2", "lblOrbitalEnergy1",
                                 "lblReturnToTutorial"}) {
            const auto* l = w->findChild<QLabel*>(QLatin1String(name));
            QVERIFY(l);
            const QFontMetrics fm(l->font());
            const QRect box = l->contentsRect();
            // The last glyph may reach past its advance width, as slanted letters do, so the
            // larger of the two measures counts. An advance of 70 with ink up to pixel 71 needs 72
            // pixels.
            const int ink = std::max(fm.horizontalAdvance(l->text()),
                                     fm.tightBoundingRect(l->text()).right() + 1);
            QVERIFY2(ink <= box.width(), qPrintable(QStringLiteral("%1: text %2 px, box %3 px")
                                                        .arg(name)
                                                        .arg(ink)
                                                        .arg(box.width())));
            QVERIFY2(fm.height() <= box.height(), name);
            // Only the underlined labels, the links, go on to the pixel check.
            if (!l->font().underline()) continue;
            // The underline: a row of the link's colour nearly as long as the text.
            const QImage img = const_cast<QLabel*>(l)->grab().toImage();
            const QColor ink_ = l->palette().color(QPalette::WindowText);
            int longest = 0;
            for (int y = 0; y < img.height(); ++y) {
                int run = 0;
                for (int x = 0; x < img.width(); ++x) {
                    const QColor c = img.pixelColor(x, y);
                    // Despite its name, run counts matching pixels over the entire row and is not
                    // reset by a gap, so an underline interrupted by descenders still counts in
                    // full. The loose colour limits let blended pixels in.
                    run += std::abs(c.blue() - ink_.blue()) < 60 && c.red() < 120 ? 1 : 0;
                }
                longest = std::max(longest, run);
            }
            // A row through the letters alone has many gaps, while an underline fills nearly the
            // whole width. The product is formed before the division: an advance of 75 asks for
            // 675 / 10 = 67 pixels.
            QVERIFY2(longest >= fm.horizontalAdvance(l->text()) * 9 / 10,
                     qPrintable(QStringLiteral("%1: underline %2 px").arg(name).arg(longest)));
        }
    }

    // Window Size offers only the sizes that fit the screen's free area (a typical 40-pixel panel
    // taken off, the frame of kFrameAllowance around the window).
    void windowSizesThatFit_data() {
        QTest::addColumn<QSize>("available");
        QTest::addColumn<QStringList>("enabled");
        QTest::newRow("1280 x 720") << QSize(1280, 680) << QStringList{"mnSize75"};
        QTest::newRow("1366 x 768") << QSize(1366, 728) << QStringList{"mnSize75"};
        // 125 % would need 848 × 1.25 + 39 = 1099 rows, more than the 1040 available. The frame's
        // 39 rows are added unscaled.
        QTest::newRow("1920 x 1080") << QSize(1920, 1040) << QStringList{"mnSize75", "mnSize100"};
        QTest::newRow("2560 x 1440")
            << QSize(2560, 1400) << QStringList{"mnSize75", "mnSize100", "mnSize125", "mnSize150"};
        QTest::newRow("3840 x 2160")
            << QSize(3840, 2120)
            << QStringList{"mnSize75", "mnSize100", "mnSize125", "mnSize150", "mnSize200"};
    }
    void windowSizesThatFit() {
        QFETCH(QSize, available);
        QFETCH(QStringList, enabled);
        MainWindow w;
        const QList<QAction*> entries = control<QMenu>(w, "mnWindowSize")->actions();
        // Works on the actions in place, setting both whether they are enabled and their tool
        // tips, which the loop below reads back.
        windowSizes::markThoseThatFit(entries, available, windowScale::kFrameAllowance);
        QStringList on;
        for (QAction* a : entries) {
            // Neither the separator nor Fit to Screen stands for a fixed size, so they have no fit
            // to check.
            if (a->isSeparator() || a == control<QAction>(w, "mnFitToScreen")) continue;
            if (a->isEnabled()) {
                on << a->objectName();
                QVERIFY(a->toolTip() == a->text().remove(u'&')); // no tool tip of its own
                // The window this entry makes is no larger than the check assumed.
                a->trigger();
                const double s = w.windowScale();
                QVERIFY2(w.width() + 16 <= available.width() &&
                             w.height() + 39 <= available.height(),
                         qPrintable(QStringLiteral("%1: %2 x %3 at %4")
                                        .arg(a->objectName())
                                        .arg(w.width())
                                        .arg(w.height())
                                        .arg(s)));
            } else {
                QCOMPARE(a->toolTip(), QStringLiteral("Larger than the screen's free area of "
                                                      "%1 \u00D7 %2 pixels")
                                           .arg(available.width())
                                           .arg(available.height()));
            }
        }
        // The names were gathered in menu order, so this also pins the order of the entries.
        QCOMPARE(on, enabled);
        QVERIFY(control<QAction>(w, "mnFitToScreen")->isEnabled());
        // QMenu hides its actions' tool tips by default, so without this the reason for a disabled
        // entry would not be seen.
        QVERIFY(control<QMenu>(w, "mnWindowSize")->toolTipsVisible());
        // Opening the menu marks the entries for the window's own screen.
        emit control<QMenu>(w, "mnWindowSize")->aboutToShow();
        const QSize screen = w.screen()->availableGeometry().size();
        // aboutToShow must have replaced the marks made above for the row's size. The real screen
        // varies between machines, so the expected state is computed from the scale each action
        // carries in its data.
        for (QAction* a : entries)
            if (!a->isSeparator() && a != control<QAction>(w, "mnFitToScreen"))
                QCOMPARE(a->isEnabled(), windowSizes::fits(a->data().toDouble(), screen,
                                                           windowScale::kFrameAllowance));
    }

    void windowSizeMenu() {
        const auto w = startedWindow();
        QStringList sizes;
        for (QAction* a : control<QMenu>(w, "mnWindowSize")->actions())
            sizes << (a->isSeparator() ? QStringLiteral("-") : QString(a->text()).remove(u'&'));
        QCOMPARE(sizes,
                 (QStringList{"75 %", "100 %", "125 %", "150 %", "200 %", "-", "Fit to Screen"}));
        const QTextDocument* doc = control<RichTextPane>(w, "txtHelp")->document();
        // A lambda because the size is read again after each change of scale. It looks at the
        // first fragment of the first block, and a format without an explicit point size reports
        // 0, which is why the checks below ask for points > 0.
        auto firstPoints = [&] {
            return doc->begin().begin().fragment().charFormat().fontPointSize();
        };
        const double points = firstPoints();
        w->findChild<QAction*>(QStringLiteral("mnSize150"))->trigger();
        QCOMPARE(w->windowScale(), 1.5);
        QCOMPARE(w->width(), qRound(1238 * 1.5));
        QCOMPARE(onClient(*w, control<QScrollBar>(w, "sclPeri")),
                 windowScale::scaledRect(twips(360, 10080, 1200, 240), 1.5));
        // 9 points at scale 1, times 1.5.
        QCOMPARE(control<QLabel>(w, "lblOrbitShape")->font().pointSizeF(), 13.5);
        QCOMPARE(w->centralWidget()->font().pointSizeF(), 13.5);
        if (points > 0) QVERIFY_NEAR(firstPoints(), points * 1.5, 0.01); // the help text too
        w->findChild<QAction*>(QStringLiteral("mnSize100"))->trigger();
        // Returning to 100 % must give the exact design size, with no pixel lost to the 1857 wide
        // window in between.
        QCOMPARE(w->size(), QSize(1238, 848));
        QCOMPARE(onClient(*w, control<QScrollBar>(w, "sclPeri")), twips(360, 10080, 1200, 240));
        if (points > 0) QVERIFY_NEAR(firstPoints(), points, 0.01);

        // Fit to Screen: as large as the screen's free area allows (the offscreen screen is
        // smaller than the design).
        control<QAction>(w, "mnFitToScreen")->trigger();
        const QSize available = w->screen()->availableGeometry().size();
        QCOMPARE(w->windowScale(), windowScale::fitScale(available));
        // The frame of 16 × 39 pixels lies outside width() and height(), so it is added before
        // comparing with the free area.
        QVERIFY(w->width() + 16 <= available.width() && w->height() + 39 <= available.height());
        QVERIFY2(controlsOutside(*w).isEmpty(), qPrintable(controlsOutside(*w).join(' ')));

        QCOMPARE(control<QAction>(w, "mnFullScreen")->shortcut(), QKeySequence(Qt::Key_F11));
        QVERIFY(control<QAction>(w, "mnFullScreen")->isCheckable());
    }
};

// Supplies main(), which creates the application object the widgets need and runs the slots. The
// moc output has to be included below because the Q_OBJECT class is defined in this source file,
// not in a header.
QTEST_MAIN(WindowScaleTest)
#include "test_window_scale.moc"
