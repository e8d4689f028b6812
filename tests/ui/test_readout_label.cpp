// SPDX-License-Identifier: GPL-3.0-or-later
// A readout label draws what a plain label on the group's white draws, before and after its
// text changes, and keeps the picture of an unchanged text. Its one-line texts are put together
// from cached glyphs where Qt's shaper would put them, and a change redraws only the columns of
// the glyphs that changed; both must leave the picture a plain label draws. The whole suite
// runs again in child processes at device pixel ratios 2 and 1.5.

#include "model/readout_texts.h"
#include "ui/glyph_layout.h"
#include "ui/readout_label.h"

#include <QApplication>
#include <QGlyphRun>
#include <QPainter>
#include <QProcess>
#include <QTest>
#include <QTextLayout>

#include <cmath>
#include <functional>

namespace {

const char* const kChildVariable = "VANTOR_READOUT_LABEL_CHILD";

QFont calibri(QFont::Weight weight = QFont::Normal, bool italic = false, int points = 9) {
    QFont f(QStringLiteral("Calibri"), points, weight);
    f.setItalic(italic);
    return f;
}

QString describe(const QFont& f) {
    return QStringLiteral("%1 %2pt%3%4")
        .arg(f.family())
        .arg(f.pointSize())
        .arg(f.bold() ? QStringLiteral(" bold") : QString())
        .arg(f.italic() ? QStringLiteral(" italic") : QString());
}

// A plain label and a readout on one frame, in the readouts' palette and geometry.
struct SideBySide {
    QWidget frame;
    QLabel plain{&frame};
    ReadoutLabel readout{QString(), &frame};
    QPalette palette;

    SideBySide() {
        frame.resize(400, 60);
        palette = plain.palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::WindowText, QColor(0, 0, 192));
        plain.setAutoFillBackground(true);
        setPalette(palette);
        place(168);
        setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setFont(calibri());
    }
    QList<QLabel*> both() { return {&plain, &readout}; }
    void setPalette(const QPalette& p) {
        for (QLabel* l : both())
            l->setPalette(p);
    }
    void place(int width) {
        for (QLabel* l : both())
            l->setGeometry(0, 0, width, 14);
    }
    void setAlignment(Qt::Alignment a) {
        for (QLabel* l : both())
            l->setAlignment(a);
    }
    void setFont(const QFont& f) {
        for (QLabel* l : both())
            l->setFont(f);
    }
    void setText(const QString& t) {
        for (QLabel* l : both())
            l->setText(t);
    }
    bool same() { return readout.grab().toImage() == plain.grab().toImage(); }
};

// Texts a readout cannot put together from single glyphs: a combining accent, a surrogate
// pair, another script, a run of joined letters longer than a piece, an invisible format
// character.
const QStringList kShaperOnly = {QStringLiteral("Lat = e\u0301"), QStringLiteral("RA = \U0001D6FC"),
                                 QStringLiteral("\u03B1 = 12 Deg"), QStringLiteral("Offffice"),
                                 QStringLiteral("Dec =\u200B4 Deg")};

// The readouts over a revolution and a little more, as each shows them one tick after
// another: numbers growing a digit, changing sign, wrapping at a full turn, the clocks rolling
// over, the values that cannot be computed, texts with a degree sign and letters the font
// joins, and now and then a text only the shaper can lay out.
QList<QStringList> readoutRuns() {
    const std::function<QString(int)> formats[] = {
        [](int k) { return velocityText(7.1 + 0.013 * k); },
        [](int k) { return trueAnomalyText(std::fmod(352.0 + 6.1 * k, 360.0)); },
        [](int k) { return altitudeText(980.0 + 0.9 * k - (k > 40 ? 1030.0 : 0.0)); },
        [](int k) { return potentialEnergyText(-54.3 + 0.1 * k); },
        [](int k) { return kineticEnergyText(28.6 - 0.09 * k); },
        [](int k) { return totalEnergyText(-0.35 + 0.013 * k); },
        [](int k) { return rightAscensionText(std::fmod(357.2 + 0.1 * k, 360.0)); },
        [](int k) { return declinationText(-4.4 + 0.17 * k); },
        [](int k) { return longitudeText(std::fmod(355.0 + 0.3 * k, 360.0)); },
        [](int k) { return latitudeText(-0.8 + 0.05 * k); },
        [](int k) { return planetTimeText(QStringLiteral("GMT"), 24, 354 + 0.07 * k); },
        [](int k) { return planetTimeText(QStringLiteral("Planet Time"), -5832.5, 3 + 1.3 * k); },
        [](int k) {
            return QStringLiteral("RA = %1\u00B0")
                .arg(std::fmod(359.5 + 0.1 * k, 360.0), 0, 'f', 1);
        },
        [](int k) { return QStringLiteral("Attitude %1 ffi \u00B1%2").arg(k % 12).arg(k); },
    };
    QList<QStringList> runs;
    qsizetype shaperOnly = 0;
    for (const auto& format : formats) {
        QStringList run;
        for (int k = 0; k < 60; ++k) {
            if (k % 23 == 22)
                run << format(k).section(u'=', 0, 0) + QStringLiteral("= N/A");
            else if (k % 29 == 28)
                run << kShaperOnly[shaperOnly++ % kShaperOnly.size()];
            else
                run << format(k);
        }
        runs << run;
    }
    return runs;
}

// The glyphs and places (1/64 px) Qt's line layout gives a text, in `font`.
QList<std::pair<quint32, qint32>> shaped(const QString& text, const QFont& font) {
    QTextLayout layout(text, font);
    QTextOption option;
    option.setTextDirection(Qt::LeftToRight);
    layout.setTextOption(option);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    QList<std::pair<quint32, qint32>> glyphs;
    for (const QGlyphRun& run : layout.glyphRuns())
        for (qsizetype i = 0; i < run.glyphIndexes().size(); ++i)
            glyphs.append({run.glyphIndexes()[i], qRound(run.positions()[i].x() * 64)});
    return glyphs;
}

// A font as a painter sets it on a pixmap, the device the readouts draw into.
QFont onPixmap(const QFont& f, int* dpi) {
    QPixmap pixmap(1, 1);
    QPainter p(&pixmap);
    p.setFont(f);
    *dpi = pixmap.logicalDpiY();
    return p.font();
}

} // namespace

class ReadoutLabelTest : public QObject {
    Q_OBJECT
private slots:
    void drawsLikeAPlainLabel() {
        SideBySide s;
        s.setText(QStringLiteral("Velocity = 7.6 km/sec"));
        QVERIFY(s.readout.testAttribute(Qt::WA_OpaquePaintEvent));
        QVERIFY(s.same());
        s.setText(QStringLiteral("Velocity = 10.2 km/sec"));
        QVERIFY(s.same());
        // The texts the readouts show, in both fonts the window uses, and what a plain label
        // would lay out differently: several lines, a mnemonic, another alignment.
        const QStringList texts = {QStringLiteral("Period =  125 Min  (2.08 Hr)"),
                                   QStringLiteral("Eclipse = 35 Min (28 %)"),
                                   QStringLiteral("Altitude = -13 km"),
                                   QStringLiteral("RA = 359 Deg"),
                                   QStringLiteral("Potential = -51.2"),
                                   QStringLiteral("Earth Time: 23:59"),
                                   QStringLiteral("Kinetic = 28.6 W"),
                                   QStringLiteral("AVA fit Ty"),
                                   QStringLiteral("two\nlines"),
                                   QStringLiteral("a && b"),
                                   QString()};
        for (const QFont& f : {calibri(), calibri(QFont::Bold), calibri(QFont::Normal, false, 13)})
            for (Qt::Alignment a : {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop})
                for (const QString& t : texts) {
                    s.setFont(f);
                    s.setAlignment(a);
                    s.setText(t);
                    QVERIFY2(s.same(), qPrintable(t));
                }
        s.palette.setColor(QPalette::WindowText, Qt::blue); // a new colour is drawn, not the cache
        s.setPalette(s.palette);
        QVERIFY(s.same());
    }

    // Every change of a running readout leaves the picture a plain label draws: the columns
    // redrawn hold what a whole drawing would, and the columns kept need no redrawing.
    void followsEachChangeLikeAPlainLabel() {
        SideBySide s;
        if (qEnvironmentVariableIsSet(kChildVariable))
            QCOMPARE(s.readout.devicePixelRatioF(),
                     qEnvironmentVariable("QT_SCALE_FACTOR").toDouble());
        const QList<QStringList> runs = readoutRuns();
        for (const QFont& f : {calibri(), calibri(QFont::Bold), calibri(QFont::Normal, true)}) {
            s.setFont(f);
            for (qsizetype r = 0; r < runs.size(); ++r) {
                s.place(r % 3 == 2 ? 96 : 168); // some texts run past the right edge
                for (qsizetype k = 0; k < runs[r].size(); ++k) {
                    if (r % 2 && (k == 30 || k == 34)) // the line moves within the label, and back
                        for (QLabel* l : s.both())
                            l->setContentsMargins(k == 30 ? 3 : 0, k == 30 ? 1 : 0, 0, 0);
                    const QString& t = runs[r][k];
                    s.setText(t);
                    QVERIFY2(s.same(), qPrintable(describe(f) + QStringLiteral(": ") + t));
                }
            }
        }
    }

    // The readouts' texts are put together, glyph for glyph where Qt's line layout puts them;
    // the texts only the shaper can lay out are refused.
    void placesGlyphsAsTheShaperDoes() {
        const qreal dpr = qApp->devicePixelRatio();
        QStringList texts = {QStringLiteral("ffi"),
                             QStringLiteral("AVA fit Ty"),
                             QStringLiteral("-0.0"),
                             QStringLiteral("12:00"),
                             QStringLiteral("\u00B0\u00B0 = \u00BD"),
                             QStringLiteral(" N/A ")};
        for (const QStringList& run : readoutRuns())
            for (const QString& t : run)
                if (!kShaperOnly.contains(t)) texts << t;
        for (const QFont& f : {calibri(), calibri(QFont::Bold), calibri(QFont::Normal, true),
                               calibri(QFont::Normal, false, 13)}) {
            int dpi = 0;
            const QFont font = onPixmap(f, &dpi);
            const std::shared_ptr<GlyphLayout> layout = GlyphLayout::forFont(font, dpi, dpr);
            QVERIFY(layout);
            QList<GlyphLayout::Glyph> glyphs;
            for (const QString& t : texts) {
                QVERIFY2(layout->layOut(t, &glyphs), qPrintable(describe(f) + u' ' + t));
                QList<std::pair<quint32, qint32>> placed;
                for (const GlyphLayout::Glyph& g : glyphs)
                    placed.append({g.index, g.x});
                QCOMPARE(placed, shaped(t, font));
            }
            for (const QString& t : kShaperOnly)
                QVERIFY2(!layout->layOut(t, &glyphs), qPrintable(t));
            // A text of many characters new to the tables is left to the shaper while a layout
            // shapes only so much, and put together once the tables hold it all.
            QString many;
            for (char16_t c = 0x100; c < 0x180; ++c)
                many += QChar(c);
            int layouts = 1;
            while (!layout->layOut(many, &glyphs) && layouts < 10)
                ++layouts;
            QVERIFY2(layouts > 1 && layouts < 10, qPrintable(QString::number(layouts)));
            QList<std::pair<quint32, qint32>> placed;
            for (const GlyphLayout::Glyph& g : glyphs)
                placed.append({g.index, g.x});
            QCOMPARE(placed, shaped(many, font));
        }
        int dpi = 0;
        QFont underlined = calibri();
        underlined.setUnderline(true);
        QVERIFY(!GlyphLayout::forFont(onPixmap(underlined, &dpi), dpi, dpr));
    }

    // A glyph inks no column outside those the label redraws for it, wherever it stands
    // between two pixels.
    void inksOnlyItsColumns() {
        for (const QFont& f : {calibri(), calibri(QFont::Bold), calibri(QFont::Normal, true)})
            for (const qreal dpr : {1.0, 2.0}) {
                QImage image(QSize(40, 30) * dpr, QImage::Format_RGB32);
                image.setDevicePixelRatio(dpr);
                int dpi = 0;
                QFont font;
                {
                    QPainter p(&image);
                    p.setFont(f);
                    font = p.font();
                    dpi = image.logicalDpiY();
                }
                const std::shared_ptr<GlyphLayout> layout = GlyphLayout::forFont(font, dpi, dpr);
                QVERIFY(layout);
                for (char16_t c = 0x21; c < 0x100; ++c) {
                    QList<GlyphLayout::Glyph> glyphs;
                    if (!layout->layOut(QStringView(&c, 1), &glyphs)) continue;
                    for (int sixtyFourths : {0, 13, 32, 51, 63}) {
                        GlyphLayout::Glyph g = glyphs[0];
                        g.x += sixtyFourths;
                        image.fill(Qt::white);
                        QPainter p(&image);
                        p.setPen(Qt::black);
                        QGlyphRun run;
                        run.setRawFont(layout->rawFont());
                        run.setGlyphIndexes({g.index});
                        run.setPositions({QPointF(g.x / 64.0, 0)});
                        const QPointF origin(12, 20);
                        p.drawGlyphRun(origin, run);
                        p.end();
                        const auto [from, to] = GlyphLayout::deviceColumns(g, origin.x(), dpr);
                        for (int y = 0; y < image.height(); ++y)
                            for (int x = 0; x < image.width(); ++x)
                                if (image.pixel(x, y) != qRgb(255, 255, 255))
                                    QVERIFY2(x >= from && x < to,
                                             qPrintable(QStringLiteral("%1 '%2' +%3/64 at %4x: "
                                                                       "column %5 outside [%6, %7)")
                                                            .arg(describe(f), QString(QChar(c)))
                                                            .arg(sixtyFourths)
                                                            .arg(dpr)
                                                            .arg(x)
                                                            .arg(from)
                                                            .arg(to)));
                    }
                }
            }
    }

    // The suite again with the window at twice the pixel density, where a change redraws its
    // columns, and at one and a half, where a change draws the whole line from its glyphs.
    void holdsAtOtherPixelRatios() {
        if (qEnvironmentVariableIsSet(kChildVariable)) QSKIP("already at another pixel ratio");
        for (const QString& ratio : {QStringLiteral("2"), QStringLiteral("1.5")}) {
            QProcess child;
            QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
            env.insert(QString::fromLatin1(kChildVariable), QStringLiteral("1"));
            env.insert(QStringLiteral("QT_SCALE_FACTOR"), ratio);
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
            child.setProcessEnvironment(env);
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QCoreApplication::applicationFilePath(), {});
            QVERIFY(child.waitForFinished(300000));
            QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                     qPrintable(ratio + u'\n' + QString::fromLocal8Bit(child.readAll())));
        }
    }
};

QTEST_MAIN(ReadoutLabelTest)
#include "test_readout_label.moc"
