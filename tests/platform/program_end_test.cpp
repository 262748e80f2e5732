// What a program leaves when it ends: a lock that its end releases, and a save that
// exit() runs.

#include "platform/folder_lock.h"
#include "platform/save_at_exit.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <tuple>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace tornavel;

namespace {

// Whether process `pid` has the file `name` open, other than as `inherited`.
bool HasOpen(pid_t pid, const QByteArray& name, int inherited)
{
    for (int fd = 0; fd < 64; ++fd) {
        if (fd == inherited)
            continue;
        char target[4096];
        const QByteArray link = "/proc/" + QByteArray::number(pid) + "/fd/" + QByteArray::number(fd);
        const ssize_t length = ::readlink(link.constData(), target, sizeof target);
        if (length > 0 && QByteArray(target, int(length)) == name)
            return true;
    }
    return false;
}

// A child process that takes the lock on the history in `folder` and says whether it holds
// it on `ready`, then holds it until it is killed. It does not keep `other` open, though its
// number stays taken.
pid_t LockHolder(const QString& folder, int ready, int other)
{
    const pid_t holder = ::fork();
    if (holder == 0) {
        ::dup2(::open("/dev/null", O_RDONLY), other);
        const FolderLock lock(folder + "/CLS.dat", 5000);
        [[maybe_unused]] const ssize_t written = ::write(ready, lock.Held() ? "y" : "n", 1);
        ::alarm(30);
        for (;;)
            ::pause();
    }
    return holder;
}

} // namespace

// A living holder keeps the others out; killed, it keeps no one out, and a holder that lets
// go leaves nothing in the folder. One that locks the file of a holder that removed its name
// and let go meanwhile takes the name anew, so that it keeps the next one out.
TEST(FolderLock, OnlyALivingHolderKeepsTheOthersOut)
{
    QTemporaryDir dir;
    const QString path = dir.path();
    const QByteArray name = QFile::encodeName(path + "/CLS.dat.tornavel.lock");
    for (const bool nameRemoved : {false, true}) {
        SCOPED_TRACE(nameRemoved ? "the holder before removed the name" : "a holder killed");
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const int before = ::open(name.constData(), O_WRONLY | O_CREAT, 0644);
        ASSERT_TRUE(!nameRemoved || ::flock(before, LOCK_EX) == 0);
        const pid_t holder = LockHolder(path, ready[1], before);
        ASSERT_GE(holder, 0);
        if (nameRemoved) {
            // Once the child waits on the file, its holder removes the name and lets go.
            for (int wait = 0; wait < 10000 && !HasOpen(holder, name, before); ++wait)
                ::usleep(1000);
            ASSERT_EQ(::unlink(name.constData()), 0);
        }
        ::close(before);
        char held = 0;
        ASSERT_EQ(::read(ready[0], &held, 1), 1);
        EXPECT_EQ(held, 'y');
        EXPECT_FALSE(FolderLock(path + "/CLS.dat", 20).Held());
        ::kill(holder, SIGKILL);
        ASSERT_EQ(::waitpid(holder, nullptr, 0), holder);
        ::close(ready[0]), ::close(ready[1]);
        EXPECT_TRUE(FolderLock(path + "/CLS.dat", 0).Held());
        EXPECT_TRUE(QDir(path).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System));
    }
}

// The lock file has the mode of the history, whatever the umask: where users share the
// history, each can open a lock that another's program left as it was killed. A file of the
// user's at the lock's name keeps its mode and its bytes, and its name too unless it cannot be
// told from a lock file: empty, with no other name.
TEST(FolderLock, HasTheModeOfTheFileItGuardsAndLeavesAnotherFileAsItIs)
{
    // The history's mode; a file of the user's at the lock's name: its mode (0: none), its
    // bytes, and whether it was linked there or moved.
    const struct {
        mode_t history, mode;
        QByteArray bytes;
        bool linked;
    } cases[] = {{0666, 0, "", false},        {0600, 0, "", false},   {0666, 0600, "bytes", true},
                 {0666, 0640, "bytes", true}, {0666, 0600, "", true}, {0666, 0644, "bytes", false},
                 {0666, 0600, "", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::oct << c.history << " " << c.mode << " " << c.bytes.size()
                                          << (c.linked ? " linked" : " moved"));
        QTemporaryDir dir;
        const QByteArray path = QFile::encodeName(dir.path()), lock = path + "/CLS.dat.tornavel.lock";
        using File = std::tuple<QByteArray, mode_t, QByteArray>;
        for (const auto& [name, mode, bytes] :
             {File{path + "/CLS.dat", c.history, "x"}, {path + "/own", c.mode, c.bytes}}) {
            const int fd = mode ? ::open(name.constData(), O_WRONLY | O_CREAT, 0600) : -1;
            ASSERT_TRUE(!mode || (fd >= 0 && ::fchmod(fd, mode) == 0
                                  && ::write(fd, bytes.constData(), size_t(bytes.size())) == bytes.size()));
            if (fd >= 0)
                ::close(fd);
        }
        ASSERT_TRUE(!c.mode || (c.linked ? ::link(path + "/own", lock) : ::rename(path + "/own", lock)) == 0);
        struct stat st {};
        {
            const mode_t usual = ::umask(077);
            const FolderLock held(QFile::decodeName(path + "/CLS.dat"), 0);
            ::umask(usual);
            ASSERT_TRUE(held.Held());
            ASSERT_EQ(::stat(lock, &st), 0);
            EXPECT_EQ(st.st_mode & 07777, c.mode ? c.mode : c.history);
        }
        const bool stays = c.linked || !c.bytes.isEmpty();
        QFile kept(QFile::decodeName(lock));
        EXPECT_EQ(::stat(lock, &st) == 0, stays);
        EXPECT_TRUE(!stays
                    || ((st.st_mode & 07777) == c.mode && kept.open(QIODevice::ReadOnly) && kept.readAll() == c.bytes));
    }
}

// A child process arms a save, disarms it or not, and calls exit(1): the armed save
// runs (it writes into a pipe), and the status stays.
TEST(SaveAtExit, RunsOnlyWhenExitComesWhileArmed)
{
    for (const bool disarmed : {false, true}) {
        int out[2];
        ASSERT_EQ(::pipe(out), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            std::optional<SaveAtExit> save(std::in_place, [out] { (void)!::write(out[1], "saved", 5); });
            if (disarmed)
                save.reset();
            std::exit(1);
        }
        ::close(out[1]);
        char saved[8] = {};
        EXPECT_EQ(::read(out[0], saved, sizeof saved), disarmed ? 0 : 5);
        ::close(out[0]);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
    }
}
