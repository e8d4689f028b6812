// SPDX-License-Identifier: GPL-3.0-or-later
// Lesson files: a full lesson round-trips to the same bytes, and hostile files are refused whole
// with a sentence naming the first bad key.
#include "model/lesson_file.h"
#include "support/test_support.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

namespace {

// The limits parseLesson checks against, kept to a few names so that a test can easily pick a box,
// planet or window that is not known.
LessonRules rules() {
    LessonRules r;
    r.boxes[QStringLiteral("txtPeri")] = {0, 1e9, false, "km"};
    r.boxes[QStringLiteral("txtApo")] = {0, 1e9, false, "km"};
    r.boxes[QStringLiteral("txtIncl")] = {-180, 180, false, "degrees"};
    r.planets = {QStringLiteral("Earth"), QStringLiteral("Mars")};
    r.windows = {QStringLiteral("frmGroundTrack"), QStringLiteral("frmPlots")};
    r.readouts = {QStringLiteral("lblOutput(0)"), QStringLiteral("lblOutput(1)")};
    return r;
}

// Sets many fields to values that differ from an empty lesson, using only names that rules()
// accepts. The accented title, the line break in the notes and the long decimals test text
// escaping and number precision in the round trip.
Lesson fullLesson() {
    Lesson l;
    l.title = QStringLiteral("Molniya — why 63.4°?");
    l.notes = QStringLiteral("Watch the apoapsis.\nWhat is the period?");
    l.planet = QStringLiteral("Mars");
    l.shapeMode = QStringLiteral("Apsis");
    l.values = {{QStringLiteral("txtPeri"), QStringLiteral("600")},
                {QStringLiteral("txtApo"), QStringLiteral("39873.25")},
                {QStringLiteral("txtIncl"), QStringLiteral("63.4")}};
    l.panX = -12;
    l.panY = 3;
    // Fifteen significant digits: a writer that rounds to fewer would fail the equality check
    // after parsing.
    l.satAngleDeg = 123.456789012345;
    l.simTimeSec = 86400.125;
    l.speed = 8;
    l.playing = true;
    l.windows = {QStringLiteral("frmPlots")};
    l.hiddenReadouts = {QStringLiteral("lblOutput(1)")};
    l.pins = {{QStringLiteral("Earth"), {{QStringLiteral("txtPeri"), QStringLiteral("300")}}}};
    l.burn = LessonBurn{0.1, -0.25, 0};
    l.style = QStringLiteral("Projector");
    return l;
}

// Builds an otherwise valid lesson with one extra key, so a refusal can be traced to that key. The
// value goes in as raw JSON: text needs its own quotes, and broken JSON can be passed on purpose.
// For example, "speed" and "3" end the object with "speed": 3}.
QByteArray withKey(const char* key, const char* valueJson) {
    return QByteArray(R"({"format": "vantor-lesson", "version": 1, ")") + key + "\": " + valueJson +
           "}";
}

} // namespace

// The slots go from the accepted cases to refused contents and then refused files. Contents go
// straight to parseLesson, while file cases use readLessonFile with real paths, since a path can
// be wrong before any text is read.
class LessonFileTest : public QObject {
    Q_OBJECT
private slots:
    void roundTripIsExactAndStable() {
        const Lesson l = fullLesson();
        const QByteArray first = lessonJson(l);
        const LessonReading r = parseLesson(first, rules());
        QVERIFY2(r.ok, qPrintable(r.error));
        QVERIFY(r.lesson == l);
        // Writing the parsed lesson again must give the same bytes, which also fails if key order
        // or number formatting varies between saves.
        QCOMPARE(lessonJson(r.lesson), first);
    }

    // Keys the parser does not know are skipped at the top level and inside values, so the lesson
    // still opens. An unknown window name, by contrast, is refused in the table below.
    void minimalLessonAndUnknownKeys() {
        const LessonReading r = parseLesson(
            R"({"format":"vantor-lesson","version":1,"future":{"x":1},
                "values":{"txtPeri":"700","txtNotABox":"x"}})",
            rules());
        QVERIFY2(r.ok, qPrintable(r.error));
        // A missing key leaves the field unset instead of filling in a planet.
        QVERIFY(!r.lesson.planet);
        // Only txtPeri survives: txtNotABox is not in the rules, so it is dropped even though its
        // text is not a number.
        QCOMPARE(r.lesson.values.size(), size_t(1));
        QCOMPARE(r.lesson.values.at(QStringLiteral("txtPeri")), QStringLiteral("700"));
    }

    // Each reason is a fragment the error must contain, often the key's path, so a row fails if
    // the file is refused for some other cause.
    void hostileContents_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("reason");
        const QByteArray full = lessonJson(fullLesson());
        QTest::newRow("truncated") << full.left(full.size() / 2) << "not JSON text";
        QTest::newRow("not JSON") << QByteArray("\x89PNG\r\n\x1a\n") << "not JSON text";
        QTest::newRow("an array") << QByteArray("[1,2]") << "not an object";
        QTest::newRow("no format") << QByteArray(R"({"version":1})") << "format: “vantor-lesson”";
        QTest::newRow("newer version")
            << QByteArray(R"({"format":"vantor-lesson","version":2})") << "newer Vantor";
        QTest::newRow("version as text")
            << QByteArray(R"({"format":"vantor-lesson","version":"1"})") << "version:";
        // 100000 open brackets would exhaust the stack of a parser that recursed without a depth
        // limit; it must come back as an ordinary error.
        QTest::newRow("deeply nested") << withKey("notes", QByteArray(100000, '[')) << "not JSON";
        QTest::newRow("NaN") << withKey("panX", "NaN") << "not JSON";
        // 1e309 is beyond the largest double, about 1.8e308, so it fails as JSON. The 1e300 in the
        // next row fits a double and gets as far as the key's own range check.
        QTest::newRow("1e309") << withKey("simTimeSec", "1e309") << "not JSON";
        QTest::newRow("time out of range") << withKey("simTimeSec", "1e300") << "simTimeSec:";
        QTest::newRow("string in number") << withKey("speed", R"("fast")") << "speed: a number";
        QTest::newRow("speed not offered") << withKey("speed", "3") << "speed: 3 is not one";
        QTest::newRow("huge title")
            << withKey("title", '"' + QByteArray(200000, 'a') + '"') << "title: the text is longer";
        QTest::newRow("unknown planet") << withKey("planet", R"("Pluto")") << "planet: expected";
        QTest::newRow("box out of range")
            << withKey("values", R"({"txtIncl":"500"})") << "values.txtIncl: Expected";
        QTest::newRow("box not a number")
            << withKey("values", R"({"txtPeri":"abc"})") << "values.txtPeri:";
        // Box values are kept as text, so a bare 600 is refused although "600" would pass.
        QTest::newRow("box as number")
            << withKey("values", R"({"txtPeri":600})") << "values.txtPeri: the box's text";
        QTest::newRow("playing as text") << withKey("playing", R"("yes")") << "playing:";
        QTest::newRow("unknown window")
            << withKey("windows", R"(["frmSecret"])") << "windows: “frmSecret”";
        // Seven pins, one over the limit. The whole lesson is refused; the list is not cut to six.
        QTest::newRow("too many pins")
            << withKey("pins", R"([{"planet":"Earth"},{"planet":"Earth"},{"planet":"Earth"},
                {"planet":"Earth"},{"planet":"Earth"},{"planet":"Earth"},{"planet":"Earth"}])")
            << "pins: at most 6";
        QTest::newRow("pin without planet") << withKey("pins", R"([{}])") << "pins[0].planet";
        // Pin values obey the same box limits as the main ones: −1 is below txtApo's minimum of 0.
        // The error path names the pin by its index, counted from 0.
        QTest::newRow("pin's bad value")
            << withKey("pins", R"([{"planet":"Earth","values":{"txtApo":"-1"}}])")
            << "pins[0].values.txtApo:";
        QTest::newRow("burn too big") << withKey("burn", R"({"prograde":9})") << "burn.prograde:";
        QTest::newRow("unknown style") << withKey("style", R"("Neon")") << "style:";
    }
    void hostileContents() {
        QFETCH(QByteArray, json);
        QFETCH(QString, reason);
        const LessonReading r = parseLesson(json, rules());
        QVERIFY(!r.ok);
        QVERIFY2(r.error.contains(reason), qPrintable(r.error));
        // A refused lesson comes back empty, so no fields read before the bad key can leak to the
        // caller.
        QVERIFY(r.lesson == Lesson());
    }

    void hostileFiles() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const LessonRules rs = rules();
        // A folder, a FIFO, a file over 1 MiB, a missing file.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.vantor")));
        // A directory can exist under a lesson's file name, so the name alone must not be enough.
        QVERIFY(!readLessonFile(dir.filePath(QStringLiteral("folder.vantor")), rs).ok);
        const QString fifo = dir.filePath(QStringLiteral("pipe.vantor"));
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        // Opening a FIFO for reading normally waits until something opens it for writing. Nothing
        // does here, so a plain blocking open would hang the whole test run.
        const LessonReading fromFifo = readLessonFile(fifo, rs); // must not block
        QVERIFY(!fromFifo.ok);
        QVERIFY2(fromFifo.error.contains(QStringLiteral("not a file")), qPrintable(fromFifo.error));
        QFile big(dir.filePath(QStringLiteral("big.vantor")));
        QVERIFY(big.open(QIODevice::WriteOnly));
        // Resizing sets the length without writing data, so the size limit is tested without
        // filling the disk.
        QVERIFY(big.resize(100 * 1024 * 1024)); // 100 MB, sparse
        big.close();
        const LessonReading fromBig = readLessonFile(big.fileName(), rs);
        QVERIFY(!fromBig.ok);
        QVERIFY2(fromBig.error.contains(QStringLiteral("1 MiB")), qPrintable(fromBig.error));
        // Only the refusal is checked here, not the wording.
        QVERIFY(!readLessonFile(dir.filePath(QStringLiteral("none.vantor")), rs).ok);
        // And a good one.
        QFile good(dir.filePath(QStringLiteral("good.vantor")));
        QVERIFY(good.open(QIODevice::WriteOnly));
        good.write(lessonJson(fullLesson()));
        // Closing flushes the buffered bytes; the reader opens the path separately and could
        // otherwise see an incomplete file.
        good.close();
        QVERIFY(readLessonFile(good.fileName(), rs).lesson == fullLesson());
    }
};

// Runs without an application object, which is enough because no test here needs an event loop or
// a window.
QTEST_APPLESS_MAIN(LessonFileTest)
#include "test_lesson_file.moc"
