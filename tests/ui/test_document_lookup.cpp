// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/document_lookup.h"
#include "ui/rich_text_pane.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

void writeDocument(const QString& folder, const QString& name, const QByteArray& text) {
    QDir().mkpath(folder);
    QFile f(QDir(folder).filePath(name));
    if (!f.open(QIODevice::WriteOnly) || f.write("{\\rtf1\\ansi " + text + "\\par}") < 0)
        qFatal("cannot write %s", qPrintable(f.fileName()));
}

QString sourceHelp() {
    return QDir::cleanPath(QStringLiteral(VANTOR_HELP_DIR));
}

} // namespace

// A document is looked for in the installed data folders, then in the source tree's help/, then
// in the current directory when it holds the whole help; VANTOR_HELP_DIR stands in for them all.
class DocumentLookupTest : public QObject {
    Q_OBJECT
    std::unique_ptr<QTemporaryDir> dir_;
    QString scratch(const char* name) const { return dir_->filePath(QString::fromLatin1(name)); }
    QString home_;
    QString start_;

private slots:
    void init() {
        dir_ = std::make_unique<QTemporaryDir>();
        start_ = QDir::currentPath();
        home_ = scratch("home");
        QDir().mkpath(home_);
        QDir::setCurrent(home_); // a desktop menu starts the program in the home folder
        qunsetenv("VANTOR_HELP_DIR");
        qputenv("XDG_DATA_HOME", scratch("data-home").toUtf8());
        qputenv("XDG_DATA_DIRS", scratch("data").toUtf8());
    }
    void cleanup() {
        QDir::setCurrent(start_);
        qunsetenv("VANTOR_HELP_DIR");
    }

    void foundInTheSourceTreeFromAnyFolder() {
        const DocumentLocation found = findDocument(QStringLiteral("Help(20).rtf"));
        QCOMPARE(found.path, sourceHelp() + QStringLiteral("/Help(20).rtf"));
        QCOMPARE(found.searched.last(), sourceHelp());
        QVERIFY(!found.searched.contains(home_));
        RichTextPane pane;
        QVERIFY(pane.LoadFile(QStringLiteral("Help(20).rtf")));
        QVERIFY(pane.toPlainText().size() > 100);
    }

    // Each folder wins over every later one: installed data, source tree.
    void lookupOrder() {
        const QString data = scratch("data/vantor/help");
        writeDocument(data, QStringLiteral("Help(20).rtf"), "installed copy");
        DocumentLocation found = findDocument(QStringLiteral("Help(20).rtf"));
        QCOMPARE(found.path, data + QStringLiteral("/Help(20).rtf"));
        QCOMPARE(found.searched, QStringList{data});

        // A document only the source tree has is still found after the others.
        found = findDocument(QStringLiteral("Energy.rtf"));
        QCOMPARE(found.path, sourceHelp() + QStringLiteral("/Energy.rtf"));
        QVERIFY(found.searched.indexOf(data) < found.searched.indexOf(sourceHelp()));
    }

    // An installed program finds its documents beside itself: <bin>/../share/vantor/help,
    // before the desktop's data folders.
    void foundBesideTheExecutable() {
        const QString beside = QDir::cleanPath(QCoreApplication::applicationDirPath() +
                                               QStringLiteral("/../share/vantor/help"));
        if (QFileInfo::exists(beside)) QSKIP("the build tree already has share/vantor/help");
        struct Remove {
            QString folder;
            ~Remove() { QDir(folder + QStringLiteral("/../..")).removeRecursively(); }
        } remove{beside};
        writeDocument(beside, QStringLiteral("Help(20).rtf"), "beside the program");
        writeDocument(scratch("data/vantor/help"), QStringLiteral("Help(20).rtf"), "data folder");
        const DocumentLocation found = findDocument(QStringLiteral("Help(20).rtf"));
        QCOMPARE(found.path, beside + QStringLiteral("/Help(20).rtf"));
        QCOMPARE(found.searched, QStringList{beside});
    }

    // The start folder is searched only when it is a whole copy of the help: a lone document
    // there (a download bearing a document's name) is never shown, whichever folder is chosen.
    void theStartFolderCountsOnlyAsTheWholeHelp() {
        writeDocument(home_, QStringLiteral("Help(20).rtf"), "downloaded");
        writeDocument(home_, QStringLiteral("Introduction.rtf"), "downloaded");
        QVERIFY(!documentFolders().contains(home_));
        RichTextPane pane;
        QVERIFY(pane.LoadFile(QStringLiteral("Help(20).rtf")));
        QVERIFY(!pane.toPlainText().contains(QStringLiteral("downloaded")));
        const QString chosen = scratch("chosen");
        writeDocument(chosen, QStringLiteral("Energy.rtf"), "chosen copy");
        qputenv("VANTOR_HELP_DIR", chosen.toUtf8());
        QVERIFY(!pane.LoadFile(QStringLiteral("Introduction.rtf")));
        QVERIFY(!pane.toPlainText().contains(QStringLiteral("downloaded")));
        qunsetenv("VANTOR_HELP_DIR");

        // A whole copy of the help, started from, is the last folder searched.
        for (const char* name : programDocuments())
            writeDocument(home_, QLatin1String(name), "own copy");
        QCOMPARE(documentFolders().last(), home_);
    }

    // The names the program knows are exactly the documents of help/.
    void programDocumentsAreTheHelpFolder() {
        QStringList known;
        for (const char* name : programDocuments())
            known << QLatin1String(name);
        known.sort();
        QCOMPARE(QDir(sourceHelp()).entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name),
                 known);
    }

    void environmentVariableOverrides() {
        const QString chosen = scratch("chosen");
        writeDocument(chosen, QStringLiteral("Energy.rtf"), "chosen copy");
        qputenv("VANTOR_HELP_DIR", chosen.toUtf8());
        QCOMPARE(documentFolders(), QStringList{chosen});
        QCOMPARE(findDocument(QStringLiteral("Energy.rtf")).path,
                 chosen + QStringLiteral("/Energy.rtf"));
        // The source tree is not searched in its stead.
        QVERIFY(findDocument(QStringLiteral("Help(20).rtf")).path.isEmpty());
        // A chosen folder that does not exist is still named, so the sentence shows the mistake.
        qputenv("VANTOR_HELP_DIR", "/no/such/folder");
        QCOMPARE(documentFolders(), QStringList{QStringLiteral("/no/such/folder")});
    }

    void missingDocumentNamesEveryFolderSearched() {
        const DocumentLocation found = findDocument(QStringLiteral("Help(99).rtf"));
        QVERIFY(found.path.isEmpty());
        QCOMPARE(found.searched, documentFolders());
        RichTextPane pane;
        pane.setPlainText(QStringLiteral("The previous page"));
        QVERIFY(!pane.LoadFile(QStringLiteral("Help(99).rtf")));
        QCOMPARE(pane.toPlainText(),
                 QStringLiteral("The document \u201CHelp(99).rtf\u201D was not found in %1.")
                     .arg(found.searched.join(QStringLiteral(", "))));
    }
};

QTEST_MAIN(DocumentLookupTest)
#include "test_document_lookup.moc"
