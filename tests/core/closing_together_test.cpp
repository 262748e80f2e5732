// Programs on one folder closing together, each in a process of its own: while locks work,
// where they fail or hold on one machine only, while one holds the lock and stalls, when one
// ends at any step of its close, and where files cannot be made without a name; journals
// by the thousand, and journals that cannot be read or marked. Every calculation is kept,
// and none twice.

#include "core/history_book.h"
#include "core/history_file.h"
#include "platform/folder_lock.h"
#include "platform/journal.h"
#include "tests/support/catalogue.h"
#include "tests/support/file_system.h"
#include "tests/support/history_texts.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// What the file system under test does as some do: refuses every flock, or locks folders
// on each machine alone (a folder's flock succeeds without keeping anyone out, as on a
// network file system shared by two machines); refuses files made without a name, or links
// to them.
enum class Refused { Nothing, Locks, FolderLocks, UnnamedFiles, Links };
static Refused refused = Refused::Nothing;
// The clock as this process reads it runs this many seconds ahead.
static time_t clockAhead = 0;
// Opens of paths holding this text are refused; so are renames from paths holding
// `unmarkable`, and renames onto the history itself while `placingRefused`.
static const char* unreadable = nullptr;
static const char* unmarkable = nullptr;
static bool placingRefused = false;
// Once armed, the process ends at its next fchmod: a program killed as it gives a file its mode.
static bool diesAtFchmod = false, fchmodArmed = false;

extern "C" int flock(int fd, int operation) noexcept
{
    struct stat st {};
    if (refused == Refused::Locks) {
        errno = ENOLCK;
        return -1;
    }
    if (refused == Refused::FolderLocks && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode))
        return 0;
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

extern "C" int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | __O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    if ((refused == Refused::UnnamedFiles && (flags & __O_TMPFILE) == __O_TMPFILE)
        || (unreadable && std::strstr(path, unreadable))) {
        errno = refused == Refused::UnnamedFiles ? EOPNOTSUPP : EACCES;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" int fchmod(int fd, mode_t mode) noexcept
{
    if (fchmodArmed)
        ::_exit(9);
    return static_cast<int>(::syscall(SYS_fchmod, fd, mode));
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    if (refused == Refused::Links) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
}

extern "C" int rename(const char* from, const char* to) noexcept
{
    const size_t length = std::strlen(to);
    const bool placing = length >= 8 && !std::strcmp(to + length - 8, "/CLS.dat");
    if ((unmarkable && std::strstr(from, unmarkable)) || (placingRefused && placing)) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_renameat2, AT_FDCWD, from, AT_FDCWD, to, 0));
}

extern "C" time_t time(time_t* out) noexcept
{
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const time_t seconds = now.tv_sec + clockAhead;
    if (out)
        *out = seconds;
    return seconds;
}

using namespace tornavel;
using namespace tornavel::testing;

namespace {

struct RefusedHere {
    explicit RefusedHere(Refused what) { refused = what; }
    ~RefusedHere()
    {
        refused = Refused::Nothing, clockAhead = 0;
        unreadable = unmarkable = nullptr, placingRefused = false;
    }
};

QByteArray Entries(const QStringList& texts)
{
    History history;
    for (const QString& text : texts)
        AppendEntry(history, HistoryEntry{2, text, {3, 4}, 1, 10});
    return EncodeHistory(history);
}

QStringList TextsIn(const QString& path)
{
    return Texts(DecodeHistory(Contents(path)));
}

// What a program starting now shows.
QStringList Shown(const QString& path)
{
    HistoryBook book(AllCalculators().Rows());
    book.Load(path);
    return Texts(book.Values());
}

QStringList Sorted(QStringList texts)
{
    texts.sort();
    return texts;
}

// The files of the program's own beside the history, the lock file included.
QStringList Leftovers(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("CLS.dat.tornavel.*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Sets when the file at `path` was last written: `seconds` and `nanoseconds` after a
// moment some minutes ago.
void Written(const QString& path, int seconds, long nanoseconds = 0)
{
    const timespec then[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 600 + seconds, nanoseconds}};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), then, 0), 0);
}

// Moves the times of the program's own files `seconds` back, keeping their order: what
// closes wrote apart in time, though within one tick of the file system's clock.
void Backdate(const QString& folder, int seconds)
{
    for (const QString& name : Leftovers(folder)) {
        const QByteArray path = QFile::encodeName(QDir(folder).filePath(name));
        struct stat st {};
        ASSERT_EQ(::stat(path.constData(), &st), 0);
        const timespec then[2] = {{0, UTIME_OMIT}, {st.st_mtim.tv_sec - seconds, st.st_mtim.tv_nsec}};
        ASSERT_EQ(::utimensat(AT_FDCWD, path.constData(), then, 0), 0);
    }
}

// A close made in this process by a program that started now and made the calculation
// `text` (none when empty); true when it succeeded, and a success carries no reason.
bool Close(const QString& path, const QString& text = {})
{
    HistoryBook book(AllCalculators().Rows());
    book.Load(path);
    if (!text.isEmpty())
        book.Add(2, text, {3, 4}, 1, 10, 0);
    QString reason = QStringLiteral("not cleared");
    const bool closed = book.Save(path, &reason);
    EXPECT_EQ(reason.isEmpty(), closed) << reason.toStdString();
    return closed;
}

// A program in a child process that starts, makes the calculation `text`, waits for a
// byte on `go` (when given), and closes. At `at`, it ends there (`dies`), or at its next
// fchmod while `diesAtFchmod`, or says so on its pipe and waits for a byte before it goes on.
// It exits 0 when its close succeeded.
struct Program {
    pid_t pid = -1;
    int stalled = -1, resume = -1;

    Program(const QString& path, const QString& text, std::optional<JournalStep> at = {}, bool dies = false,
            int go = -1)
    {
        int toParent[2], toChild[2];
        if (::pipe(toParent) != 0 || ::pipe(toChild) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(toParent[0]), ::close(toChild[1]);
            HistoryBook book(AllCalculators().Rows());
            book.Load(path);
            book.Add(2, text, {3, 4}, 1, 10, 0);
            book.SetSaveStepHook([&, reached = false](JournalStep step) mutable {
                if (step != at || std::exchange(reached, true))
                    return;
                if (dies && diesAtFchmod)
                    return void(fchmodArmed = true);
                if (dies)
                    ::_exit(9);
                char byte = 's';
                (void)!::write(toParent[1], &byte, 1);
                (void)!::read(toChild[0], &byte, 1);
            });
            char byte;
            if (go >= 0)
                (void)!::read(go, &byte, 1);
            QString reason = QStringLiteral("not cleared");
            ::_exit(book.Save(path, &reason) && reason.isEmpty() ? 0 : 1);
        }
        ::close(toParent[1]), ::close(toChild[0]);
        stalled = toParent[0], resume = toChild[1];
    }
    ~Program()
    {
        ::close(stalled), ::close(resume);
        if (pid > 0)
            ::kill(pid, SIGKILL), ::waitpid(pid, nullptr, 0);
    }
    bool Stalled() const
    {
        char byte;
        return ::read(stalled, &byte, 1) == 1;
    }
    void Resume() const { (void)!::write(resume, "r", 1); }
    // Its exit status; -1 when it did not exit.
    int Ended()
    {
        int status = 0;
        const bool exited = ::waitpid(std::exchange(pid, -1), &status, 0) > 0 && WIFEXITED(status);
        return exited ? WEXITSTATUS(status) : -1;
    }
};

const char* Name(Refused what)
{
    static const char* const names[] = {"locks work", "locks fail", "folders lock on one machine only",
                                        "no unnamed files", "no links"};
    return names[static_cast<int>(what)];
}

} // namespace

// (a) Five and twenty programs closing at once keep every calculation: a program started
// afterwards shows them all, and the next close that can lock places them all and leaves no
// file of its own. Where files cannot be locked (every second program's clock running two
// minutes ahead), no close places anything: each leaves its journal.
TEST(ClosingTogether, ManyProgramsKeepEveryCalculation)
{
    AllCalculators();  // built once, before the children share it
    const HangGuard guard;
    for (const Refused what :
         {Refused::Nothing, Refused::Locks, Refused::FolderLocks, Refused::UnnamedFiles, Refused::Links}) {
        for (const int count : {5, 20}) {
            SCOPED_TRACE(Name(what));
            SCOPED_TRACE(count);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("CLS.dat"));
            QStringList made;
            {
                const RefusedHere refusal(what);
                int go[2];
                ASSERT_EQ(::pipe(go), 0);
                std::vector<std::unique_ptr<Program>> programs;
                for (int k = 0; k < count; ++k) {
                    made << QStringLiteral("p%1").arg(k);
                    clockAhead = what == Refused::Locks && k % 2 ? 120 : 0;
                    programs.push_back(std::make_unique<Program>(path, made.last(), std::nullopt, false, go[0]));
                }
                ::close(go[0]);
                const QByteArray all(count, 'g');
                ASSERT_EQ(::write(go[1], all.constData(), size_t(count)), count);  // all close at once
                ::close(go[1]);
                for (auto& program : programs)
                    EXPECT_EQ(program->Ended(), 0);
                if (what == Refused::Locks) {
                    EXPECT_FALSE(QFile::exists(path));
                }
                EXPECT_EQ(Sorted(Shown(path)), Sorted(made));
            }
            EXPECT_TRUE(Close(path));
            EXPECT_EQ(Sorted(TextsIn(path)), Sorted(made));
            EXPECT_EQ(Leftovers(dir.path()), QStringList());
        }
    }
}

// (b) A program ended at any step of its close loses nothing of another's, and nothing of
// its own once its journal is written; a fold cut short at any step, with two journals of
// others waiting, adds nothing twice. The next close takes the lock it held. A lock file it
// leaves has the history's mode whatever its umask, also when it ends as it makes the lock.
TEST(ClosingTogether, AProgramEndedAtAnyStepLosesNothingAndAddsNothingTwice)
{
    AllCalculators();
    const HangGuard guard;
    const struct {
        JournalStep at;
        bool ownKept;
        bool atFchmod = false;  // ends at the next fchmod once the step is reached: the lock's
    } steps[] = {{JournalStep::Writing, false}, {JournalStep::Written, true}, {JournalStep::Written, true, true},
                 {JournalStep::Locked, true},   {JournalStep::Marked, true},  {JournalStep::Placed, true},
                 {JournalStep::Removing, true}};
    for (const auto& c : steps) {
        SCOPED_TRACE(static_cast<int>(c.at));
        SCOPED_TRACE(c.atFchmod);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CLS.dat"));
        const QByteArray lock = QFile::encodeName(path + ".tornavel.lock");
        Write(path, Entries({QStringLiteral("before")}));
        ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0666), 0);
        for (const char* other : {"other1", "other2"}) {
            ASSERT_TRUE(WriteJournal(path, Entries({QString::fromLatin1(other)}), nullptr));
            Backdate(dir.path(), 10);
        }
        diesAtFchmod = c.atFchmod;
        const mode_t usual = ::umask(077);
        Program program(path, QStringLiteral("own"), c.at, true);
        ::umask(usual), diesAtFchmod = false;
        EXPECT_EQ(program.Ended(), 9);
        struct stat st {};
        EXPECT_TRUE(::stat(lock.constData(), &st) != 0 || (st.st_mode & 07777) == 0666) << std::oct << st.st_mode;
        Backdate(dir.path(), 120);  // what it left is then a minute old
        QStringList expected{"before", "other1", "other2"};
        if (c.ownKept)
            expected << "own";
        EXPECT_EQ(Shown(path), expected);
        EXPECT_TRUE(Close(path, QStringLiteral("next")));
        EXPECT_EQ(TextsIn(path), expected << "next");
        EXPECT_EQ(Leftovers(dir.path()), QStringList());
    }
}

// (c) A lock holder stalls, also where folders lock on one machine only: the other close
// ends meanwhile, its calculation shows at once in a program started then, a sweep leaves
// the holder's new file (locked from birth) however old, and the file holds every
// calculation once the holder has ended. So does a program stalled as it writes its journal
// under a temporary name, where files cannot be made without one: it holds no lock yet.
TEST(ClosingTogether, AStalledHolderKeepsNoCloseWaitingNorAnyCalculationOut)
{
    AllCalculators();
    const HangGuard guard;
    for (const Refused what : {Refused::Nothing, Refused::FolderLocks, Refused::UnnamedFiles}) {
        const bool writing = what == Refused::UnnamedFiles;  // stalled as it names its journal
        using enum JournalStep;
        for (const JournalStep at : writing ? std::vector{Writing} : std::vector{Locked, Marked, Placed}) {
            SCOPED_TRACE(Name(what));
            SCOPED_TRACE(static_cast<int>(at));
            const RefusedHere refusal(what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("CLS.dat"));
            Write(path, Entries({QStringLiteral("before")}));
            Program holder(path, QStringLiteral("held"), at);
            ASSERT_TRUE(holder.Stalled());
            Backdate(dir.path(), 300);
            timespec now{};
            ::clock_gettime(CLOCK_REALTIME, &now);
            RemoveStaleTemporaries(path, now);
            Program other(path, QStringLiteral("other"));
            EXPECT_EQ(other.Ended(), 0);
            // A holder stalled before its journal is named adds its calculation after the other's.
            QStringList shown{"before", "held", "other"}, placed = shown;
            if (writing)
                shown.removeOne(u"held"_qs), placed.move(1, 2);
            EXPECT_EQ(Sorted(Shown(path)), shown);
            holder.Resume();
            EXPECT_EQ(holder.Ended(), 0);
            EXPECT_EQ(TextsIn(path), placed);
            EXPECT_EQ(Leftovers(dir.path()), QStringList());
        }
    }
}

// (d) Journals folded into a full file push out its oldest entries, never one written after
// them, oldest journal first by the file system's clock, within one second too, whatever
// their names and their times' nanoseconds; a program started before the close shows what it places, with no file at all
// too; the file keeps its mode.
TEST(ClosingTogether, JournalsGoAfterTheFileByAgeAndPushOutOnlyOlderEntries)
{
    AllCalculators();
    const QStringList full = Numbered("b", 0, 19);
    const struct {
        const char* what;
        bool file;
        QStringList older, newer;  // the newer journal's name sorts first
        long long apart;           // nanoseconds
        QStringList placed;
    } cases[] = {
        {"one of twenty", true, Numbered("j", 0, 19), {}, 0, Numbered("j", 0, 19)},
        {"one of fifteen", true, Numbered("j", 0, 14), {}, 0, full.mid(15) + Numbered("j", 0, 14)},
        {"seconds apart", true, {"old"}, {"new"}, 2000000000, full.mid(2) + QStringList{"old", "new"}},
        {"within a second", true, {"old"}, {"new"}, 800, full.mid(2) + QStringList{"old", "new"}},
        {"the next second, fewer nanoseconds", true, {"old"}, {"new"}, 999999950, full.mid(2) + QStringList{"old", "new"}},
        {"no file", false, {"old"}, {"new"}, 800, {"old", "new"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CLS.dat"));
        if (c.file) {
            Write(path, Entries(full));
            ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0600), 0);
        }
        Write(path + ".tornavel.zzzzzz.journal", Entries(c.older));
        Written(path + ".tornavel.zzzzzz.journal", 0, 100);
        if (!c.newer.isEmpty()) {
            Write(path + ".tornavel.AAAAAA.journal", Entries(c.newer));
            Written(path + ".tornavel.AAAAAA.journal", int((100 + c.apart) / 1000000000), long((100 + c.apart) % 1000000000));
        }
        EXPECT_EQ(Shown(path), c.placed);
        EXPECT_TRUE(Close(path));
        EXPECT_EQ(TextsIn(path), c.placed);
        struct stat st {};
        EXPECT_TRUE(!c.file || (::stat(QFile::encodeName(path).constData(), &st) == 0 && (st.st_mode & 07777) == 0600));
    }
}

// (e) Of a thousand journals, a fold takes every one it can read and mark, a start shows
// what it will place, and those it cannot read or mark keep no other out. A link or another
// user's file named as a journal is no journal; one that could not be marked goes in once
// it can be, and only once.
TEST(ClosingTogether, EveryJournalThatCanBeReadAndMarkedIsFoldedOnce)
{
    AllCalculators();
    const RefusedHere refusal(Refused::Nothing);
    QTemporaryDir dir, elsewhere;
    const QString path = dir.filePath(QStringLiteral("CLS.dat"));
    Write(path, Entries({QStringLiteral("before")}));
    const auto journal = [&](const QString& id, const QStringList& texts, int seconds) {
        const QString name = path + ".tornavel." + id + ".journal";
        Write(name, Entries(texts));
        Written(name, seconds);
        return QFile::encodeName(name);
    };
    for (int k = 0; k < 256; ++k)
        journal(QStringLiteral("Ur%1").arg(k, 4, 10, QLatin1Char('0')), {QStringLiteral("u%1").arg(k)}, 0);
    for (int k = 0; k < 700; ++k)
        journal(QStringLiteral("J%1").arg(k, 5, 10, QLatin1Char('0')), {QStringLiteral("j%1").arg(k)}, 1 + k / 2);
    journal(QStringLiteral("NoMark"), {QStringLiteral("m")}, 400);
    const QString outside = elsewhere.filePath(QStringLiteral("journal"));
    Write(outside, Entries({QStringLiteral("link")}));
    ASSERT_TRUE(QFile::link(outside, path + ".tornavel.Link00.journal"));
    if (::getuid() == 0) {
        const QByteArray others = journal(QStringLiteral("Other0"), {QStringLiteral("other")}, 500);
        ASSERT_EQ(::chown(others.constData(), 4242, 4242), 0);
    }
    unreadable = ".tornavel.Ur0";
    unmarkable = ".tornavel.NoMark.";

    const QStringList newest = Numbered("j", 681, 699) << "m";
    EXPECT_EQ(Shown(path), newest);
    EXPECT_TRUE(Close(path));
    EXPECT_EQ(TextsIn(path), Numbered("j", 680, 699));
    EXPECT_EQ(Shown(path), newest);
    const int waiting = 256 + 1 + 1 + (::getuid() == 0);
    EXPECT_EQ(Leftovers(dir.path()).size(), waiting);
    unmarkable = nullptr;
    EXPECT_TRUE(Close(path));
    EXPECT_EQ(TextsIn(path), newest);
    EXPECT_EQ(Leftovers(dir.path()).size(), waiting - 1);
    EXPECT_EQ(Contents(outside), Entries({QStringLiteral("link")}));
}

// (f) A close fails only when its own calculations are not safe: one that finds the lock
// held all its wait, or a link or a FIFO at the lock's name, or whose file cannot be placed,
// keeps its journal and succeeds, and makes nothing where the link leads. A file of the user's
// with bytes there is locked and stays whole. The journals a fold
// could not place are journals again, also where their marks, or only the first, cannot be
// taken back at once nor a minute on, when a close places its own. With nothing of its own,
// it fails only when the file could not be placed.
TEST(ClosingTogether, ACloseFailsOnlyWhenItsOwnCalculationsAreNotSafe)
{
    AllCalculators();
    const HangGuard guard;
    enum AtTheLock { Nothing, AHolder, ALink, AFifo, AFile };
    enum MarksStay { None, All, TheWaitings };  // cannot be renamed back till the last close
    const struct {
        const char* what;
        AtTheLock atLock;
        QString own;
        bool closed;
        MarksStay marksStay = None;
    } cases[] = {
        {"lock held, nothing new", AHolder, {}, true},
        {"lock held", AHolder, QStringLiteral("own"), true},
        {"a link at the lock's name", ALink, QStringLiteral("own"), true},
        {"a FIFO at the lock's name", AFifo, QStringLiteral("own"), true},
        {"a file of the user's with bytes moved to the lock's name", AFile, QStringLiteral("own"), true},
        {"placing refused", Nothing, QStringLiteral("own"), true},
        {"placing refused, nothing new", Nothing, {}, false},
        {"placing and taking back refused", Nothing, QStringLiteral("own"), true, All},
        {"placing refused, the first of two marks not taken back", Nothing, QStringLiteral("own"), true,
         TheWaitings},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RefusedHere refusal(Refused::Nothing);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CLS.dat"));
        Write(path, Entries({QStringLiteral("before")}));
        ASSERT_TRUE(WriteJournal(path, Entries({QStringLiteral("waiting")}), nullptr));
        Backdate(dir.path(), 10);
        QStringList all{"before", "waiting"};
        if (!c.own.isEmpty())
            all << c.own;
        const QByteArray waitings = Leftovers(dir.path()).value(0).mid(17, 6).toLatin1() + ".folded-";
        {
            std::optional<FolderLock> held;
            const QByteArray lock = QFile::encodeName(path + ".tornavel.lock");
            const QString leadsTo = dir.filePath(QStringLiteral("elsewhere"));
            if (c.atLock == AHolder)
                held.emplace(path, 0);
            ASSERT_TRUE(c.atLock != ALink || ::symlink(QFile::encodeName(leadsTo).constData(), lock.constData()) == 0);
            ASSERT_TRUE(c.atLock != AFifo || ::mkfifo(lock.constData(), 0644) == 0);
            if (c.atLock == AFile)
                Write(QFile::decodeName(lock), "bytes");
            placingRefused = c.atLock == Nothing;
            unmarkable = c.marksStay == All           ? ".folded-"
                         : c.marksStay == TheWaitings ? waitings.constData()
                                                      : nullptr;
            EXPECT_EQ(Close(path, c.own), c.closed);
            placingRefused = false;
            EXPECT_FALSE(QFile::exists(leadsTo));
            EXPECT_TRUE(c.atLock != AFile || Contents(QFile::decodeName(lock)) == "bytes");
            if (c.atLock >= ALink) {
                ASSERT_EQ(::unlink(lock.constData()), 0);
            }
        }
        EXPECT_EQ(TextsIn(path), c.atLock == AFile ? all : QStringList{"before"});
        EXPECT_EQ(Shown(path), all);
        if (c.marksStay != None) {
            Backdate(dir.path(), 120);
            if (c.marksStay == All) {
                EXPECT_TRUE(Close(path, QStringLiteral("later")));
                all.insert(1, QStringLiteral("later"));
            }
            unmarkable = nullptr;
        }
        EXPECT_TRUE(Close(path));
        EXPECT_EQ(TextsIn(path), all);
        EXPECT_EQ(Leftovers(dir.path()), QStringList());
    }
}

// (g) A sweep removes a temporary only once no living program holds it and it is a minute
// old by the clock of the file system that holds it, whatever the program's clock says. A
// user's file named nearly as the program's is neither folded nor removed.
TEST(ClosingTogether, ASweepGoesByTheFileSystemsClock)
{
    AllCalculators();
    const struct {
        int age;  // seconds, by the file system's clock
        time_t ahead;
        bool held, stays;
        const char* name = "Gp7wKc.tmp";
    } cases[] = {
        {5, 120, false, true}, {50, 0, false, true}, {300, 0, true, true}, {300, -120, false, false},
        {300, 0, false, true, "backup_journal"}, {300, 0, false, true, "abcdef.folded-copy"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.age);
        SCOPED_TRACE(c.ahead);
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CLS.dat"));
        const QString temporary = path + ".tornavel." + c.name;
        Write(temporary, Entries({QStringLiteral("left")}));
        Written(temporary, 600 - c.age);
        const int fd = ::open(QFile::encodeName(temporary).constData(), O_RDONLY);
        ASSERT_TRUE(!c.held || ::flock(fd, LOCK_EX) == 0);
        const RefusedHere refusal(Refused::Nothing);
        clockAhead = c.ahead;
        EXPECT_TRUE(Close(path, QStringLiteral("own")));
        EXPECT_EQ(QFile::exists(temporary), c.stays);
        EXPECT_TRUE(!c.stays || Contents(temporary) == Entries({QStringLiteral("left")}));
        EXPECT_EQ(TextsIn(path), QStringList{"own"});
        ::close(fd);
    }
}
