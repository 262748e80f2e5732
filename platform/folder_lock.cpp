#include "platform/folder_lock.h"

#include "platform/save_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tornavel {

void PauseMilliseconds(int milliseconds)
{
    timespec pause{milliseconds / 1000, (milliseconds % 1000) * 1000000L};
    while (::nanosleep(&pause, &pause) != 0 && errno == EINTR) {
    }
}

namespace {

// Whether a file is a lock file as the program makes it: what else is at the lock's name (a
// file of the user's linked or moved there, another user's, a FIFO) keeps its name.
bool IsLockAsMade(int fd)
{
    struct stat st {};
    return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() && st.st_nlink == 1
           && st.st_size == 0;
}

// Opens the lock file at `name` in `folder`, never a link and without waiting should something
// else have that name. A new one has the mode of the file it guards before it has its name,
// so that where users share that file each can open a lock another left, however it ended:
// it is made without a name, or where the file system cannot, named and given the mode just
// after. A file already at the name is opened as it is.
int OpenLockFile(const QByteArray& name, const QByteArray& folder, const QByteArray& guarded)
{
    // For writing, which a network file system asks of an exclusive lock.
    constexpr int kOpen = O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW;
    struct stat st {};
    const bool known = ::stat(guarded.constData(), &st) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        int fd = ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        if (fd >= 0 && known)
            (void)::fchmod(fd, st.st_mode & 0666);
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        if (fd >= 0 && ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
            return fd;
        const bool taken = fd >= 0 && errno == EEXIST;
        if (fd >= 0)
            ::close(fd);
        if (!taken && (fd = ::open(name.constData(), kOpen | O_CREAT | O_EXCL, 0666)) >= 0) {
            if (known)
                (void)::fchmod(fd, st.st_mode & 0666);
            return fd;
        }
        // Else the file at the name, also where the user may not make one in the folder.
        if ((fd = ::open(name.constData(), kOpen)) >= 0 || errno != ENOENT)
            return fd;  // else the name went meanwhile, or the folder is gone
    }
    return -1;
}

} // namespace

FolderLock::FolderLock(const QString& file, int waitMilliseconds) : name_(OwnFilePath(file, u"lock"))
{
    // Tried without blocking, again after short pauses: a blocking flock could only be
    // cut short by a signal, which the program uses to end the session.
    const QDeadlineTimer deadline(std::max(waitMilliseconds, 0));
    const QByteArray target = QFile::encodeName(file);
    const QByteArray folder = QFile::encodeName(QFileInfo(file).absolutePath());
    int fd = -1;
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 20)) {
        if (fd < 0)
            fd = OpenLockFile(name_, folder, target);
        const bool locked = fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
        const int error = errno;
        // Locked, it is the lock only while its name still leads to it: the holder before
        // may have removed the name just before it let go.
        if (locked && NameLeadsTo(name_, fd)) {
            fd_ = fd;
            return;
        }
        // ESTALE: the file went as it was locked, on a network file system.
        if (locked || error == ESTALE) {
            ::close(std::exchange(fd, -1));
        } else if (error != EWOULDBLOCK && error != EINTR) {
            break;  // files cannot be locked here, or the folder is gone
        }
        if (deadline.hasExpired())
            break;
        if (!locked) {
            const qint64 left = std::max<qint64>(deadline.remainingTime(), 1);
            PauseMilliseconds(static_cast<int>(std::min<qint64>(pauseMs, left)));
        }
    }
    if (fd >= 0)
        ::close(fd);
}

FolderLock::~FolderLock()
{
    if (fd_ < 0)
        return;
    // The name goes while the lock is still held: whoever locks the file next sees it gone
    // and makes it anew.
    if (IsLockAsMade(fd_) && NameLeadsTo(name_, fd_))
        ::unlink(name_.constData());
    ::close(fd_);
}

} // namespace tornavel
