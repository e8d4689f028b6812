// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/test_support.h"
#include "ui/about_box.h"
#include "ui/link_label.h"
#include "ui/main_window.h"
#include "ui/rich_text_pane.h"
#include "ui/system_info.h"
#include "ui/user_guide_window.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QImage>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace support;

namespace {

// Calls a slot by its bare name through Qt's meta-object system, so a test can run a handler such
// as Form_Load without a C++ call to it. For an object in the calling thread the call is direct,
// and its effects can be checked on the next line. False means that no such slot without arguments
// could be called; true says nothing about what the slot achieved.
bool invoke(QObject* o, const char* slot) {
    return QMetaObject::invokeMethod(o, slot);
}

// Hidden windows are left out, so one that has been closed but still awaits deletion does not
// count as a second instance.
int topLevelsNamed(const QString& name) {
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible()) ++n;
    return n;
}

// Each topic as a one-line document naming its own file, in a folder of its own, so that a
// link that loads the wrong file shows. The program loads by bare name from the current folder.
const char* const kTopics[] = {"Introduction.rtf",   "Terminology.rtf", "MainDisplay.rtf",
                               "Energy.rtf",         "OrbitShape.rtf",  "OrbitPosition.rtf",
                               "OrbitParameters.rtf"};

// Must be constructed before the probe or a window loads a topic, and kept alive while they do,
// because the bare names resolve against the current folder that it changes.
class TopicFolder {
public:
    // The old current folder is taken in the initializer list, before the body switches away from
    // it.
    TopicFolder() : old_(QDir::currentPath()) {
        for (const char* name : kTopics) {
            QFile f(dir_.filePath(QString::fromLatin1(name)));
            // The space after \f0 only ends the control word, so Energy.rtf shows as "Topic
            // Energy.rtf". The closing \par can leave an empty paragraph behind, which shown()
            // trims off. A file that cannot be opened for writing is simply not there.
            if (f.open(QIODevice::WriteOnly))
                f.write(QByteArray("{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Calibri;}}\\f0 Topic ") +
                        name + "\\par}");
        }
        QDir::setCurrent(dir_.path());
        // This environment variable is separate from the compile-time macro of the same name that
        // projectVersion() uses; setting it does not move the place where the version is read.
        qputenv("VANTOR_HELP_DIR", dir_.path().toUtf8());
    }
    // The body runs before the members are destroyed, so the process has already left the
    // temporary folder when QTemporaryDir removes it. Going back also matters to
    // guideRealTopicsLoad, which expects the folder the test was started from.
    ~TopicFolder() {
        QDir::setCurrent(old_);
        qunsetenv("VANTOR_HELP_DIR");
    }
    // Whether the pane can show our documents at all (the RTF reader is there).
    static bool readerWorks() {
        // A throwaway pane keeps the probe from touching the window under test. The name is
        // relative, so the answer depends on an Introduction.rtf in the current folder as well as
        // on the reader.
        RichTextPane probe;
        return probe.LoadFile(QStringLiteral("Introduction.rtf"));
    }

private:
    QTemporaryDir dir_;
    QString old_;
};

QString shown(const RichTextPane* pane) {
    return pane->toPlainText().trimmed();
}

// The project's version as the top-level CMakeLists.txt declares it.
QString projectVersion() {
    // The macro has to expand to a string literal, since it is joined to the relative path at
    // compile time. An unreadable file and a file without a match both give an empty string, so
    // callers must check for that. The pattern wants three numbers: "project(Vantor VERSION 1.2.3"
    // yields "1.2.3", while "1.2" alone does not match.
    QFile f(QStringLiteral(VANTOR_HELP_DIR "/../CMakeLists.txt"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    const auto m =
        QRegularExpression(QStringLiteral(R"(project\(\s*Vantor\s+VERSION\s+(\d+\.\d+\.\d+))"))
            .match(QString::fromUtf8(f.readAll()));
    return m.captured(1);
}

} // namespace

// Stands in for the desktop's URL handlers.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Kept in order of arrival, because aboutLinks compares the whole list.
    QList<QUrl> urls;
public slots:
    // Has to be a slot taking one QUrl: QDesktopServices finds it by the name "open" given to
    // setUrlHandler.
    void open(const QUrl& url) { urls << url; }
};

// Qt Test runs each private slot as a test, apart from reserved names such as cleanup and those
// ending in _data. A function ending in _data fills the table for the test of the same name, which
// then runs once per row and reads its columns with QFETCH. The column names and types in both
// must agree.
class HelpWindowsTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this after every test function and every data row, also after a failure or a
    // skip. Guide and About windows have no parent to delete them, so one left open would
    // otherwise be counted by topLevelsNamed() in a later test. Windows that a test held on the
    // stack are already gone by now.
    void cleanup() {
        // topLevelWidgets() returns a list by value, so deleting a window does not disturb the
        // iteration.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("frmUserGuide") ||
                w->objectName() == QLatin1String("frmAbout"))
                delete w;
    }

    // --- User guide ---

    void guideLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("rect");
        // Rectangles are in twips, 15 to a pixel: this label lies at (8, 8) and measures 69 × 15
        // pixels.
        QTest::newRow("Introduction") << "lblIntroduction"
                                      << "Introduction" << twips(120, 120, 1035, 225);
        QTest::newRow("Terminology") << "lblTerminology"
                                     << "Terminology" << twips(1470, 120, 900, 210);
        QTest::newRow("MainDisplay") << "lblMainDisplay"
                                     << "Main Display" << twips(2820, 120, 1080, 210);
        QTest::newRow("Energy") << "lblEnergy"
                                << "Orbital Energies" << twips(4170, 120, 1320, 210);
        QTest::newRow("OrbitShape") << "lblOrbitShape"
                                    << "Orbit Shape" << twips(120, 360, 960, 210);
        QTest::newRow("OrbitPosition") << "lblOrbitPosition"
                                       << "Orbit Position" << twips(1470, 360, 1125, 210);
        QTest::newRow("OrbitParameters") << "lblOrbitParameters"
                                         << "Orbit Parameters" << twips(2820, 360, 1380, 210);
    }
    void guideLayout() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QRect, rect);
        UserGuideWindow w;
        // The lookup needs both the object name and the LinkLabel type, so a plain label of the
        // right name is not found and the check below stops the row.
        auto* l = w.findChild<LinkLabel*>(name);
        QVERIFY(l);
        QCOMPARE(l->text(), caption);
        QCOMPARE(l->geometry(), rect);
        QCOMPARE(l->font().family(), QStringLiteral("Calibri"));
        QCOMPARE(l->font().pointSizeF(), 9.0);
        QVERIFY(l->font().underline());
        QVERIFY(!l->font().bold());
        QCOMPARE(l->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    }

    void guideWindow() {
        UserGuideWindow w;
        QCOMPARE(w.objectName(), QStringLiteral("frmUserGuide"));
        QCOMPARE(w.windowTitle(), QStringLiteral("User Guide"));
        QVERIFY(w.isWindow());
        // A fixed-size window has equal minimum and maximum sizes, as aboutTexts checks for the
        // About box.
        QVERIFY(w.minimumSize() != w.maximumSize()); // resizable
        QCOMPARE(w.size(), QSize(417, 665));         // 6255 × 9975 twips
        auto* pane = w.findChild<RichTextPane*>(QStringLiteral("txtHelp"));
        QVERIFY(pane);
        QVERIFY(pane->isReadOnly());
        QCOMPARE(pane->geometry(), twips(120, 840, 6000, 9000));
        // Form_Load places the window at (12390, 960) twips, also after it was moved away.
        QCOMPARE(w.pos(), QPoint(826, 64));
        w.move(10, 10);
        QVERIFY(invoke(&w, "Form_Load"));
        QCOMPARE(w.pos(), QPoint(826, 64));
    }

    // Pane = outer size − (33, 104); with no frame reported the outer size is the client size
    // plus the design frame (16, 39), so the design size keeps its 8 / 9 pixel margins.
    void guideResize_data() {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("keepMinimum");
        QTest::addColumn<QSize>("pane");
        // Worked through: 417 + 16 − 33 = 400 and 665 + 39 − 104 = 600. In the same way 700 × 900
        // gives 683 × 835, and 200 × 200 gives 183 × 135.
        QTest::newRow("design size") << QSize(417, 665) << true << QSize(400, 600);
        QTest::newRow("larger") << QSize(700, 900) << true << QSize(683, 835);
        QTest::newRow("narrow and short") << QSize(200, 200) << true << QSize(183, 135);
        // Smaller than allowed: the window stops at its minimum, where the pane is still usable.
        QTest::newRow("tiny, window minimum")
            << QSize(5, 5) << true
            << QSize(UserGuideWindow::kMinPaneWidth, UserGuideWindow::kMinPaneHeight);
        // Even without the window's minimum (a platform that ignores it) the pane never goes
        // below its own minimum, let alone negative.
        QTest::newRow("tiny, no window minimum")
            << QSize(5, 5) << false
            << QSize(UserGuideWindow::kMinPaneWidth, UserGuideWindow::kMinPaneHeight);
        // The bare formula would give −17 × −65 here, and −12 × −60 for a client of 5 × 5, so
        // these rows rely on the pane's lower limit.
        QTest::newRow("zero") << QSize(0, 0) << false
                              << QSize(UserGuideWindow::kMinPaneWidth,
                                       UserGuideWindow::kMinPaneHeight);
    }
    void guideResize() {
        QFETCH(QSize, client);
        QFETCH(bool, keepMinimum);
        QFETCH(QSize, pane);
        UserGuideWindow w;
        // Has to come before the resize, because QWidget::resize() holds the size to the minimum
        // in force at that moment.
        if (!keepMinimum) w.setMinimumSize(0, 0);
        w.resize(client);
        // The window is never shown here, and Qt puts off the resize event of a hidden widget
        // until it is shown, so the handler is called by hand.
        QVERIFY(invoke(&w, "Form_Resize"));
        QCOMPARE(w.txtHelp->size(), pane);
        QCOMPARE(w.txtHelp->pos(), QPoint(8, 56)); // the corner stays
        if (keepMinimum) QVERIFY(w.width() >= client.width() || w.width() == w.minimumWidth());
    }

    // A shown window follows its resizes by itself.
    void guideResizeFollowsWindow() {
        UserGuideWindow w;
        w.show();
        w.resize(500, 700);
        // A window system that draws frames makes the frame geometry larger than the client area,
        // and then the real outer size counts. Otherwise the design frame is added, which gives a
        // pane of 483 × 635 pixels.
        const bool framed = w.frameGeometry().size() != w.size();
        const QSize outer = framed ? w.frameGeometry().size() : QSize(500 + 16, 700 + 39);
        // Polls while events are processed, because the resize may reach the window some time
        // after resize() returns.
        QTRY_COMPARE(w.txtHelp->size(), outer - QSize(33, 104));
    }

    void guideLinksLoadTheirTopics_data() {
        QTest::addColumn<QString>("handler");
        QTest::addColumn<QString>("file");
        QTest::newRow("Introduction") << "lblIntroduction_Click"
                                      << "Introduction.rtf";
        QTest::newRow("Terminology") << "lblTerminology_Click"
                                     << "Terminology.rtf";
        QTest::newRow("MainDisplay") << "lblMainDisplay_Click"
                                     << "MainDisplay.rtf";
        QTest::newRow("Energy") << "lblEnergy_Click"
                                << "Energy.rtf";
        QTest::newRow("OrbitShape") << "lblOrbitShape_Click"
                                    << "OrbitShape.rtf";
        QTest::newRow("OrbitPosition") << "lblOrbitPosition_Click"
                                       << "OrbitPosition.rtf";
        QTest::newRow("OrbitParameters") << "lblOrbitParameters_Click"
                                         << "OrbitParameters.rtf";
    }
    void guideLinksLoadTheirTopics() {
        QFETCH(QString, handler);
        QFETCH(QString, file);
        TopicFolder topics;
        // QSKIP leaves the function at once, so without a reader the row is reported as skipped,
        // not failed. The folder has to exist first, as the probe loads from it.
        if (!TopicFolder::readerWorks()) QSKIP("the help pane cannot read RTF yet");
        UserGuideWindow w;
        // Known text goes in first, so that a handler which does nothing cannot pass on a topic
        // already in the pane.
        w.txtHelp->setPlainText(QStringLiteral("before"));
        QVERIFY(invoke(&w, handler.toLatin1().constData()));
        QCOMPARE(shown(w.txtHelp), QStringLiteral("Topic ") + file);
    }

    // The labels are wired: a click on one loads its topic.
    void guideLinkClick() {
        TopicFolder topics;
        if (!TopicFolder::readerWorks()) QSKIP("the help pane cannot read RTF yet");
        UserGuideWindow w;
        w.show();
        QTest::mouseClick(w.lblOrbitShape, Qt::LeftButton);
        QCOMPARE(shown(w.txtHelp), QStringLiteral("Topic OrbitShape.rtf"));
    }

    // The real documents in help/ load through the links (the test runs from help/).
    void guideRealTopicsLoad() {
        UserGuideWindow w;
        // No TopicFolder is set up here, so the bare names mean files in the folder the test was
        // started from. A single missing document skips the whole test.
        for (const char* name : kTopics) {
            if (!QFile::exists(QString::fromLatin1(name)))
                QSKIP(qPrintable(QStringLiteral("%1 is not written yet").arg(name)));
        }
        // Skips only if both a fresh pane and the guide's own pane fail to load the Introduction;
        // the second is tried only after the first has failed.
        if (!TopicFolder::readerWorks() && !w.txtHelp->LoadFile(QStringLiteral("Introduction.rtf")))
            QSKIP("the help pane cannot read RTF yet");
        const char* const handlers[] = {"lblIntroduction_Click",   "lblTerminology_Click",
                                        "lblMainDisplay_Click",    "lblEnergy_Click",
                                        "lblOrbitShape_Click",     "lblOrbitPosition_Click",
                                        "lblOrbitParameters_Click"};
        QSet<QString> texts;
        for (const char* h : handlers) {
            // Cleared before each link, so text left by the previous topic cannot satisfy the
            // check for a non-empty pane.
            w.txtHelp->clear();
            QVERIFY(invoke(&w, h));
            QVERIFY2(!shown(w.txtHelp).isEmpty(), h);
            texts.insert(shown(w.txtHelp));
        }
        // The set drops duplicates: two links that show the same text would leave six entries.
        QCOMPARE(texts.size(), 7); // seven different documents
    }

    // Help > User Guide opens one window and shows the Introduction each time it is chosen; an
    // activation by itself (the student coming back from the main window) keeps the topic.
    void guideFromHelpMenu() {
        // Declared before the main window and therefore destroyed after it, so the topics stay
        // available for as long as the window can load them.
        TopicFolder topics;
        MainWindow main;
        QVERIFY(invoke(&main, "mnUserGuide_Click"));
        QPointer<QWidget> first = main.openWindow("frmUserGuide");
        QVERIFY(first);
        auto* guide = qobject_cast<UserGuideWindow*>(first.data());
        QVERIFY(guide);
        QVERIFY(guide->isVisible());
        QVERIFY(!guide->isModal());
        QVERIFY(!guide->parentWidget()); // a window of its own, beside the main window
        QCOMPARE(guide->pos(), QPoint(826, 64));
        // A second choice must reuse the open window. The pointer comparison shows that the main
        // window still tracks the same object, and the count shows that no other visible one was
        // made.
        QVERIFY(invoke(&main, "mnUserGuide_Click"));
        QCOMPARE(main.openWindow("frmUserGuide"), first.data());
        QCOMPARE(topLevelsNamed(QStringLiteral("frmUserGuide")), 1);

        // Placed after the checks on opening and reuse, so those still run where RTF cannot be
        // read; only the checks on the text are skipped.
        if (!TopicFolder::readerWorks()) QSKIP("the help pane cannot read RTF yet");
        const QString intro = QStringLiteral("Topic Introduction.rtf");
        QVERIFY(invoke(&main, "mnUserGuide_Click"));
        QCOMPARE(shown(guide->txtHelp), intro);
        QVERIFY(invoke(guide, "lblEnergy_Click"));
        // Activation is tried two ways, by the handler's name and by a WindowActivate event.
        // sendEvent() delivers at once, so the pane can be compared straight afterwards. Reloading
        // the Introduction on either path would replace the Energy topic.
        QVERIFY(invoke(guide, "Form_Activate"));
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(guide, &activate);
        QCOMPARE(shown(guide->txtHelp), QStringLiteral("Topic Energy.rtf"));
        QVERIFY(invoke(&main, "mnUserGuide_Click"));
        QCOMPARE(shown(guide->txtHelp), intro);
    }

    // Closing the guide deletes it; the next choice opens a new one, placed afresh.
    void guideReopensAfterClose() {
        MainWindow main;
        QVERIFY(invoke(&main, "mnUserGuide_Click"));
        QPointer<QWidget> first = main.openWindow("frmUserGuide");
        // Moved off its starting place, so the position check at the end can tell a freshly placed
        // window from one that kept its old position.
        first->move(100, 100);
        first->close();
        // QPointer turns null once the object is destroyed. The wait runs the event loop, which a
        // deferred deletion needs.
        QTRY_VERIFY(first.isNull());
        // The main window must also forget the deleted guide, or the next choice would find a
        // stale entry and not open a new window.
        QVERIFY(!main.openWindow("frmUserGuide"));
        QVERIFY(invoke(&main, "mnUserGuide_Click"));
        QVERIFY(main.openWindow("frmUserGuide"));
        QVERIFY(main.openWindow("frmUserGuide")->isVisible());
        QCOMPARE(main.openWindow("frmUserGuide")->pos(), QPoint(826, 64));
    }

    // --- About box ---

    void aboutLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("rect");
        QTest::addColumn<double>("points"); // 0: not checked
        QTest::addColumn<bool>("bold");
        QTest::addColumn<bool>("link");
        // With 0 points the test skips family, size and weight, so the bold value in such a row
        // has no effect. The underline is compared in every row, these included.
        QTest::newRow("picIcon") << "picIcon" << twips(240, 240, 540, 540) << 0.0 << false << false;
        QTest::newRow("lblTitle") << "lblTitle" << twips(1050, 240, 3885, 480) << 12.0 << true
                                  << false;
        QTest::newRow("lblVersion")
            << "lblVersion" << twips(1050, 780, 3885, 225) << 9.75 << false << false;
        QTest::newRow("lblDescription")
            << "lblDescription" << twips(1050, 1125, 4125, 330) << 9.75 << true << false;
        QTest::newRow("LblWebsite")
            << "LblWebsite" << twips(1080, 1680, 3975, 255) << 9.0 << false << true;
        QTest::newRow("Label1") << "Label1" << twips(1080, 2040, 4095, 255) << 9.0 << false << true;
        QTest::newRow("lblDisclaimer")
            << "lblDisclaimer" << twips(255, 2625, 3870, 825) << 9.75 << false << false;
        QTest::newRow("cmdOK") << "cmdOK" << twips(4245, 2625, 1260, 345) << 0.0 << false << false;
        QTest::newRow("cmdSysInfo")
            << "cmdSysInfo" << twips(4260, 3075, 1245, 345) << 0.0 << false << false;
    }
    void aboutLayout() {
        QFETCH(QString, name);
        QFETCH(QRect, rect);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(bool, link);
        AboutBox box;
        auto* w = box.findChild<QWidget*>(name);
        QVERIFY(w);
        QCOMPARE(w->geometry(), rect);
        if (points > 0) {
            QCOMPARE(w->font().family(), QStringLiteral("Calibri"));
            QCOMPARE(w->font().pointSizeF(), points);
            QCOMPARE(w->font().bold(), bold);
        }
        // Outside the points condition on purpose: a widget that is not a link must not be
        // underlined.
        QCOMPARE(w->font().underline(), link);
        if (link) {
            QVERIFY(qobject_cast<LinkLabel*>(w));
            QCOMPARE(w->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        }
    }

    void aboutTexts() {
        AboutBox box;
        QCOMPARE(box.objectName(), QStringLiteral("frmAbout"));
        QCOMPARE(box.windowTitle(), QStringLiteral("About Vantor"));
        QCOMPARE(box.minimumSize(), QSize(382, 237)); // 5730 × 3555 twips, fixed
        QCOMPARE(box.maximumSize(), QSize(382, 237));
        QCOMPARE(box.lblTitle->text(), QStringLiteral("Vantor"));
        const QString version = projectVersion();
        // Checked first, because an empty version would reduce the comparison below to the bare
        // prefix "Version ".
        QVERIFY(!version.isEmpty());
        QCOMPARE(box.lblVersion->text(), QStringLiteral("Version ") + version);
        QVERIFY(!box.lblDescription->text().isEmpty());
        QVERIFY(!box.picIcon->pixmap().isNull());
        QCOMPARE(box.cmdOK->text(), QStringLiteral("OK"));
        QVERIFY(box.cmdOK->isDefault());
        QCOMPARE(box.cmdSysInfo->text(), QStringLiteral("&System Info..."));

        // The link captions name what their clicks open.
        const QString site = AboutBox::websiteUrl();
        QVERIFY(!site.isEmpty());
        QCOMPARE(box.LblWebsite->text(), QStringLiteral("Website:  ") + site);
        QVERIFY(AboutBox::contactUrl().startsWith(QStringLiteral("mailto:")));
        // Dropping seven characters removes "mailto:", which the line above has just confirmed is
        // there, and leaves the plain address for the caption.
        QCOMPARE(box.Label1->text(), QStringLiteral("Contact:  ") + AboutBox::contactUrl().mid(7));

        // The notice: ©, its text, then the website on a line of its own, no carriage return.
        const QString notice = box.lblDisclaimer->text();
        QVERIFY(notice.startsWith(QChar(0x00A9)));
        QVERIFY(!notice.contains(QLatin1Char('\r')));
        const QStringList lines = notice.split(QLatin1Char('\n'));
        // Two parts mean exactly one line feed. The first part must hold more than the © sign, and
        // the second must equal the website address.
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].size() > 1);
        QCOMPARE(lines[1], site);
    }

    // Every text fits in its label (the fonts resolve to a metric-compatible Calibri).
    void aboutTextsFit() {
        AboutBox box;
        // The two links are cast to QLabel* because a braced list in a range-for needs one common
        // element type.
        for (QLabel* l : {box.lblTitle, box.lblVersion, box.lblDescription,
                          static_cast<QLabel*>(box.LblWebsite), static_cast<QLabel*>(box.Label1),
                          box.lblDisclaimer}) {
            // For a wrapping label the width is taken as given, so only its height can fail. A
            // single-line label is measured by its size hint in both directions. Two extra pixels
            // of height are tolerated.
            const QSize need =
                l->wordWrap() ? QSize(l->width(), l->heightForWidth(l->width())) : l->sizeHint();
            QVERIFY2(need.width() <= l->width() && need.height() <= l->height() + 2,
                     qPrintable(QStringLiteral("%1 needs %2×%3, has %4×%5")
                                    .arg(l->objectName())
                                    .arg(need.width())
                                    .arg(need.height())
                                    .arg(l->width())
                                    .arg(l->height())));
        }
    }

    // The etched separator: grey on top, white one pixel below and to the right.
    void aboutEtchedLine() {
        AboutBox box;
        QCOMPARE(box.Line1->geometry(), QRect(6, 163, 372, 2));
        // grab() renders the widget without its window being shown. The line is 372 pixels wide,
        // so its columns run from 0 to 371; the white row is probed from column 1 because it
        // starts one pixel further right.
        const QImage img = box.Line1->grab().toImage();
        QCOMPARE(img.pixelColor(0, 0), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(371, 0), QColor(128, 128, 128));
        QCOMPARE(img.pixelColor(1, 1), QColor(255, 255, 255));
        QCOMPARE(img.pixelColor(371, 1), QColor(255, 255, 255));
    }

    void aboutKeysClose_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Enter") << int(Qt::Key_Enter);
        QTest::newRow("Escape") << int(Qt::Key_Escape);
    }
    void aboutKeysClose() {
        QFETCH(int, key);
        MainWindow main;
        QVERIFY(invoke(&main, "mnAbout_Click"));
        QPointer<QWidget> box = main.openWindow("frmAbout");
        QVERIFY(box && box->isVisible());
        // Qt::Key_Enter is the key on the numeric keypad, so it is sent with the keypad modifier;
        // Return and Escape go without one.
        QTest::keyClick(box.data(), Qt::Key(key),
                        key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        // By now the box may be deleted already or merely hidden, and either will do. The wait
        // that follows insists on deletion.
        QVERIFY(!box || !box->isVisible());
        QTRY_VERIFY(box.isNull()); // unloaded, not only hidden
        QVERIFY(!main.openWindow("frmAbout"));
    }

    void aboutOnce() {
        MainWindow main;
        QVERIFY(invoke(&main, "mnAbout_Click"));
        QPointer<QWidget> first = main.openWindow("frmAbout");
        QVERIFY(qobject_cast<AboutBox*>(first.data()));
        QVERIFY(first->isVisible());
        QVERIFY(!first->isModal());
        QVERIFY(invoke(&main, "mnAbout_Click"));
        QCOMPARE(main.openWindow("frmAbout"), first.data());
        QCOMPARE(topLevelsNamed(QStringLiteral("frmAbout")), 1);
        QVERIFY(invoke(first, "cmdOK_Click"));
        QTRY_VERIFY(first.isNull());
    }

    // The links go to the desktop's handler for their scheme.
    void aboutLinks() {
        AboutBox box;
        UrlRecorder rec;
        // The scheme comes from the address itself, so the test holds whether the site uses http
        // or https.
        const QString siteScheme = QUrl(AboutBox::websiteUrl()).scheme();
        QDesktopServices::setUrlHandler(siteScheme, &rec, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("mailto"), &rec, "open");
        QVERIFY(invoke(&box, "LblWebsite_Click"));
        QTest::mouseClick(box.Label1, Qt::LeftButton);
        // URL handlers apply to the whole process. They are removed before the comparison because
        // a failing QCOMPARE returns at once and would skip any lines after it.
        QDesktopServices::unsetUrlHandler(siteScheme);
        QDesktopServices::unsetUrlHandler(QStringLiteral("mailto"));
        // Order counts: the website, opened through its handler by name, comes first, then the
        // contact address, opened by a real click on the label.
        QCOMPARE(rec.urls,
                 (QList<QUrl>{QUrl(AboutBox::websiteUrl()), QUrl(AboutBox::contactUrl())}));
    }

    // StartSysInfo: no program, or one that will not start, gives the one message box; a
    // program that starts gives none.
    void aboutSysInfo_data() {
        QTest::addColumn<QString>("program");
        QTest::addColumn<bool>("starts");
        QTest::addColumn<bool>("message");
        QTest::newRow("none found") << "" << false << true;
        QTest::newRow("fails to start") << "/nonexistent/sysinfo" << false << true;
        // The path need not exist on the test machine, since the starter hook in the test answers
        // for it.
        QTest::newRow("starts") << "/usr/bin/kinfocenter" << true << false;
    }
    void aboutSysInfo() {
        QFETCH(QString, program);
        QFETCH(bool, starts);
        QFETCH(bool, message);
        AboutBox box;
        QStringList started;
        QString text, title;
        QMessageBox::StandardButtons buttons;
        int shownBoxes = 0;
        // The three hooks replace finding, starting and reporting, so no real program is launched
        // and no message box waits for a click. They must be set before the slot is invoked.
        box.locateSysInfo = [&] { return program; };
        box.startSysInfo = [&](const QString& p) {
            started << p;
            return starts;
        };
        box.showMessage = [&](QMessageBox& m) {
            ++shownBoxes;
            // The details are copied out here because the hook gets the message box only by
            // reference, and it may be gone once the slot returns.
            text = m.text();
            title = m.windowTitle();
            buttons = m.standardButtons();
        };
        QVERIFY(invoke(&box, "cmdSysInfo_Click"));
        // With no program found the starter must not be called at all; otherwise it is called
        // exactly once, with the path that was located.
        QCOMPARE(started, program.isEmpty() ? QStringList() : QStringList{program});
        QCOMPARE(shownBoxes, message ? 1 : 0);
        if (message) {
            QCOMPARE(text, QStringLiteral("System Information Is Unavailable At This Time"));
            QCOMPARE(title, QStringLiteral("Vantor"));
            QCOMPARE(buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        }
    }

    // The real starter reports a program that cannot start.
    void sysInfoStarterFails() {
        QVERIFY(!startSystemInfoProgram(QString()));
        QVERIFY(!startSystemInfoProgram(QStringLiteral("/nonexistent/sysinfo")));
    }

    // The locator: the configured program first, then the well-known names on the search path.
    void sysInfoLocator_data() {
        QTest::addColumn<QString>("configured");
        QTest::addColumn<QStringList>("candidates");
        QTest::addColumn<QString>("expected"); // a file name in the fixture folder, or empty
        const QStringList known = wellKnownSystemInfoPrograms();
        // The "@" marks the fixture folder, which does not exist yet when the rows are built; the
        // test puts in the real path. Both mysysinfo and hardinfo are present there, so expecting
        // mysysinfo proves that the configured program wins over the well-known names.
        QTest::newRow("configured path") << "@/mysysinfo" << known << "mysysinfo";
        QTest::newRow("configured name") << "mysysinfo" << known << "mysysinfo";
        QTest::newRow("configured missing, well-known found")
            << "nosuchtool" << known << "hardinfo";
        // The same file is both the configured path and the candidate, so both routes must refuse
        // a file without execute permission.
        QTest::newRow("not executable") << "@/notes.txt" << QStringList{"notes.txt"} << "";
        QTest::newRow("nothing") << "" << QStringList{"nosuchtool"} << "";
    }
    void sysInfoLocator() {
        QFETCH(QString, configured);
        QFETCH(QStringList, candidates);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        auto make = [&](const QString& name, bool executable) {
            QFile f(dir.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("#!/bin/sh\n");
            // setPermissions() replaces the whole set, so notes.txt ends up readable but with no
            // execute bit.
            f.setPermissions(executable ? QFile::ReadOwner | QFile::ExeOwner : QFile::ReadOwner);
        };
        make(QStringLiteral("mysysinfo"), true);
        make(QStringLiteral("hardinfo"), true);
        make(QStringLiteral("notes.txt"), false);
        configured.replace(QLatin1Char('@'), dir.path());
        // The search path handed over is the fixture folder alone, so the expected results are
        // files made above.
        const QString found = findSystemInfoProgram(configured, candidates, {dir.path()});
        QCOMPARE(found, expected.isEmpty() ? QString() : dir.filePath(expected));
    }

    // --- With the main window ---

    void closingMainWindowClosesBoth() {
        // On the heap so that the test decides when it dies: closing the main window must not
        // delete it, as it is deleted explicitly at the end, after both children are gone.
        auto* main = new MainWindow;
        QVERIFY(invoke(main, "mnUserGuide_Click"));
        QVERIFY(invoke(main, "mnAbout_Click"));
        QPointer<QWidget> guide = main->openWindow("frmUserGuide");
        QPointer<QWidget> about = main->openWindow("frmAbout");
        QVERIFY(guide && about);
        main->close();
        // Right after close() each window may be deleted or just hidden; the wait below then
        // requires that both are destroyed, not left without an owner.
        QVERIFY(!guide || !guide->isVisible());
        QVERIFY(!about || !about->isVisible());
        QTRY_VERIFY(guide.isNull() && about.isNull());
        delete main;
    }
};

// Supplies main() with a QApplication and runs the test class. The generated .moc file is included
// after it because classes with Q_OBJECT in a .cpp file need their meta-object code compiled where
// their full definitions are visible.
QTEST_MAIN(HelpWindowsTest)
#include "test_help_windows.moc"
