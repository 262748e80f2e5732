#include "platform/folder_lock.h"

#include "platform/save_file.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <ctime>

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

FolderLock::FolderLock(const QString& file, int waitMilliseconds)
{
    const QFileInfo info(file);
    lockFile_ = QFile::encodeName(info.absoluteFilePath()) + ".tornavel.lock";
    // Read access is all a lock needs; O_DIRECTORY refuses anything but a folder.
    fd_ = ::open(QFile::encodeName(info.absolutePath()).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    bool flocks = fd_ >= 0;
    // Tried without blocking, again after short pauses: a blocking flock could only be
    // cut short by a signal, which the program uses to end the session.
    const QDeadlineTimer deadline(std::max(waitMilliseconds, 0));
    int pauseMs = 1;
    for (;;) {
        if (flocks && ::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // Any other error is a file system that does not lock folders.
        if (flocks && errno != EWOULDBLOCK && errno != EINTR)
            flocks = false;
        if (!flocks && TakeLockFile()) {
            held_ = true;
            return;
        }
        if (lockFileFailed_ || deadline.hasExpired())
            return;
        PauseMilliseconds(static_cast<int>(std::min<qint64>(pauseMs, std::max<qint64>(deadline.remainingTime(), 1))));
        pauseMs = std::min(pauseMs * 2, 20);
    }
}

bool FolderLock::TakeLockFile()
{
    const int fd = ::open(lockFile_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW, 0644);
    struct stat st {};
    if (fd >= 0) {
        const bool known = ::fstat(fd, &st) == 0;
        ::close(fd);
        device_ = st.st_dev;
        inode_ = st.st_ino;
        lockFileFailed_ = !known;
        return known;
    }
    if (errno != EEXIST) {
        lockFileFailed_ = true;
        return false;
    }
    // Its change time: a lock file is never written, and a rename changes it too.
    if (::lstat(lockFile_.constData(), &st) != 0 || !UnchangedForAMinute(st.st_ctime))
        return false;
    // Left by a program that ended. Two programs may both find it so: each moves it aside
    // under a name of its own, and only the one that moved the file it found removes it.
    const QByteArray aside = lockFile_.chopped(4) + NewOwnFileId() + ".tmp";
    if (::rename(lockFile_.constData(), aside.constData()) != 0)
        return false;
    struct stat moved {};
    if (::lstat(aside.constData(), &moved) == 0 && moved.st_dev == st.st_dev && moved.st_ino == st.st_ino) {
        ::unlink(aside.constData());
        return false;  // made anew at the next try
    }
    // Another's lock, made since, was moved instead: it goes back, unless a third program
    // made one meanwhile.
    (void)::link(aside.constData(), lockFile_.constData());
    ::unlink(aside.constData());
    return false;
}

bool FolderLock::StillHeld() const
{
    if (!held_ || inode_ == 0)
        return held_;
    struct stat st {};
    return ::lstat(lockFile_.constData(), &st) == 0 && st.st_dev == device_ && st.st_ino == inode_;
}

FolderLock::~FolderLock()
{
    if (held_ && inode_ != 0 && StillHeld())
        ::unlink(lockFile_.constData());
    // Closing the last descriptor of the open folder releases its lock.
    if (fd_ >= 0)
        ::close(fd_);
}

} // namespace tornavel
