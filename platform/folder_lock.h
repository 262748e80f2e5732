#pragma once

#include <QByteArray>
#include <QString>

namespace tornavel {

// Waits `milliseconds`, through any signal that interrupts the wait.
void PauseMilliseconds(int milliseconds);

// The lock by which programs working on one file take turns, held for the lifetime of the
// object and waited for `waitMilliseconds` at most: an flock on the regular file
// "<file>.tornavel.lock" beside it, held through its open descriptor. A network file system
// keeps a regular file's lock at the server (a folder's only on each machine), and the
// kernel or the server lets go of it when its holder ends, however it ends: nothing is
// judged by age. The holder removes the name before it lets go, so nothing is left, and a
// program that locked a file whose name was removed meanwhile lets it go and takes the name
// anew. Where files cannot be locked at all, it is not held.
class FolderLock {
public:
    FolderLock(const QString& file, int waitMilliseconds);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool Held() const { return fd_ >= 0; }

private:
    QByteArray name_;
    int fd_ = -1;
};

} // namespace tornavel
