// SPDX-License-Identifier: GPL-3.0-or-later
// Tool tips built from outside text: a value box's problem tip after hostile typing and a help
// link's tip for a hostile target, each shown as a hover shows it (QToolTip, laid out and
// painted once), the first show timed alone. Prints milliseconds and the ratio to one copy of
// an 800 x 600 image. Target: every tip under 50 ms. For scale, the last line shows the tip
// the program built before its quotes were cut (the whole text of 10 000 marks).
#include "bench_support.h"
#include "rtf/rtf_reader.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextDocument>
#include <QToolTip>

#include <cstdio>

namespace {

double showOnceMs(const QString& tip, QWidget* over) {
    QToolTip::hideText();
    QApplication::processEvents();
    QElapsedTimer t;
    t.start();
    QToolTip::showText(over->mapToGlobal(QPoint(5, 5)), tip, over);
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->inherits("QTipLabel") && w->isVisible()) w->grab();
    const double ms = t.nsecsElapsed() / 1e6;
    QToolTip::hideText();
    QApplication::processEvents();
    return ms;
}

QLineEdit* periBox(MainWindow& w) {
    return w.findChild<QLineEdit*>(QStringLiteral("txtPeri"));
}

QString boxTip(MainWindow& w, const QString& typed) {
    QLineEdit* box = periBox(w);
    box->setFocus();
    box->setText(QStringLiteral("600"));
    w.applyTypedBox(box);
    box->setText(typed);
    // As typed: textEdited marks it as waiting to be applied.
    emit box->textEdited(typed);
    w.applyTypedBox(box);
    return box->toolTip();
}

QString linkTip(const QByteArray& href) {
    QTextDocument doc;
    rtf::readRtf("{\\rtf1 {\\field{\\*\\fldinst HYPERLINK \"" + href + "\"}{\\fldrslt go}}}", doc);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next())
        for (auto it = b.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isAnchor()) return it.fragment().charFormat().toolTip();
    return {};
}

QByteArray repeatedEscape(const char* escape, int n) {
    QByteArray out = "1";
    for (int i = 0; i < n; ++i)
        out += escape;
    return out;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    MainWindow w;
    w.show();
    const double copyMs = bench::imageCopy().median() / 1000.0;
    struct Case {
        const char* name;
        QString tip;
    } cases[] = {
        {"box: \"1\" and 30000 combining acutes", boxTip(w, u'1' + QString(30000, QChar(0x0301)))},
        {"box: 30000 zero-width joiners", boxTip(w, QString(30000, QChar(0x200D)))},
        {"box: 30000 letters without a break", boxTip(w, QString(30000, u'x'))},
        {"box: markup, 5000 bold tags", boxTip(w, QStringLiteral("<b>x</b>").repeated(5000))},
        {"box: 30000 right-to-left overrides and Arabic",
         boxTip(w, QString::fromUtf8("\u202E\u0627").repeated(15000))},
        {"link: target of 30000 combining acutes", linkTip(repeatedEscape("\\u769?", 30000))},
        {"link: target of 30000 letters", linkTip(QByteArray(30000, 'x'))},
    };
    double worst = 0;
    for (const Case& c : cases) {
        const double ms = showOnceMs(c.tip, periBox(w));
        worst = std::max(worst, ms);
        std::printf("%-48s %7.2f ms = %8.1f image copies (%lld characters in the tip)\n", c.name,
                    ms, ms / copyMs, static_cast<long long>(c.tip.size()));
    }
    std::printf("slowest: %.2f ms (target under 50 ms)\n", worst);
    const QString whole = QStringLiteral("Expected a number from 0 to 1000000000 km; \u201c1") +
                          QString(10000, QChar(0x0F73)) + QStringLiteral("\u201d is not a number.");
    std::printf("%-48s %7.2f ms (the whole text, as once quoted)\n", "for scale: 10000 marks uncut",
                showOnceMs(whole, periBox(w)));
    std::printf("one 800 x 600 image copy: %.4f ms\n", copyMs);
    return 0;
}
