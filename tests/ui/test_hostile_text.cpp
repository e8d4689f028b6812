// SPDX-License-Identifier: GPL-3.0-or-later
#include "rtf/rtf_limits.h"
#include "support/controls.h"
#include "support/hostile_rtf.h"
#include "support/window.h"
#include "ui/about_box.h"
#include "ui/document_lookup.h"
#include "ui/help_links.h"
#include "ui/rich_text_pane.h"
#include "ui/user_guide_window.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QToolTip>

// Feeds markup, awkward link targets and over-long or costly RTF to the labels, tool tips and help
// pane, and checks that each is shown as typed, refused or cut short. A slot with a `_data` twin
// runs once for each row that the twin adds. The document tests write their RTF into a temporary
// folder, load it through a RichTextPane and judge the text or the layout that results. The action
// enum is declared as a metatype here so that it can be a column in the link table.
Q_DECLARE_METATYPE(HelpLink::Action)

namespace {

// A QVERIFY in here would return from this helper alone and let the test go on without its file,
// so a failed or short write ends the whole run. The file is closed as `file` goes out of scope,
// so a caller can load it straight away.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

// The target goes in unescaped, so a quote, brace or backslash in it would change the RTF around
// it. The link shows as "go", the text clickedSiblingLinkLoads looks for.
QByteArray LinkTo(const QByteArray& target) {
    return "{\\field{\\*\\fldinst HYPERLINK \"" + target + "\"}{\\fldrslt go}}";
}

// Labels showing text that would render it as markup (the satellite's marker shows none).
QStringList RichLabels(const QWidget& root) {
    QStringList names;
    // QLabel's default, AutoText, is caught too, because it turns to rich text when the string
    // looks like markup. A label passes by being set to PlainText or by being empty.
    for (const QLabel* label : root.findChildren<QLabel*>())
        if (label->textFormat() != Qt::PlainText && !label->text().isEmpty())
            names.append(label->objectName());
    return names;
}

// A help folder with a document inside it, one beside the folder and one in a subfolder, all
// of which the shown document links to.
class HelpFolder {
public:
    // mkpath makes `help` and `help/sub` in one call, which must come first since WriteFile
    // creates no folders. Start.rtf itself links to Sibling.rtf; the other targets are handed to
    // followLink by the test.
    HelpFolder() {
        QDir root(dir_.path());
        root.mkpath(QStringLiteral("help/sub"));
        WriteFile(Path(QStringLiteral("Secret.rtf")), "{\\rtf1 Secret outside.}");
        WriteFile(Path(QStringLiteral("help/sub/Deeper.rtf")), "{\\rtf1 Deeper down.}");
        WriteFile(Path(QStringLiteral("help/Sibling.rtf")), "{\\rtf1 Sibling inside.}");
        WriteFile(Path(QStringLiteral("help/Start.rtf")),
                  "{\\rtf1 Start " + LinkTo("Sibling.rtf") + "}");
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    // Deletes the folder and its files when the HelpFolder goes, so the object has to live as long
    // as a pane may still load from it.
    QTemporaryDir dir_;
};

} // namespace

class HostileTextTest : public QObject {
    Q_OBJECT

private slots:
    void everyLabelIsPlainText() {
        // A QVERIFY2 that fails in the lambda returns from the lambda, so the windows after it are
        // still checked and reported.
        const auto verifyPlain = [](const QWidget& root) {
            const QStringList rich = RichLabels(root);
            QVERIFY2(rich.isEmpty(), qPrintable(rich.join(QStringLiteral(", "))));
        };
        auto w = support::startedWindow();
        verifyPlain(*w);
        AboutBox about;
        verifyPlain(about);
        UserGuideWindow guide;
        verifyPlain(guide);
    }

    void typedMarkupIsShownAsTyped() {
        // Whatever a box's text reaches (a readout, the box's tool tip when the text is not a
        // number) shows it as the characters typed.
        auto w = support::startedWindow();
        // The image source is a file that never ends: rendering it would hang the test. That is
        // why the checks below look at the raw string before anything is rendered.
        const QString typed = QStringLiteral("<img src=/dev/zero><b>9</b>");
        for (QLineEdit* box : w->findChildren<QLineEdit*>()) {
            box->setText(typed);
            // setText does not emit returnPressed, so the signal is invoked by name to run the
            // box's handlers without focus or a key event.
            QMetaObject::invokeMethod(box, "returnPressed");
            for (QPushButton* calculate : {control<QPushButton>(w, "btnApsisCalculate"),
                                           control<QPushButton>(w, "btnECalculate"),
                                           control<QPushButton>(w, "btnAxisCalculate")})
                calculate->click();
            const QString tip = box->toolTip();
            if (Qt::mightBeRichText(tip)) {
                // Qt will render a tip that looks like markup, so the typed text must not stand in
                // it raw. Once rendered, it must read as typed: `<b>9</b>` has to be stored as
                // `&lt;b&gt;9&lt;/b&gt;`. A rich tip that leaves the typed text out fails as well.
                QVERIFY2(!tip.contains(typed), qPrintable(box->objectName())); // before rendering
                QTextDocument shown;
                shown.setHtml(tip);
                QVERIFY2(shown.toPlainText().contains(typed), qPrintable(box->objectName()));
            }
            for (const QLabel* label : w->findChildren<QLabel*>())
                if (label->text().contains(typed))
                    QVERIFY2(label->textFormat() == Qt::PlainText, qPrintable(label->objectName()));
        }
    }

    void linkTargets_data() {
        QTest::addColumn<QString>("href");
        QTest::addColumn<HelpLink::Action>("action");
        QTest::addColumn<QString>("target");
        // The href doubles as the row's name, which is what a failure report shows. Both strings
        // are read as UTF-8 for the sake of the accented row.
        const auto row = [](const char* href, HelpLink::Action action, const char* target) {
            QTest::newRow(href) << QString::fromUtf8(href) << action << QString::fromUtf8(target);
        };
        row("Energy.rtf", HelpLink::LoadSibling, "Energy.rtf");
        row("Help(21).rtf", HelpLink::LoadSibling, "Help(21).rtf");
        // The name is percent-decoded, the fragment is dropped, and the extension matches in
        // either case while the target keeps its capitals.
        row("Orbit%20Shape.RTF#top", HelpLink::LoadSibling, "Orbit Shape.RTF");
        row("#section", HelpLink::ScrollToAnchor, "section");
        row("https://example.org/a?b=c", HelpLink::OpenExternally, "https://example.org/a?b=c");
        row("http://example.org/", HelpLink::OpenExternally, "http://example.org/");
        row("mailto:someone@example.org", HelpLink::OpenExternally, "mailto:someone@example.org");
        // A query can hand header fields such as an attachment to the mail program. The link is
        // refused whole rather than trimmed, and so is the next row, where %3F turns into a
        // question mark once decoded.
        row("mailto:someone@example.org?attach=/etc/passwd", HelpLink::Ignore, "");
        row("mailto:someone@example.org%3Fattach=/etc/passwd", HelpLink::Ignore, "");
        row("mailto:a@example.org&attach=x", HelpLink::Ignore, "");
        row("mailto:Ann.Lee-2_x+y@example.org", HelpLink::OpenExternally,
            "mailto:Ann.Lee-2_x+y@example.org");
        row("mailto:teacher%40example.org", HelpLink::OpenExternally, "mailto:teacher@example.org");
        row("mailto:teacher@example.org#x?attach=/etc/passwd", HelpLink::Ignore, "");
        row("mailto:teacher@example.org#top", HelpLink::Ignore, "");
        // %0A%0D decodes to line breaks, which could start a new header field, so the address has
        // to be judged after decoding.
        row("mailto:a@b%0A%0Dattach=/etc/passwd", HelpLink::Ignore, "");
        row("mailto:a@b;attach=/etc/passwd", HelpLink::Ignore, "");
        row("mailto:a@b,c@d", HelpLink::Ignore, "");
        row("mailto:a@b%20c", HelpLink::Ignore, "");
        row("mailto:a@b@c", HelpLink::Ignore, "");
        row("mailto:@example.org", HelpLink::Ignore, "");
        row("mailto:teacher@", HelpLink::Ignore, "");
        row("mailto:", HelpLink::Ignore, "");
        row("mailto:t\xc3\xa9@example.org", HelpLink::Ignore, "");
        row("MAILTO:a@example.org", HelpLink::OpenExternally, "mailto:a@example.org");
        row("/etc/secret.rtf", HelpLink::Ignore, "");
        row("../Secret.rtf", HelpLink::Ignore, "");
        row("../../../../tmp/x.rtf", HelpLink::Ignore, "");
        // An encoded slash, dot or backslash hides the path until it is decoded, so a check on the
        // raw href would let these three rows through.
        row("..%2FSecret.rtf", HelpLink::Ignore, "");
        row("%2E%2E%2FSecret.rtf", HelpLink::Ignore, "");
        row("..%5CSecret.rtf", HelpLink::Ignore, "");
        // A subfolder of the document's own folder is refused too: a target has to be a bare file
        // name.
        row("sub/Deeper.rtf", HelpLink::Ignore, "");
        row("sub%2FDeeper.rtf", HelpLink::Ignore, "");
        row("C:\\Secret.rtf", HelpLink::Ignore, "");
        row("\\\\server\\share\\x.rtf", HelpLink::Ignore, "");
        row("//server/x.rtf", HelpLink::Ignore, "");
        row("file:///etc/x.rtf", HelpLink::Ignore, "");
        row("file:Energy.rtf", HelpLink::Ignore, "");
        // The decoded NUL would end the name early for C string calls, which would then see
        // Energy.rtf in a name that ends in .txt.
        row("Energy.rtf%00.txt", HelpLink::Ignore, "");
        row("..", HelpLink::Ignore, "");
        row("Energy.txt", HelpLink::Ignore, "");
        row("javascript:alert(1)", HelpLink::Ignore, "");
        row("ftp://example.org/x.rtf", HelpLink::Ignore, "");
        row("", HelpLink::Ignore, "");
    }

    void linkTargets() {
        QFETCH(QString, href);
        QFETCH(HelpLink::Action, action);
        QFETCH(QString, target);
        const HelpLink link = HelpLink::classify(QUrl(href));
        QCOMPARE(link.action, action);
        // The target of an ignored link is not looked at, so what those rows give for it has no
        // bearing.
        if (action != HelpLink::Ignore) QCOMPARE(link.target, target);
    }

    void linksLoadOnlyFromTheDocumentsFolder() {
        HelpFolder folder;
        const QString previous = QDir::currentPath();
        // From the help folder itself, where a target read as a path would reach out.
        QDir::setCurrent(folder.Path(QStringLiteral("help")));
        qputenv("VANTOR_HELP_DIR", folder.Path(QStringLiteral("help")).toUtf8());
        RichTextPane pane;
        QVERIFY(pane.LoadFile(QStringLiteral("Start.rtf")));
        // The yardstick for the loop: a refused link must leave this page in place, not replace it
        // with another or with an error text.
        const QString start = pane.toPlainText();
        const QString secret = folder.Path(QStringLiteral("Secret.rtf"));
        for (const QUrl& outside :
             {QUrl(QStringLiteral("../Secret.rtf")), QUrl(QStringLiteral("..%2FSecret.rtf")),
              QUrl(QStringLiteral("sub/Deeper.rtf")), QUrl(QStringLiteral("sub%2FDeeper.rtf")),
              QUrl::fromLocalFile(secret), QUrl(secret)}) {
            // Once decoded, each target names a file that exists, so an unchanged page means that
            // the link was refused and not that the file was missing.
            pane.followLink(outside);
            QVERIFY2(pane.toPlainText() == start, qPrintable(outside.toString()));
        }

        // A sibling loads from the document's folder, whatever the current folder is.
        QDir::setCurrent(folder.Path(QString()));
        pane.followLink(QUrl(QStringLiteral("Sibling.rtf")));
        // The folder and the variable belong to the whole process. They are put back before the
        // compare because a failing QCOMPARE returns from the slot at once.
        QDir::setCurrent(previous);
        qunsetenv("VANTOR_HELP_DIR");
        QCOMPARE(pane.toPlainText().trimmed(), QStringLiteral("Sibling inside."));
    }

    void clickedSiblingLinkLoads() {
        HelpFolder folder;
        RichTextPane pane;
        pane.resize(300, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(pane.LoadFile(folder.Path(QStringLiteral("help/Start.rtf"))));
        QTextCursor cursor(pane.document());
        // One past the start of "go" lies between its two letters, so the click lands inside the
        // link. In "Start go" the word begins at 6 and the cursor goes to 7.
        cursor.setPosition(pane.toPlainText().indexOf(QLatin1String("go")) + 1);
        const QPoint at = pane.cursorRect(cursor).center();
        // cursorRect is in viewport coordinates, so the click is sent to the viewport and not to
        // the pane.
        QTest::mouseClick(pane.viewport(), Qt::LeftButton, {}, at);
        QTRY_COMPARE(pane.toPlainText().trimmed(), QStringLiteral("Sibling inside."));
    }

    void linkToolTipInThePaneIsText() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Tip.rtf"));
        WriteFile(path, "{\\rtf1 " + LinkTo("<img src=/dev/zero>") + "}");
        RichTextPane pane;
        pane.resize(300, 200);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        QVERIFY(pane.LoadFile(path));
        QTextCursor cursor(pane.document());
        // charFormat describes the character before the cursor, so position 1 gives the format of
        // the link's first letter.
        cursor.setPosition(1);
        const QString tip = Qt::convertFromPlainText(QStringLiteral("<img src=/dev/zero>"));
        QCOMPARE(cursor.charFormat().toolTip(), tip); // before it is shown, rather than hang
        const QPoint at = pane.cursorRect(cursor).center();
        // The help event is built by hand, which spares the test the hover delay.
        QHelpEvent hover(QEvent::ToolTip, at, pane.viewport()->mapToGlobal(at));
        QApplication::sendEvent(pane.viewport(), &hover);
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), tip);
        QToolTip::hideText();
    }

    void oversizedFileIsRefused() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Big.rtf"));
        // The 7 bytes before the filler and the brace after it put the file 8 bytes over the
        // limit.
        WriteFile(path, "{\\rtf1 " + QByteArray(rtf::limits::kMaxDocumentBytes, 'a') + '}');
        RichTextPane pane;
        QVERIFY(!pane.LoadFile(path));
        QCOMPARE(pane.toPlainText(), unreadableDocumentText(path, path));
    }

    void hostileDocumentAtTheLargestScaleStaysBelowTheCliff_data() {
        QTest::addColumn<QByteArray>("rtf");
        for (const support::HostileDocument& d : support::hostileDocuments())
            QTest::newRow(d.name) << d.make();
    }

    void hostileDocumentAtTheLargestScaleStaysBelowTheCliff() {
        // Where the layout stops finishing (2^23 pixels), in the narrowest pane with the text
        // at the largest scale it is read for.
        QFETCH(QByteArray, rtf);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Hostile.rtf"));
        WriteFile(path, rtf);
        RichTextPane pane;
        pane.setTextScale(rtf::limits::kMaxTextScale);
        QVERIFY(pane.LoadFile(path));
        pane.document()->setTextWidth(100);
        const double height = pane.document()->documentLayout()->documentSize().height();
        // The bound is 6,291,456 pixels, a quarter below 2^23 = 8,388,608, so a document that
        // grows towards the cliff fails here while its layout still finishes.
        QVERIFY2(height < 0.75 * 8 * 1024 * 1024, qPrintable(QString::number(height)));
    }

    void documentOverALimitEndsWithTheNotice() {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("Long.rtf"));
        QByteArray rtf = "{\\rtf1 ";
        for (int i = 0; i < rtf::limits::kMaxParagraphs + 10; ++i)
            rtf += "x\\par ";
        WriteFile(path, rtf + '}');
        RichTextPane pane;
        QVERIFY(pane.LoadFile(path));
        QVERIFY(pane.toPlainText().trimmed().endsWith(rtf::cutNotice()));
        // Uncut, the document would have at least 10 blocks over the limit. The allowance of 2
        // leaves room for the notice after the cut.
        QVERIFY(pane.document()->blockCount() <= rtf::limits::kMaxParagraphs + 2);
    }
};

QTEST_MAIN(HostileTextTest)
#include "test_hostile_text.moc"
