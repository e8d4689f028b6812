// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/safe_save.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The reason for an errno, as the first half of the message.
QString reasonFor(int err) {
    switch (err) {
    case ENOSPC:
        return QStringLiteral("The disk is full");
    case EDQUOT:
        return QStringLiteral("The disk quota is used up");
    case EACCES:
    case EPERM:
        return QStringLiteral("Permission to write there is denied");
    case EROFS:
        return QStringLiteral("The disk is read-only");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("The folder does not exist");
    case ENAMETOOLONG:
        return QStringLiteral("The name is too long");
    case EFBIG:
        return QStringLiteral("The file would be larger than this system allows");
    case EIO:
        return QStringLiteral("The disk reported an error");
    // Other codes fall back on the system's own text, which arrives in the local encoding.
    default:
        return QString::fromLocal8Bit(std::strerror(err));
    }
}

QString sentence(const QString& reason, const QString& name, bool existed) {
    // Both values go in through one arg call, so a file name that itself contains "%1" is not
    // substituted a second time.
    return existed ? QStringLiteral("%1: %2 was not changed.").arg(reason, name)
                   : QStringLiteral("%1: nothing was saved.").arg(reason);
}

// write may accept only part of the bytes, so the pointer and the remaining size move on by what
// was taken until nothing is left. Empty data succeeds without a call. On false, errno holds the
// reason.
bool writeAll(int fd, const char* data, qsizetype size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, static_cast<size_t>(size));
        if (n < 0) {
            // A signal arrived before anything was written, so the same bytes are tried again.
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) {
            // A result of 0 sets no errno and makes no progress; without this the loop could spin
            // or the caller report a stale reason.
            errno = EIO;
            return false;
        }
        data += n;
        size -= n;
    }
    return true;
}

} // namespace

bool saveFileSafely(const QString& target, const QByteArray& bytes, QString* error) {
    QString reason;
    bool existed = false;
    QString path = QDir::cleanPath(QFileInfo(target).absoluteFilePath());
    const QString shownName = QFileInfo(target).fileName();
    // Captures existed by reference, so the wording follows what stat has found by the time of the
    // call.
    auto fail = [&](const QString& why) {
        if (error) *error = sentence(why, shownName, existed);
        return false;
    };
    if (shownName.isEmpty()) return fail(QStringLiteral("The name is empty"));

    struct stat st {};
    const QByteArray native = QFile::encodeName(path);
    // stat follows links, so a link to a missing file fails with ENOENT and is told apart from a
    // new name further down.
    if (::stat(native.constData(), &st) == 0) {
        existed = true;
        if (!S_ISREG(st.st_mode)) {
            if (error)
                *error =
                    QStringLiteral("%1 is not a plain file: nothing was saved.").arg(shownName);
            return false;
        }
        // A link: the file it names is the one replaced.
        const QString resolved = QFileInfo(path).canonicalFilePath();
        if (!resolved.isEmpty()) path = resolved;
    } else if (errno != ENOENT) {
        return fail(reasonFor(errno));
    } else if (QFileInfo(path).isSymLink()) {
        // A link that points nowhere: writing through it could create a file anywhere.
        if (error)
            *error = QStringLiteral("%1 is a link to no file: nothing was saved.").arg(shownName);
        return false;
    }

    const QFileInfo where(path);
    // mkstemp overwrites the six X's in place, so this buffer afterwards holds the real temporary
    // name used by unlink and rename.
    QByteArray pattern = QFile::encodeName(where.absolutePath() + QStringLiteral("/.") +
                                           where.fileName() + QStringLiteral(".XXXXXX"));
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) return fail(reasonFor(errno));
    const char* temporary = pattern.constData();
    // err is passed by value, so errno is read before close and unlink can change it. open is
    // false once close has been tried, so the descriptor is not closed twice.
    auto abandon = [&](int err, bool open) {
        if (open) ::close(fd);
        ::unlink(temporary);
        return fail(reasonFor(err));
    };

    mode_t mode = 0;
    if (existed) {
        mode = st.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        // A umask of 022 gives 0644. Setting the mode is needed because mkstemp creates its file
        // for the owner alone.
        mode = 0666 & ~mask;
    }
    if (::fchmod(fd, mode) != 0) return abandon(errno, true);
    if (!writeAll(fd, bytes.constData(), bytes.size())) return abandon(errno, true);
    // The data must reach the disk before the rename, or a crash could leave the target's name on
    // an incomplete file.
    if (::fsync(fd) != 0) return abandon(errno, true);
    if (::close(fd) != 0) return abandon(errno, false);
    if (::rename(temporary, QFile::encodeName(path).constData()) != 0) return abandon(errno, false);
    // The rename itself is on the disk once the folder is.
    const int dir = ::open(QFile::encodeName(where.absolutePath()).constData(),
                           O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place here, so failing to open or sync the folder does not fail
    // the save.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    if (error) error->clear();
    return true;
}
