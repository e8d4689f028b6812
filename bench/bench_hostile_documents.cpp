// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile documents in the help pane: each one of support::hostileDocuments() (and two files
// over the size limit) written to a file and loaded into a shown RichTextPane at the main
// window's pane width (400 px) and the user guide's narrowest (120 px): load, the whole layout
// and one paint. Each case runs in a process of its own so that its peak memory is its own.
// Prints per case: the limit it stopped at, the slower of the two widths in ms, the peak
// resident memory in MB. The target: every case under 2000 ms and 500 MB.
//
//   bench_hostile_documents            all cases
//   bench_hostile_documents --case N   case N only, one line of figures (used by the above)

#include "rtf/rtf_reader.h"
#include "support/hostile_rtf.h"
#include "ui/rich_text_pane.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include <sys/resource.h>

#include <algorithm>
#include <cstdio>

namespace {

QList<support::HostileDocument> allCases() {
    QList<support::HostileDocument> cases = support::hostileDocuments();
    // Refused by size before they are read.
    cases.append(
        {"60 MB of plain text (file)",
         [] { return support::rtfBody(support::repeated("lorem ipsum dolor sit amet ", 2300000)); },
         rtf::Limit::None});
    cases.append({"1.6 M paragraphs (file)",
                  [] { return support::rtfBody(support::repeated("\\par", 1600000)); },
                  rtf::Limit::None});
    return cases;
}

const char* limitName(const QString& lastParagraph, bool loaded) {
    if (!loaded) return "refused";
    return lastParagraph == rtf::cutNotice() ? "cut" : "whole";
}

int runCase(int index) {
    const QList<support::HostileDocument> cases = allCases();
    if (index < 0 || index >= cases.size()) return 1;
    const support::HostileDocument& c = cases[index];
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Hostile.rtf"));
    qsizetype bytes = 0;
    {
        // Written and let go before the pane reads it.
        const QByteArray rtf = c.make();
        bytes = rtf.size();
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(rtf) != bytes) return 1;
    }
    double worstMs = 0;
    QString outcome;
    for (int width : {400, 120}) {
        RichTextPane pane;
        pane.resize(width, 256);
        pane.show();
        QApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        const bool loaded = pane.LoadFile(path);
        pane.document()->documentLayout()->documentSize();
        pane.viewport()->grab();
        worstMs = std::max(worstMs, timer.nsecsElapsed() / 1e6);
        QTextBlock last = pane.document()->lastBlock();
        while (last.isValid() && last.text().isEmpty())
            last = last.previous();
        outcome = QString::fromLatin1(limitName(last.text(), loaded));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("%-50s %8lld %-8s %9.0f %8.0f\n", c.name, static_cast<long long>(bytes),
                qPrintable(outcome), worstMs, static_cast<double>(usage.ru_maxrss) / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const qsizetype at = args.indexOf(QStringLiteral("--case"));
    if (at >= 0) return runCase(args.value(at + 1).toInt());

    std::printf("%-50s %8s %-8s %9s %8s\n", "document", "bytes", "shown", "worst ms", "peak MB");
    std::fflush(stdout);
    const qsizetype count = allCases().size();
    int status = 0;
    for (qsizetype i = 0; i < count; ++i) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QApplication::applicationFilePath(),
                    {QStringLiteral("--case"), QString::number(i)});
        if (!child.waitForFinished(120000) || child.exitCode() != 0) {
            std::printf("case %lld did not finish\n", static_cast<long long>(i));
            child.kill();
            status = 1;
        }
        std::fflush(stdout);
    }
    return status;
}
