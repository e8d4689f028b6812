// SPDX-License-Identifier: GPL-3.0-or-later
// Reads every RTF file of a corpus of real-world documents with our reader and compares the text
// it gives with the expectations stored beside each file by the tool the file came from.
//
//   rtf_corpus_check [CORPUS_DIR] [--show FILE]
//   rtf_corpus_check --pane HELP_DIR
//
// CORPUS_DIR defaults to $VANTOR_RTF_CORPUS, then the build setting VANTOR_RTF_CORPUS
// (../shared/testdata/rtf-corpus beside the project's folder unless set). The corpus is
// kept outside our repository (its files carry their projects' licences). The expectations come in
// several forms, each turned into plain text here: pandoc's native AST (Str values), striprtf's
// text, rtfparserkit's event dump (<chars> outside the header destinations), HTML from RtfPipe and
// rtf.js, and the contains/equals checks transcribed from Tika's and LibreOffice's tests. Text is
// compared with all runs of white space folded to one space.
//
// --pane times the help pane instead: each document of HELP_DIR loaded into a RichTextPane of the
// main window's size, cold and as the median of repeated loads, with and without painting it.
//
// Exit status: 0 when every file was read (disagreements are reported, not failures), 1 when the
// corpus is missing.

#include "rtf/rtf_reader.h"
#include "ui/rich_text_pane.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// A file that can't be opened gives the same empty array as an empty file, so a caller that needs
// to tell them apart has to test for existence first, as expectationFor does.
QByteArray readAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Both sides of a comparison go through this, so a difference in line ends, tabs or no-break
// spaces doesn't count. A picture becomes a space and so still separates the words around it,
// while an optional hyphen is removed outright, which keeps the word it sits in whole.
QString fold(QString text) {
    text.replace(QChar(QChar::ObjectReplacementCharacter), QLatin1Char(' ')); // pictures
    text.replace(QChar(0x00AD), QString());                                   // optional hyphens
    return text.simplified();
}

// --- pandoc native AST -------------------------------------------------------------------------

QString haskellString(const QString& s, qsizetype& i) {
    // s[i] is the opening quote; leaves i after the closing one.
    QString out;
    // Steps over the opening quote. With the step at the end of the function, an unterminated
    // string leaves i beyond s.size(), so callers must test i with < and not with !=.
    ++i;
    while (i < s.size() && s[i] != QLatin1Char('"')) {
        if (s[i] != QLatin1Char('\\')) {
            out += s[i++];
            continue;
        }
        ++i;
        if (i >= s.size()) break;
        const QChar c = s[i];
        // Haskell's show writes characters outside ASCII as decimal code points: \8217 is gathered
        // digit by digit into 8217 and gives U+2019. Going through fromUcs4 lets code points above
        // U+FFFF become a surrogate pair.
        if (c.isDigit()) {
            uint code = 0;
            while (i < s.size() && s[i].isDigit())
                code = code * 10 + uint(s[i++].digitValue());
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else if (c == QLatin1Char('x')) {
            ++i;
            uint code = 0;
            while (i < s.size() && QStringLiteral("0123456789abcdefABCDEF").contains(s[i]))
                code = code * 16 + uint(QString(s[i++]).toUInt(nullptr, 16));
            out += QString::fromUcs4(reinterpret_cast<const char32_t*>(&code), 1);
        } else {
            ++i;
            if (c == QLatin1Char('n'))
                out += QLatin1Char('\n');
            else if (c == QLatin1Char('t'))
                out += QLatin1Char('\t');
            else if (c != QLatin1Char('&'))
                out += c;
        }
    }
    ++i;
    return out;
}

// Scans the AST as a flat run of tokens instead of parsing it: strings, words, brackets and
// parentheses. Spacing is generous, since fold later reduces it.
QString pandocNativeText(QString native) {
    // The document's metadata (\info: title, authors) is not body text.
    const qsizetype meta = native.indexOf(QLatin1String("Meta"));
    if (meta >= 0) {
        // Finds the brace that closes the metadata record by counting depth. Strings are skipped
        // as a unit because a title may contain braces of its own.
        int depth = 0;
        qsizetype i = meta + 4;
        for (; i < native.size(); ++i) {
            if (native[i] == QLatin1Char('"')) {
                haskellString(native, i);
                // haskellString has already moved past the closing quote; stepping back cancels
                // the loop's own ++i, which would otherwise skip the character after the string.
                --i;
            } else if (native[i] == QLatin1Char('{')) {
                ++depth;
            } else if (native[i] == QLatin1Char('}') && --depth == 0) {
                break;
            }
        }
        // i is on the closing brace, hence the + 1: with meta at 7 and the brace at 20, the 14
        // characters from 7 to 20 go.
        native.remove(meta, i + 1 - meta);
    }
    // Constructors that put a space into the output, so that the last word of one paragraph or
    // cell doesn't run into the first word of the next.
    static const QSet<QString> blocks = {
        QStringLiteral("Para"),       QStringLiteral("Plain"),         QStringLiteral("Header"),
        QStringLiteral("BulletList"), QStringLiteral("OrderedList"),   QStringLiteral("Table"),
        QStringLiteral("Row"),        QStringLiteral("Cell"),          QStringLiteral("Div"),
        QStringLiteral("BlockQuote"), QStringLiteral("LineBlock"),     QStringLiteral("Note"),
        QStringLiteral("CodeBlock"),  QStringLiteral("DefinitionList")};
    // One entry for each '[' still open, so that the matching ']' knows which quotation mark to
    // write and when muting ends.
    struct Bracket {
        QString closer; // the closing mark of Quoted
        bool muted;     // the alternative text of an Image, which pandoc makes up
    };
    std::vector<Bracket> brackets;
    // A list is muted if it or a list around it is, so formatting nested inside an alternative
    // text stays silent too.
    const auto muted = [&] {
        return std::any_of(brackets.begin(), brackets.end(),
                           [](const Bracket& b) { return b.muted; });
    };
    QString out;
    // Set by the quote type and used up by the next '[': Quoted DoubleQuote [Str "a"] gives a
    // between curly double quotes.
    QString pendingOpen, pendingClose;
    int muteAtParens = -1; // the alternative text of an Image is its first list outside parentheses
    int parens = 0;
    bool takeNextString = false;
    qsizetype i = 0;
    while (i < native.size()) {
        const QChar c = native[i];
        if (c == QLatin1Char('"')) {
            const QString value = haskellString(native, i);
            // Only the first string after a marking word is text. Other strings, such as link
            // targets, are read just to get past them.
            if (takeNextString && !muted()) out += value;
            takeNextString = false;
        } else if (c.isLetter()) {
            // The word is taken whole before it is compared, so Strong or Strikeout isn't mistaken
            // for Str.
            const qsizetype start = i;
            while (i < native.size() && (native[i].isLetterOrNumber() || native[i] == '_'))
                ++i;
            const QString word = native.mid(start, i - start);
            if (word == QLatin1String("Str") || word == QLatin1String("Code"))
                takeNextString = true;
            else if (word == QLatin1String("Space") || word == QLatin1String("SoftBreak") ||
                     word == QLatin1String("LineBreak") || blocks.contains(word))
                out += QLatin1Char(' ');
            else if (word == QLatin1String("Image"))
                muteAtParens = parens;
            else if (word == QLatin1String("DoubleQuote")) {
                pendingOpen = QStringLiteral("\u201C");
                pendingClose = QStringLiteral("\u201D");
            } else if (word == QLatin1String("SingleQuote")) {
                pendingOpen = QStringLiteral("\u2018");
                pendingClose = QStringLiteral("\u2019");
            }
        } else if (c == QLatin1Char('[')) {
            if (!muted()) out += pendingOpen;
            // In Image ("",[],[]) [Str "x"] ("u","t") met at parenthesis depth 1, the attribute
            // lists open at depth 2 and don't match; the list after them opens at depth 1 and is
            // muted. Resetting to -1 then keeps later lists at that depth audible.
            const bool mute = muteAtParens == parens;
            if (mute) muteAtParens = -1;
            brackets.push_back({pendingClose, mute});
            // Cleared once handed to this bracket, or each list nested in the quotation would get
            // quotation marks as well.
            pendingOpen.clear();
            pendingClose.clear();
            ++i;
        } else if (c == QLatin1Char(']')) {
            if (!brackets.empty()) {
                const Bracket b = brackets.back();
                brackets.pop_back();
                // Tested after the pop, so that only the surrounding lists count. This mirrors the
                // opening mark, which is tested before the push.
                if (!muted()) out += b.closer;
            }
            ++i;
        } else {
            if (c == QLatin1Char('('))
                ++parens;
            else if (c == QLatin1Char(')'))
                --parens;
            ++i;
        }
    }
    return out;
}

// --- rtfparserkit event dump -------------------------------------------------------------------

QString rtfParserKitText(const QByteArray& xml) {
    // Groups that hold no body text, by their first command.
    static const QSet<QString> hidden = {
        QStringLiteral("fonttbl"), QStringLiteral("colortbl"),         QStringLiteral("stylesheet"),
        QStringLiteral("info"),    QStringLiteral("fldinst"),          QStringLiteral("pict"),
        QStringLiteral("header"),  QStringLiteral("footer"),           QStringLiteral("listtable"),
        QStringLiteral("pn"),      QStringLiteral("listoverridetable")};
    QXmlStreamReader reader(xml);
    struct Group {
        bool skip;
        bool sawFirst;
        bool upr;
    };
    std::vector<Group> groups;
    QString out;
    const auto skipping = [&] {
        return std::any_of(groups.begin(), groups.end(), [](const Group& g) { return g.skip; });
    };
    // atEnd() also turns true on an XML error, so a malformed dump yields the text read up to that
    // point.
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto name = reader.name();
            if (name == QLatin1String("group")) {
                // Read before the push, while back() is still the parent.
                const bool inUpr = !groups.empty() && groups.back().upr;
                groups.push_back({false, false, false});
                if (inUpr) groups.back().skip = true; // the ANSI half of \upr, unless it is \ud
                // An inner group counts as content of its parent, so a command that follows it is
                // no longer the parent's first.
                if (!groups.empty() && groups.size() >= 2)
                    groups[groups.size() - 2].sawFirst = true;
            } else if (name == QLatin1String("command")) {
                const QString command = reader.attributes().value(QLatin1String("name")).toString();
                const bool optional =
                    reader.attributes().value(QLatin1String("optional")) == QLatin1String("true");
                if (!groups.empty() && !groups.back().sawFirst) {
                    Group& g = groups.back();
                    g.sawFirst = true;
                    if (command == QLatin1String("ud"))
                        g.skip = false;
                    else if (optional || hidden.contains(command))
                        g.skip = true;
                    if (command == QLatin1String("upr")) g.upr = true;
                }
                // Evaluated after the group's state was updated, so the command that hides a group
                // already falls under its own skip.
                if (!skipping()) {
                    if (command == QLatin1String("par") || command == QLatin1String("line") ||
                        command == QLatin1String("tab") || command == QLatin1String("cell") ||
                        command == QLatin1String("row"))
                        out += QLatin1Char(' ');
                }
            } else if (name == QLatin1String("chars")) {
                // readElementText() consumes the closing tag of chars too, and has to run even for
                // skipped text to move the reader on.
                const QString chars = reader.readElementText();
                if (!groups.empty()) groups.back().sawFirst = true;
                if (!skipping()) out += chars;
            }
        } else if (reader.isEndElement() && reader.name() == QLatin1String("group")) {
            if (!groups.empty()) groups.pop_back();
        }
    }
    return out;
}

// --- HTML --------------------------------------------------------------------------------------

QString htmlText(const QByteArray& html) {
    QTextDocument document;
    document.setHtml(QString::fromUtf8(html));
    return document.toPlainText();
}

// rtf.js's stored HTML is pretty-printed, a line end before every closing tag; those line ends are
// layout of the test file, not text of the document.
QString rtfJsHtmlText(const QByteArray& html) {
    QByteArray compact = html;
    // Left in place, such a line end would be read as a space and split a word that spans two
    // elements: "wo\n</span><span>rd" would come out as "wo rd".
    compact.replace("\n</", "</");
    // Line ends between a tag and the next opening tag. Those before closing tags are already gone
    // by now.
    compact.replace(">\n<", "><");
    return htmlText(compact);
}

// --- checks transcribed from test code ---------------------------------------------------------

struct Check {
    // "contains", "not-contains" or "equals"; main passes a check of another kind.
    QString kind;
    QString value;
};

// Maps a file name to its checks, in the order of the rows: name, kind and value, separated by
// tabs. A file with several rows collects them all, and a missing table gives an empty map.
QHash<QString, QList<Check>> ReadChecks(const QString& tsvPath) {
    QHash<QString, QList<Check>> checks;
    const QList<QByteArray> lines = readAll(tsvPath).split('\n');
    for (const QByteArray& line : lines) {
        if (line.isEmpty() || line.startsWith('#')) continue;
        const QList<QByteArray> fields = line.split('\t');
        // A file that has only notes gets no entry and is therefore reported as having no
        // expectation.
        if (fields.size() < 3 || fields[1] == "note") continue;
        checks[QString::fromUtf8(fields[0])].append(
            {QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2])});
    }
    return checks;
}

// --- the run -----------------------------------------------------------------------------------

struct Expectation {
    QString oracle; // what the expectation is
    QString text;   // expected text (whole-text oracles)
    // When this isn't empty, main runs the checks and ignores text.
    QList<Check> checks;
    // Set apart from text because an empty expected text is valid: it demands that our text be
    // empty too.
    bool present = false;
};

// The first folder of the relative path chooses the source of the expectation. If nothing is
// stored for the file, the result has present false and an empty oracle.
Expectation expectationFor(const QDir& corpus, const QString& relative) {
    Expectation e;
    const QFileInfo info(corpus.filePath(relative));
    const QString dir = info.absolutePath();
    const QString base = info.completeBaseName();
    // Returns false without touching e when the file doesn't exist, which lets callers try a
    // second format.
    const auto load = [&](const QString& path, const QString& oracle, auto convert) {
        if (!QFileInfo::exists(path)) return false;
        e.oracle = oracle;
        e.text = convert(readAll(path));
        e.present = true;
        return true;
    };
    const auto utf8 = [](const QByteArray& b) { return QString::fromUtf8(b); };
    const auto native = [](const QByteArray& b) { return pandocNativeText(QString::fromUtf8(b)); };
    if (relative.startsWith(QLatin1String("pandoc/"))) {
        if (!load(dir + '/' + base + ".native", QStringLiteral("pandoc AST"), native))
            load(dir + '/' + base + ".html", QStringLiteral("pandoc HTML"), htmlText);
    } else if (relative.startsWith(QLatin1String("striprtf/"))) {
        // Here the expected texts lie in a folder named text beside the one holding the documents.
        load(dir + "/../text/" + base + ".txt", QStringLiteral("striprtf text"), utf8);
    } else if (relative.startsWith(QLatin1String("rtfparserkit/"))) {
        if (!load(dir + '/' + base + ".xml", QStringLiteral("rtfparserkit events"),
                  rtfParserKitText))
            load(dir + '/' + base + ".txt", QStringLiteral("rtfparserkit text"), utf8);
    } else if (relative.startsWith(QLatin1String("RtfPipe/"))) {
        load(dir + '/' + base + ".html", QStringLiteral("RtfPipe HTML"), htmlText);
    } else if (relative.startsWith(QLatin1String("rtf.js/"))) {
        // One expected.html serves the folder, whatever the document in it is called.
        load(dir + "/expected.html", QStringLiteral("rtf.js HTML"), rtfJsHtmlText);
    } else {
        const QString project = relative.section('/', 0, 0);
        const auto checks = ReadChecks(corpus.filePath(project + "/EXPECTATIONS.tsv"));
        // Looked up by file name without its folder, so documents of one project that share a name
        // also share their checks.
        const auto found = checks.find(info.fileName());
        if (found != checks.end()) {
            e.oracle = project + QStringLiteral(" asserts");
            e.checks = found.value();
            e.present = true;
        }
    }
    return e;
}

// Our text without the list markers Word writes into \listtext and \pntext ("1.", "a)", a
// bullet), which the structural oracles (pandoc's AST, HTML lists) hold as list structure.
QString withoutListMarkers(const QString& text) {
    // Matches at the start of each line, so it needs the text before fold joins the lines. A
    // number or letter must be followed by a blank: "1. Item" and "(a) Item" become "Item", while
    // "1.5 cm" stays as it is, and so does "2024. " with its four digits.
    static const QRegularExpression marker(
        QStringLiteral(
            "^[ \\t]*(?:[\u2022\u00B7\u25AA\u25E6\u2043\u2023\u25CB\u25A0\u25A1\u25C6\u2756"
            "\u27A2\u2714o*-][ \\t]*|\\(?(?:[0-9]{1,3}|[a-zA-Z]|[ivxlcIVXLC]{1,6})[.)][ \\t]+)"),
        QRegularExpression::MultilineOption);
    QString stripped = text;
    stripped.replace(marker, QString());
    return stripped;
}

// The text as the pane draws it: runs in all capitals are shown upper-cased.
QString displayedText(const QTextDocument& document, int* images) {
    QString text;
    *images = 0;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin()) text += QLatin1Char('\n');
        // Capitals are a property of the format, and the fragment keeps the letters as typed, so
        // the case has to be applied run by run.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                ++*images;
                text += QLatin1Char(' ');
                continue;
            }
            QString piece = fragment.text();
            if (format.fontCapitalization() == QFont::AllUppercase) piece = piece.toUpper();
            text += piece;
        }
    }
    // Manual line breaks inside a paragraph become real line ends, which lets withoutListMarkers
    // see a line start after them.
    text.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
    return text;
}

// Cuts the same window from both texts, starting 20 characters before the first difference: if
// they part at index 50, both excerpts cover 30 to 89. from never exceeds either length, even when
// one text is the beginning of the other.
QString excerpt(const QString& a, const QString& b, QString* otherOut) {
    qsizetype i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i])
        ++i;
    const qsizetype from = std::max<qsizetype>(0, i - 20);
    *otherOut = b.mid(from, 60);
    return a.mid(from, 60);
}

int timePane(const QString& helpDir) {
    const QDir dir(helpDir);
    const QStringList names = dir.entryList({QStringLiteral("*.rtf")}, QDir::Files, QDir::Name);
    if (names.isEmpty()) {
        std::fprintf(stderr, "no documents in %s\n", qPrintable(helpDir));
        return 1;
    }
    // The documents are loaded by bare name below, and their sizes are looked up the same way, so
    // both depend on this directory.
    QDir::setCurrent(dir.absolutePath());
    RichTextPane pane;
    pane.resize(420, 300);
    pane.show();
    // Takes its own copy to sort and must not be given an empty list. With the 21 samples used
    // here it picks v[10], the exact middle.
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("%-26s %7s %9s %11s %13s\n", "document", "bytes", "cold ms", "median ms",
                "+ paint ms");
    for (const QString& name : names) {
        QElapsedTimer timer;
        timer.start();
        // The first load of this document in the process. The pane itself is reused from one
        // document to the next.
        pane.LoadFile(name);
        const double cold = timer.nsecsElapsed() / 1e6;
        std::vector<double> load, painted;
        for (int i = 0; i < 21; ++i) {
            timer.start();
            pane.LoadFile(name);
            load.push_back(timer.nsecsElapsed() / 1e6);
            timer.start();
            // Loads again so that there is something new to paint; the last column is therefore
            // load and paint together, not the extra cost of painting.
            pane.LoadFile(name);
            pane.viewport()->grab();
            painted.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("%-26s %7lld %9.2f %11.2f %13.2f\n", qPrintable(name), QFileInfo(name).size(),
                    cold, median(load), median(painted));
    }
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Must precede the QApplication, which picks its platform plugin when constructed. A platform
    // chosen by the user is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const qsizetype paneAt = args.indexOf(QStringLiteral("--pane"));
    if (paneAt >= 0) return timePane(args.value(paneAt + 1, QStringLiteral(".")));
    QString show;
    const qsizetype showAt = args.indexOf(QStringLiteral("--show"));
    if (showAt >= 0 && showAt + 1 < args.size()) {
        show = args[showAt + 1];
        // Removing the pair leaves CORPUS_DIR at index 0 whether it came before or after the
        // option.
        args.remove(showAt, 2);
    }
    QString root = args.value(0, qEnvironmentVariable("VANTOR_RTF_CORPUS"));
    // Reached with an empty argument as well as with an unset or empty variable.
    if (root.isEmpty()) root = QString::fromUtf8(VANTOR_RTF_CORPUS_DIR);
    const QDir corpus(root);
    if (!corpus.exists()) {
        std::fprintf(stderr, "no corpus at %s\n", qPrintable(root));
        return 1;
    }

    QStringList files;
    QDirIterator it(root, {QStringLiteral("*.rtf")}, QDir::Files | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(corpus.relativeFilePath(it.next()));
    // The iterator promises no order; sorting makes the reports of two runs comparable line by
    // line.
    files.sort();

    // agree, differ and noOracle add up to the number of files. markersOnly counts a part of
    // differ.
    int agree = 0, differ = 0, noOracle = 0, markersOnly = 0;
    QMap<QString, QPair<int, int>> byOracle; // agree, total
    double slowestMs = 0;
    QString slowest;
    std::printf("%-58s %-20s %7s %3s  %s\n", "file", "oracle", "ms", "img", "result");
    for (const QString& relative : files) {
        const QByteArray rtf = readAll(corpus.filePath(relative));
        QTextDocument document;
        QElapsedTimer timer;
        // Started after the file is in memory and read before the text is extracted, so the time
        // covers the reader filling the document and nothing else.
        timer.start();
        rtf::readRtf(rtf, document);
        const double ms = timer.nsecsElapsed() / 1e6;
        if (ms > slowestMs) {
            slowestMs = ms;
            slowest = relative;
        }
        int images = 0;
        const QString displayed = displayedText(document, &images);
        const QString ours = fold(displayed);
        // FILE has to be spelled as in the report, relative to the corpus. This prints the stored
        // text, so runs shown in capitals appear as typed.
        if (relative == show)
            std::printf("--- %s\n%s\n---\n", qPrintable(relative),
                        qPrintable(document.toPlainText()));

        const Expectation e = expectationFor(corpus, relative);
        QString result;
        bool ok = false;
        if (!e.present) {
            result = QStringLiteral("read (no stored expectation)");
            ++noOracle;
        } else if (!e.checks.isEmpty()) {
            QStringList failed;
            for (const Check& c : e.checks) {
                // Folded like our text; a value with a line end or a double space could otherwise
                // never match.
                const QString value = fold(c.value);
                const bool pass = c.kind == QLatin1String("contains")       ? ours.contains(value)
                                  : c.kind == QLatin1String("not-contains") ? !ours.contains(value)
                                  : c.kind == QLatin1String("equals")       ? ours == value
                                                                            : true;
                if (!pass) failed.append(c.kind + " '" + c.value + "'");
            }
            ok = failed.isEmpty();
            result = ok ? QStringLiteral("agrees (%1 checks)").arg(e.checks.size())
                        : QStringLiteral("DIFFERS: ") + failed.join(QStringLiteral("; "));
        } else {
            const QString expected = fold(e.text);
            ok = expected == ours;
            if (ok) {
                result = QStringLiteral("agrees");
            } else if (fold(withoutListMarkers(displayed)) == expected) {
                // ok stays false, so the file still counts as differing. Only our side is
                // stripped, since these oracles keep markers out of their text.
                result = QStringLiteral("differs only by the list markers we show");
                ++markersOnly;
            } else {
                QString theirs;
                const QString mine = excerpt(ours, expected, &theirs);
                // Both values go into a single arg() call, so a "%2" that occurs in our excerpt
                // isn't taken for a place marker.
                result = QStringLiteral("DIFFERS: ours \"%1\" | expected \"%2\"").arg(mine, theirs);
            }
        }
        if (e.present) {
            // The first file of an oracle creates its entry as 0 and 0.
            auto& tally = byOracle[e.oracle];
            tally.second++;
            if (ok) {
                tally.first++;
                ++agree;
            } else {
                ++differ;
            }
        }
        std::printf("%-58s %-20s %7.2f %3d  %s\n", qPrintable(relative), qPrintable(e.oracle), ms,
                    images, qPrintable(result));
    }
    std::printf("\n%-24s %6s %6s\n", "oracle", "agree", "files");
    for (auto i = byOracle.cbegin(); i != byOracle.cend(); ++i)
        std::printf("%-24s %6d %6d\n", qPrintable(i.key()), i.value().first, i.value().second);
    std::printf(
        "\n%d files read: %d agree, %d differ (%d of them only by list markers), %d without "
        "an expectation; slowest %.2f ms (%s)\n",
        int(files.size()), agree, differ, markersOnly, noOracle, slowestMs, qPrintable(slowest));
    return 0;
}
