#pragma once

#include <QByteArray>
#include <QString>

#include <sys/types.h>

namespace tornavel {

// Waits `milliseconds`, through any signal that interrupts the wait.
void PauseMilliseconds(int milliseconds);

// The lock by which programs working on one file take turns, held for the lifetime of the
// object and waited for `waitMilliseconds` at most. The file's folder is locked (flock):
// nothing is left behind, and the kernel releases the lock when its holder ends, however
// it ends. Where the folder cannot be locked so (some network file systems), a lock file
// "<file>.tornavel.lock" made exclusively serves instead; one left unchanged for a minute
// was left by a program that ended, and is taken over by moving it aside, which one
// program alone can do.
class FolderLock {
public:
    FolderLock(const QString& file, int waitMilliseconds);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return held_; }
    // Whether the lock is still this one's: a lock file may have been taken over from a
    // holder that stalled for over a minute.
    bool StillHeld() const;

private:
    bool TakeLockFile();
    int fd_ = -1;
    bool held_ = false;
    bool lockFileFailed_ = false;
    QByteArray lockFile_;
    dev_t device_ = 0;  // of the lock file, once made
    ino_t inode_ = 0;
};

} // namespace tornavel
