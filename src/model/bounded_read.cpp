// SPDX-License-Identifier: GPL-3.0-or-later
#include "model/bounded_read.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/vfs.h>
#include <unistd.h>
#include <utility>

namespace {

// The kernel's own file systems: their files report a size of 0 or one page whatever they
// hold, and some (/proc/kmsg) block a read until the kernel has something to say or are
// changed by being read.
constexpr long kProcMagic = 0x9fa0;
constexpr long kSysfsMagic = 0x62656572;

struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

bool readBoundedFile(const QString& path, qint64 maxBytes, QByteArray* bytes) {
    bytes->clear();
    const QByteArray native = QFile::encodeName(path);
    struct stat before {};
    if (native.isEmpty() || ::stat(native.constData(), &before) != 0 || !S_ISREG(before.st_mode))
        return false;
    if (before.st_size > maxBytes) return false;

    Descriptor file;
    file.fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (file.fd < 0) return false;
    // The file opened is the one looked at (not one swapped in between).
    struct stat st {};
    if (::fstat(file.fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_dev != before.st_dev ||
        st.st_ino != before.st_ino || st.st_size > maxBytes)
        return false;
    struct statfs fs {};
    if (::fstatfs(file.fd, &fs) != 0 || static_cast<long>(fs.f_type) == kProcMagic ||
        static_cast<long>(fs.f_type) == kSysfsMagic)
        return false;

    // One byte more than reported: a file longer than it says is refused.
    QByteArray data(static_cast<qsizetype>(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    while (got < data.size()) {
        const ssize_t n =
            ::read(file.fd, data.data() + got, static_cast<size_t>(data.size() - got));
        if (n < 0) {
            if (errno == EINTR) continue;
            return false; // EAGAIN too: a regular file that would block is not one to wait for
        }
        if (n == 0) break;
        got += n;
    }
    if (got > st.st_size) return false;
    data.truncate(got);
    *bytes = std::move(data);
    return true;
}
