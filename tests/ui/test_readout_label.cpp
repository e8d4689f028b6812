// A readout label draws what a plain label on the group's white draws, before and after its
// text changes, and keeps the picture of an unchanged text.

#include "ui/readout_label.h"

#include <QApplication>
#include <QTest>

class ReadoutLabelTest : public QObject {
    Q_OBJECT
private slots:
    void drawsLikeAPlainLabel() {
        QWidget frame;
        frame.resize(400, 60);
        QLabel plain(QStringLiteral("Velocity = 7.6 km/sec"), &frame);
        ReadoutLabel readout(QStringLiteral("Velocity = 7.6 km/sec"), &frame);
        QPalette p = plain.palette();
        p.setColor(QPalette::Window, Qt::white);
        p.setColor(QPalette::WindowText, QColor(0, 0, 192));
        plain.setPalette(p);
        plain.setAutoFillBackground(true);
        readout.setPalette(p);
        for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&readout)}) {
            l->setGeometry(0, 0, 168, 14);
            l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            l->setFont(QFont(QStringLiteral("Calibri"), 9));
        }
        QVERIFY(readout.testAttribute(Qt::WA_OpaquePaintEvent));
        QCOMPARE(readout.grab().toImage(), plain.grab().toImage());
        for (QLabel* l : {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&readout)})
            l->setText(QStringLiteral("Velocity = 10.2 km/sec"));
        QCOMPARE(readout.grab().toImage(), plain.grab().toImage());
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
        for (const QFont& f :
             {QFont(QStringLiteral("Calibri"), 9), QFont(QStringLiteral("Calibri"), 9, QFont::Bold),
              QFont(QStringLiteral("Calibri"), 13)})
            for (Qt::Alignment a : {Qt::AlignLeft | Qt::AlignTop, Qt::AlignRight | Qt::AlignTop})
                for (const QString& t : texts) {
                    for (QLabel* l :
                         {static_cast<QLabel*>(&plain), static_cast<QLabel*>(&readout)}) {
                        l->setFont(f);
                        l->setAlignment(a);
                        l->setText(t);
                    }
                    QVERIFY2(readout.grab().toImage() == plain.grab().toImage(), qPrintable(t));
                }
        p.setColor(QPalette::WindowText, Qt::blue); // a new colour is drawn, not the cache
        plain.setPalette(p);
        readout.setPalette(p);
        QCOMPARE(readout.grab().toImage(), plain.grab().toImage());
    }
};

QTEST_MAIN(ReadoutLabelTest)
#include "test_readout_label.moc"
