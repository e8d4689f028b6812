// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_lookup.h"
#include "ui/rich_text_pane.h"

#include <QDir>
#include <QFile>
#include <QPointer>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/stat.h>

namespace {

void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
}

QByteArray LongDocument(const QByteArray& title) {
    QByteArray rtf = "{\\rtf1\\ansi {\\b " + title + "}\\par ";
    for (int i = 0; i < 300; ++i)
        rtf += "Line " + QByteArray::number(i) + " of a document longer than the pane.\\par ";
    return rtf + "}";
}

// Runs a test from a scratch folder, chosen as the documents' folder, and comes back to the
// folder it started in.
class ScratchFolder {
public:
    ScratchFolder() : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir_.path());
        qputenv("VANTOR_HELP_DIR", dir_.path().toUtf8());
    }
    ~ScratchFolder() {
        QDir::setCurrent(previous_);
        qunsetenv("VANTOR_HELP_DIR");
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
    QString previous_;
};

} // namespace

class RtfPaneTest : public QObject {
    Q_OBJECT

private slots:
    void loadsBareNameFromTheChosenFolder() {
        ScratchFolder folder;
        WriteFile(folder.Path(QStringLiteral("Topic(1).rtf")), "{\\rtf1 First {\\b topic}.\\par}");
        RichTextPane pane;
        QVERIFY(pane.LoadFile(QStringLiteral("Topic(1).rtf")));
        QCOMPARE(pane.toPlainText().trimmed(), QStringLiteral("First topic."));
        QVERIFY(pane.isReadOnly());
    }

    // A document that no folder holds is said so in the pane, in place of what it showed: the
    // name and the folders searched, in one plain sentence, from the top.
    void failedLoadSaysSo_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("missing file") << QStringLiteral("Missing.rtf");
        QTest::newRow("folder of that name") << QStringLiteral("Folder.rtf");
        QTest::newRow("markup in the name") << QStringLiteral("<b>Bold</b>.rtf");
        QTest::newRow("empty name") << QString();
    }

    void failedLoadSaysSo() {
        QFETCH(QString, name);
        ScratchFolder folder;
        QVERIFY(QDir(folder.Path(QString())).mkdir(QStringLiteral("Folder.rtf")));
        WriteFile(folder.Path(QStringLiteral("Shown.rtf")), LongDocument("Shown"));
        RichTextPane pane;
        pane.resize(300, 200);
        pane.show();
        QVERIFY(pane.LoadFile(QStringLiteral("Shown.rtf")));
        QScrollBar* bar = pane.verticalScrollBar();
        bar->setValue(bar->maximum() / 2);
        const QPointer<QTextDocument> shown = pane.document();

        QVERIFY(!pane.LoadFile(name));
        QVERIFY(!shown); // the old document is gone, not kept under the sentence
        const QString text = pane.toPlainText();
        QVERIFY2(text.startsWith(QStringLiteral("The document \u201C") + name +
                                 QStringLiteral("\u201D was not found in ") + QDir::currentPath()),
                 qPrintable(text));
        QVERIFY(text.endsWith(QLatin1Char('.')));
        QVERIFY(!text.contains(QLatin1Char('\n')));
        QVERIFY(!text.contains(QStringLiteral("Shown")));
        QCOMPARE(bar->value(), 0);
        // Shown as text, never as markup.
        QCOMPARE(pane.document()->toRawText().contains(name), true);

        // The next document that is there replaces the sentence.
        QVERIFY(pane.LoadFile(QStringLiteral("Shown.rtf")));
        QVERIFY(pane.toPlainText().startsWith(QStringLiteral("Shown")));
    }

    // A document that is a link to what never ends or may block (a FIFO no one writes to, the
    // kernel's message queue) is refused at once with the unreadable sentence.
    void linksToWhatBlocksAreRefused_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("looksLikeAFile"); // found by name, then refused by the read
        QTest::newRow("a FIFO") << QStringLiteral("fifo") << false;
        QTest::newRow("/proc/kmsg") << QStringLiteral("/proc/kmsg") << true;
        QTest::newRow("/dev/zero") << QStringLiteral("/dev/zero") << false;
    }
    void linksToWhatBlocksAreRefused() {
        QFETCH(QString, target);
        QFETCH(bool, looksLikeAFile);
        ScratchFolder folder;
        if (target == QLatin1String("fifo")) {
            target = folder.Path(target);
            QVERIFY(::mkfifo(QFile::encodeName(target).constData(), 0600) == 0);
        }
        QVERIFY(QFile::link(target, folder.Path(QStringLiteral("Help(20).rtf"))));
        RichTextPane pane;
        QVERIFY(!pane.LoadFile(QStringLiteral("Help(20).rtf")));
        const QString name = QStringLiteral("Help(20).rtf");
        const QString path = findDocument(name).path;
        QCOMPARE(path.isEmpty(), !looksLikeAFile);
        QCOMPARE(pane.toPlainText(), looksLikeAFile ? unreadableDocumentText(name, path)
                                                    : missingDocumentText(name, documentFolders()));
    }

    void showsNewDocumentFromTop() {
        ScratchFolder folder;
        WriteFile(folder.Path(QStringLiteral("A.rtf")), LongDocument("Alpha"));
        WriteFile(folder.Path(QStringLiteral("B.rtf")), LongDocument("Beta"));
        RichTextPane pane;
        pane.resize(300, 200);
        pane.show();
        QVERIFY(pane.LoadFile(QStringLiteral("A.rtf")));
        QScrollBar* bar = pane.verticalScrollBar();
        QVERIFY(bar->maximum() > 0); // the document is longer than the pane
        pane.moveCursor(QTextCursor::End);
        bar->setValue(bar->maximum());
        QCOMPARE(bar->value(), bar->maximum());

        QVERIFY(pane.LoadFile(QStringLiteral("B.rtf")));
        QCOMPARE(bar->value(), 0);
        QCOMPARE(pane.textCursor().position(), 0);
        QCOMPARE(pane.document()->firstBlock().text(), QStringLiteral("Beta"));

        // Loading the shown document again also returns to its top.
        bar->setValue(bar->maximum());
        QVERIFY(pane.LoadFile(QStringLiteral("B.rtf")));
        QCOMPARE(bar->value(), 0);
    }

    // The document shown, from the same unchanged file, is not read again; a changed file is.
    void sameDocumentIsReadOnce() {
        ScratchFolder folder;
        WriteFile(folder.Path(QStringLiteral("A.rtf")), LongDocument("Alpha"));
        RichTextPane pane;
        QVERIFY(pane.LoadFile(QStringLiteral("A.rtf")));
        const QPointer<QTextDocument> first = pane.document();
        QVERIFY(pane.LoadFile(QStringLiteral("A.rtf")));
        QCOMPARE(pane.document(), first.data());
        WriteFile(folder.Path(QStringLiteral("A.rtf")), LongDocument("Alpha, longer now"));
        QVERIFY(pane.LoadFile(QStringLiteral("A.rtf")));
        QVERIFY(!first);
        QCOMPARE(pane.document()->firstBlock().text(), QStringLiteral("Alpha, longer now"));
    }

    void helpDocumentsLoad() {
        // The documents the program ships: each reads into a non-empty pane.
        const QDir help(QStringLiteral(VANTOR_HELP_DIR));
        const QStringList names = help.entryList({QStringLiteral("*.rtf")}, QDir::Files);
        if (names.isEmpty()) QSKIP("no help documents in this tree");
        const QString previous = QDir::currentPath();
        QDir::setCurrent(help.path());
        RichTextPane pane;
        for (const QString& name : names) {
            QVERIFY2(pane.LoadFile(name), qPrintable(name));
            QVERIFY2(pane.toPlainText().trimmed().size() > 100, qPrintable(name));
        }
        QDir::setCurrent(previous);
    }
};

QTEST_MAIN(RtfPaneTest)
#include "test_rtf_pane.moc"
