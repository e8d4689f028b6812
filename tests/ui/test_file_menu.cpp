// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/controls.h"
#include "support/window.h"
#include "ui/main_window.h"
#include "ui/picture_box.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace support;

// File > Save View As writes a PNG of the view chosen, Copy View puts it on the clipboard,
// Quit closes the window.
class FileMenuTest : public QObject {
    Q_OBJECT
private slots:
    void saveViewWritesThePng_data() {
        QTest::addColumn<int>("view");
        QTest::newRow("orbit view") << int(MainWindow::SavedView::Orbits);
        QTest::newRow("tutorial diagram") << int(MainWindow::SavedView::Diagram);
    }
    void saveViewWritesThePng() {
        QFETCH(int, view);
        const auto which = static_cast<MainWindow::SavedView>(view);
        auto w = startedWindow();
        w->tmrSat_Timer();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString name = dir.filePath(QStringLiteral("view.png"));
        QString error;
        QVERIFY2(w->saveViewAs(name, which, &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QImage saved;
        QVERIFY(saved.load(name, "PNG"));
        const QImage shown = w->viewImage(which);
        const QSize logical =
            which == MainWindow::SavedView::Orbits ? QSize(800, 600) : QSize(400, 300);
        QCOMPARE(shown.size(), logical * w->devicePixelRatio());
        QCOMPARE(saved.convertToFormat(QImage::Format_RGB32),
                 shown.convertToFormat(QImage::Format_RGB32));
        // The orbit view as shown: the banner over the drawing is part of it.
        if (which == MainWindow::SavedView::Orbits)
            QVERIFY(shown.copy(0, 0, 50, 10) !=
                    control<PictureBox>(w, "picOrbits")->image().copy(0, 0, 50, 10));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"view.png"});
    }

    // A place that cannot be written: false with the reason, and no file.
    void saveViewFailsSoundly() {
        auto w = startedWindow();
        QTemporaryDir dir;
        const QString name = dir.filePath(QStringLiteral("no such folder/view.png"));
        QString error;
        QVERIFY(!w->saveViewAs(name, MainWindow::SavedView::Orbits, &error));
        QVERIFY(!error.isEmpty());
        QVERIFY(!QFile::exists(name));
    }

    // The format follows the name; any other name gets ".png", and the reason of a failure is
    // the window's lastFileError until the next success.
    void saveViewByName_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("saved");
        QTest::addColumn<QByteArray>("format");
        QTest::newRow("png") << "view.png"
                             << "view.png" << QByteArray("png");
        QTest::newRow("jpg") << "view.jpg"
                             << "view.jpg" << QByteArray("jpeg");
        QTest::newRow("jpeg, capitals") << "view.JPEG"
                                        << "view.JPEG" << QByteArray("jpeg");
        QTest::newRow("bmp") << "view.Bmp"
                             << "view.Bmp" << QByteArray("bmp");
        QTest::newRow("unknown extension") << "view.xyz"
                                           << "view.xyz.png" << QByteArray("png");
        QTest::newRow("no extension") << "view"
                                      << "view.png" << QByteArray("png");
        QTest::newRow("ends in a dot") << "dot."
                                       << "dot.png" << QByteArray("png");
        QTest::newRow("ends in dots") << "dot.."
                                      << "dot.png" << QByteArray("png");
    }
    void saveViewByName() {
        QFETCH(QString, typed);
        QFETCH(QString, saved);
        QFETCH(QByteArray, format);
        auto w = startedWindow();
        QTemporaryDir dir;
        QVERIFY(
            QMetaObject::invokeMethod(w.get(), "saveView", Q_ARG(QString, dir.filePath(typed))));
        QCOMPARE(w->property("lastFileError").toString(), QString());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{saved});
        QImageReader reader(dir.filePath(saved));
        QCOMPARE(reader.format(), format);
        QCOMPARE(reader.size(), QSize(800, 600)); // savedViewScale 1, whatever the window's
    }

    // Save View at 1, 2 and 4 times: 800 × 600 times the scale, drawn at that size. Scaling the
    // 1× picture up smoothly would blend colours along every edge; drawn afresh, the classic view
    // holds (below the banner's text) only colours the 1× picture has, and each 1× pixel is a
    // block of the larger picture.
    void saveViewAtTwiceAndFourTimes() {
        auto w = startedWindow();
        QTemporaryDir dir;
        QCOMPARE(w->property("savedViewScale").toInt(), 1);
        w->setProperty("savedViewScale", 3); // not offered
        QCOMPARE(w->savedViewScale(), 1);
        auto colours = [](const QImage& img, int scale) {
            QSet<QRgb> set;
            for (int y = 40 * scale; y < img.height(); ++y)
                for (int x = 0; x < img.width(); ++x)
                    set.insert(img.pixel(x, y));
            return set;
        };
        QImage one;
        QSet<QRgb> palette;
        for (int scale : {1, 2, 4}) {
            w->setSavedViewScale(scale);
            const QString name = dir.filePath(QStringLiteral("orbit%1.png").arg(scale));
            QVERIFY2(w->saveView(name), qPrintable(w->lastFileError()));
            const QImage img = QImage(name).convertToFormat(QImage::Format_RGB32);
            QCOMPARE(img.size(), QSize(800, 600) * scale);
            if (scale == 1) {
                one = img;
                palette = colours(img, 1);
                continue;
            }
            // Against the 1× picture scaled up smoothly: that blends along every edge.
            const QImage blurred =
                one.scaled(img.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
            auto newPixels = [&](const QImage& image) {
                qsizetype n = 0;
                for (int y = 40 * scale; y < image.height(); ++y)
                    for (int x = 0; x < image.width(); ++x)
                        n += !palette.contains(image.pixel(x, y));
                return n;
            };
            const qsizetype drawnNew = newPixels(img), blurredNew = newPixels(blurred);
            QVERIFY2(drawnNew * 10 < blurredNew,
                     qPrintable(QStringLiteral("%1 pixels of new colours drawn, %2 scaled up")
                                    .arg(drawnNew)
                                    .arg(blurredNew)));
            for (const QPoint p : {QPoint(100, 100), QPoint(400, 200), QPoint(430, 330)})
                QCOMPARE(img.pixel(p * scale + QPoint(scale / 2, scale / 2)), one.pixel(p));
        }
        // The view on screen is drawn again at its own density afterwards.
        QCOMPARE(w->orbitsSurface().devicePixelRatio(), qreal(1));
    }

    void saveViewReportsThroughLastFileError() {
        auto w = startedWindow();
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("orbit.png"));
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
        QVERIFY(!w->saveView(fifo));
        QCOMPARE(w->property("lastFileError").toString(),
                 QStringLiteral("orbit.png is not a plain file: nothing was saved."));
        QVERIFY(QFileInfo(fifo).exists() && !QFileInfo(fifo).isFile());
        QVERIFY(w->saveView(dir.filePath(QStringLiteral("other.png"))));
        QCOMPARE(w->lastFileError(), QString());
    }

    void copyViewAndQuit() {
        auto w = startedWindow();
        w->show();
        control<QAction>(w, "mnCopyView")->trigger();
        QCOMPARE(QApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32),
                 w->viewImage(MainWindow::SavedView::Orbits).convertToFormat(QImage::Format_RGB32));
        w->mnUserGuide_Click();
        QVERIFY(w->openWindow("frmUserGuide"));
        control<QAction>(w, "mnQuit")->trigger();
        QVERIFY(!w->isVisible());
        QTRY_VERIFY(!w->openWindow("frmUserGuide") || !w->openWindow("frmUserGuide")->isVisible());
        QCOMPARE(control<QAction>(w, "mnQuit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
        // Set by the program, not left to the platform (whose SaveAs is empty on plain X).
        QCOMPARE(control<QAction>(w, "mnSaveViewAs")->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_S));
    }
};

QTEST_MAIN(FileMenuTest)
#include "test_file_menu.moc"
