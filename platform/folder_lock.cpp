#include "platform/folder_lock.h"

#include "platform/save_file.h"

#include <QDeadlineTimer>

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

// Opens the lock file beside `file` at `name`, never a link and without waiting should
// something else have that name. A new one is made as every file of the program's own beside
// it, with its mode, and only then linked to the lock's name, replacing nothing: where users
// share the file, each can open a lock that another left, however it ended. What is already at
// the name is opened as it is.
int OpenLockFile(const QByteArray& name, const QString& file)
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        int linked = -1, error = 0;
        {
            NewOwnFile made;  // its own name goes with it
            if (made.Write(file, u"tmp", {}, nullptr)) {
                linked = ::link(made.Name().constData(), name.constData());
                error = errno;
            }
        }
        // Made at the name where the file system has no hard links (nor modes of its own).
        const int create = linked != 0 && error != EEXIST ? O_CREAT : 0;
        // For writing, which a network file system asks of an exclusive lock.
        const int fd =
            ::open(name.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW | create, 0666);
        if (fd >= 0 || errno != ENOENT)
            return fd;  // else the name went meanwhile
    }
    return -1;
}

} // namespace

FolderLock::FolderLock(const QString& file, int waitMilliseconds) : name_(OwnFilePath(file, u"lock"))
{
    // Tried without blocking, again after short pauses: a blocking flock could only be
    // cut short by a signal, which the program uses to end the session.
    const QDeadlineTimer deadline(std::max(waitMilliseconds, 0));
    int fd = -1;
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 20)) {
        if (fd < 0)
            fd = OpenLockFile(name_, file);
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
