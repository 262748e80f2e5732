#include "platform/folder_lock.h"

#include "platform/save_file.h"

#include <QDeadlineTimer>
#include <QFile>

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

FolderLock::FolderLock(const QString& file, int waitMilliseconds) : name_(OwnFilePath(file, u"lock"))
{
    // Tried without blocking, again after short pauses: a blocking flock could only be
    // cut short by a signal, which the program uses to end the session.
    const QDeadlineTimer deadline(std::max(waitMilliseconds, 0));
    const QByteArray target = QFile::encodeName(file);
    int fd = -1;
    for (int pauseMs = 1;; pauseMs = std::min(pauseMs * 2, 20)) {
        // Opened for writing, which a network file system asks of an exclusive lock; never
        // a link, and without waiting should something else have that name.
        if (fd < 0) {
            fd = ::open(name_.constData(), O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0666);
            // With the mode of the file it guards, as every file of the program's own beside
            // it: where users share that file, each can open the lock that another left. Only
            // a lock as the program makes it: a user's file linked or moved here keeps its mode.
            struct stat st {}, lock {};
            if (fd >= 0 && ::fstat(fd, &lock) == 0 && S_ISREG(lock.st_mode) && lock.st_uid == ::geteuid()
                && lock.st_nlink == 1 && lock.st_size == 0 && ::stat(target.constData(), &st) == 0)
                (void)::fchmod(fd, st.st_mode & 0666);
        }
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
    if (NameLeadsTo(name_, fd_))
        ::unlink(name_.constData());
    ::close(fd_);
}

} // namespace tornavel
