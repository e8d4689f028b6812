// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bounded_read.h"
#include "model/safe_save.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <csignal>
#include <memory>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Runs saveFileSafely and readBoundedFile against real files, links, FIFOs and devices in
// temporary folders. The save tests write through a name, then look at the bytes, the permission
// bits and the folder's listing, so a lost original or a left temporary shows up. Failures are
// real ones: a tiny tmpfs fills up, or the process's file-size limit is lowered for one call and
// then restored. The read tests put one kind of thing at a name and compare both the result and
// the returned bytes.
QByteArray contents(const QString& path) {
    QFile f(path);
    // A file that cannot be opened and an empty one both give an empty array, so only a comparison
    // with non-empty bytes proves anything.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // The flush brings out a write error that buffering would hide until the file closes. A failed
    // fixture aborts the whole run, as the checks after it would mean nothing.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush())
        qFatal("cannot write %s", qPrintable(path));
}

// What a folder holds, hidden files (a left temporary) included.
QStringList entries(const QString& folder) {
    // QDir::System is needed to list FIFOs and dangling links. The list comes sorted by name, so
    // two listings can be compared directly.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                  QDir::NoDotAndDotDot);
}

// A 64 KiB tmpfs, mounted for the test where the user may mount (root); unmounted at the end.
struct SmallDisk {
    QString path;
    bool mounted = false;
    // A failed mount is only recorded in mounted, so that the test can skip its row instead of
    // failing.
    explicit SmallDisk(const QString& where) : path(where) {
        QDir().mkpath(path);
        mounted =
            ::mount("tmpfs", QFile::encodeName(path).constData(), "tmpfs", 0, "size=64k") == 0;
    }
    ~SmallDisk() {
        if (mounted) ::umount2(QFile::encodeName(path).constData(), MNT_DETACH);
    }
};

} // namespace

// Saving never loses the file that was there, and reading a document never stalls on what is
// not a plain file.
class FileSafetyTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir_;
    QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

private slots:
    void newAndReplacedFiles() {
        const QString name = at("orbit.png");
        // Starts non-empty to prove that a successful save clears the message.
        QString error = QStringLiteral("stale");
        QVERIFY2(saveFileSafely(name, "first", &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        QCOMPARE(contents(name), QByteArray("first"));
        // The mask can only be read by setting it, so it is set to 0 and put back at once. With a
        // mask of 022 the new file must have mode 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(name).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0666 & ~mask);

        // A replaced file keeps its permission bits; a link keeps pointing at it.
        QVERIFY(::chmod(QFile::encodeName(name).constData(), 0640) == 0);
        const QString link = at("link.png");
        QVERIFY(QFile::link(name, link));
        QVERIFY2(saveFileSafely(link, "second", &error), qPrintable(error));
        QCOMPARE(contents(name), QByteArray("second"));
        // Renaming a new file onto the link's own path would have turned the link into a plain
        // file.
        QVERIFY(QFileInfo(link).isSymLink());
        QCOMPARE(::stat(QFile::encodeName(name).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0640u);
        // Exactly these two names: no temporary remains after either save.
        QCOMPARE(entries(dir_.path()), (QStringList{"link.png", "orbit.png"}));
        QFile::remove(link);
        QFile::remove(name);
    }

    // Every failure leaves the target as it was, removes the temporary and says why.
    void failuresLeaveTheTargetWhole_data() {
        QTest::addColumn<QString>("kind");
        // Whether something stands at the name beforehand. Only the disk and limit rows get the
        // old bytes from it; the special kinds build their own entry.
        QTest::addColumn<bool>("existing");
        QTest::addColumn<QString>("message");
        QTest::newRow("full disk, existing file")
            << "disk" << true << "The disk is full: orbit.png was not changed.";
        QTest::newRow("full disk, new name")
            << "disk" << false << "The disk is full: nothing was saved.";
        QTest::newRow("file-size limit, existing file")
            << "limit" << true
            << "The file would be larger than this system allows: orbit.png was not changed.";
        QTest::newRow("missing folder")
            << "folder" << false << "The folder does not exist: nothing was saved.";
        QTest::newRow("a FIFO") << "fifo" << true
                                << "orbit.png is not a plain file: nothing was saved.";
        QTest::newRow("a link to a device")
            << "device" << true << "orbit.png is not a plain file: nothing was saved.";
        QTest::newRow("a folder") << "dir" << true
                                  << "orbit.png is not a plain file: nothing was saved.";
        QTest::newRow("a link to nothing")
            << "dangling" << true << "orbit.png is a link to no file: nothing was saved.";
    }
    void failuresLeaveTheTargetWhole() {
        QFETCH(QString, kind);
        QFETCH(bool, existing);
        QFETCH(QString, message);
        QTemporaryDir scratch;
        QString folder = scratch.path();
        // Declared after scratch, so it is destroyed first: the tmpfs is unmounted before the
        // folder that holds it is removed.
        std::unique_ptr<SmallDisk> disk;
        if (kind == QLatin1String("disk")) {
            disk = std::make_unique<SmallDisk>(scratch.filePath(QStringLiteral("small")));
            if (!disk->mounted) QSKIP("mounting a small tmpfs needs root");
            folder = disk->path;
        } else if (kind == QLatin1String("folder")) {
            folder = scratch.filePath(QStringLiteral("no such folder"));
        }
        const QString name = QDir(folder).filePath(QStringLiteral("orbit.png"));
        const QByteArray old(9000, 'o');
        if (kind == QLatin1String("fifo"))
            QVERIFY(::mkfifo(QFile::encodeName(name).constData(), 0600) == 0);
        else if (kind == QLatin1String("device"))
            QVERIFY(QFile::link(QStringLiteral("/dev/null"), name));
        else if (kind == QLatin1String("dir"))
            QVERIFY(QDir().mkdir(name));
        else if (kind == QLatin1String("dangling"))
            QVERIFY(QFile::link(scratch.filePath(QStringLiteral("gone")), name));
        else if (existing)
            put(name, old);
        // Taken once the fixture is in place, so any later difference comes from the save.
        const QStringList before = entries(folder);
        // More than the disk holds besides the old file; under the limit, more than the limit.
        const QByteArray bytes(200 * 1024, 'n');
        QString error;
        bool saved = false;
        if (kind == QLatin1String("limit")) {
            struct rlimit was {};
            ::getrlimit(RLIMIT_FSIZE, &was);
            struct rlimit small = was;
            // Only the soft limit goes down, since a process without privileges could not raise a
            // lowered hard limit again.
            small.rlim_cur = 64 * 1024;
            // By default SIGXFSZ kills the process when a write passes the limit; ignored, it lets
            // the write fail with an error instead.
            auto previous = std::signal(SIGXFSZ, SIG_IGN);
            QVERIFY(::setrlimit(RLIMIT_FSIZE, &small) == 0);
            // The result is checked only after the limit and the handler are restored, because a
            // failing check returns from the function at once.
            saved = saveFileSafely(name, bytes, &error);
            ::setrlimit(RLIMIT_FSIZE, &was);
            std::signal(SIGXFSZ, previous);
        } else {
            saved = saveFileSafely(name, bytes, &error);
        }
        QVERIFY(!saved);
        QCOMPARE(error, message);
        // For the dangling link this also shows that its target was not created, as that would lie
        // in the same folder.
        QCOMPARE(entries(folder), before);
        if (kind == QLatin1String("fifo")) {
            struct stat st {};
            // Looks at the type without opening it, since opening a FIFO to read would block with
            // no writer.
            QVERIFY(::lstat(QFile::encodeName(name).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
        } else if (kind == QLatin1String("device")) {
            QVERIFY(QFileInfo(name).isSymLink());
        } else if (existing && kind != QLatin1String("dir") && kind != QLatin1String("dangling")) {
            QCOMPARE(contents(name), old);
        }
    }

    // Documents: only regular files within the limit, read whole; nothing that can block.
    void boundedReads_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("read");
        QTest::newRow("a document") << "file" << true;
        QTest::newRow("an empty file") << "empty" << true;
        QTest::newRow("at the limit") << "limit" << true;
        QTest::newRow("one byte over the limit") << "over" << false;
        QTest::newRow("a link to a FIFO") << "fifo" << false;
        QTest::newRow("a link to /proc/kmsg") << "kmsg" << false;
        // Its reported size passes any limit, so a check of the size alone would let it through.
        QTest::newRow("a /proc file (size 0, not empty)") << "proc" << false;
        QTest::newRow("a link to a device") << "device" << false;
        QTest::newRow("a folder") << "dir" << false;
        QTest::newRow("a missing file") << "missing" << false;
    }
    void boundedReads() {
        QFETCH(QString, kind);
        QFETCH(bool, read);
        // The limit is inclusive: 4194304 bytes are read, 4194305 are refused.
        constexpr qint64 kLimit = 4 * 1024 * 1024;
        QTemporaryDir scratch;
        const QString name = scratch.filePath(QStringLiteral("Help(20).rtf"));
        // Stays empty for the empty file and for every refused kind. That is why the oversized
        // file is written directly, without setting it.
        QByteArray expected;
        if (kind == QLatin1String("file"))
            expected = "{\\rtf1 text\\par}";
        else if (kind == QLatin1String("limit"))
            expected = QByteArray(kLimit, 'x');
        else if (kind == QLatin1String("over"))
            put(name, QByteArray(kLimit + 1, 'x'));
        if (kind == QLatin1String("file") || kind == QLatin1String("limit") ||
            kind == QLatin1String("empty"))
            put(name, expected);
        const QString fifo = scratch.filePath(QStringLiteral("fifo"));
        // Nothing ever opens the writing end, so a plain blocking open would hang the test here.
        if (kind == QLatin1String("fifo")) {
            QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
            QVERIFY(QFile::link(fifo, name));
        } else if (kind == QLatin1String("kmsg")) {
            QVERIFY(QFile::link(QStringLiteral("/proc/kmsg"), name));
        } else if (kind == QLatin1String("proc")) {
            QVERIFY(QFile::link(QStringLiteral("/proc/self/status"), name));
        } else if (kind == QLatin1String("device")) {
            // This device never reaches an end, so reading until the end would not finish.
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), name));
        } else if (kind == QLatin1String("dir")) {
            QVERIFY(QDir().mkdir(name));
        }
        // Old content must go in every case: a refused read has to leave the array empty, not
        // untouched.
        QByteArray bytes = "stale";
        QCOMPARE(readBoundedFile(name, kLimit, &bytes), read);
        QCOMPARE(bytes, expected);
    }
};

QTEST_GUILESS_MAIN(FileSafetyTest)
#include "test_file_safety.moc"
