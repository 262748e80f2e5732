// Programs on one folder closing together, each in a process of its own: while locks work
// and where they fail, while one holds the lock and stalls, when one ends at any step of its
// close, and where files cannot be made without a name. Every calculation is kept.

#include "core/history_book.h"
#include "core/history_file.h"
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
#include <ctime>
#include <memory>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

// What the file system under test refuses, as some do: every flock (as on some network
// file systems), files made without a name, or links to them.
enum class Refused { Nothing, Locks, UnnamedFiles, Links };
static Refused refused = Refused::Nothing;
// The clock as this process reads it runs this many seconds ahead.
static time_t clockAhead = 0;

extern "C" int flock(int fd, int operation) noexcept
{
    if (refused == Refused::Locks) {
        errno = ENOLCK;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_flock, fd, operation));
}

extern "C" int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const mode_t mode = (flags & (O_CREAT | __O_TMPFILE)) ? va_arg(rest, mode_t) : 0;
    va_end(rest);
    if (refused == Refused::UnnamedFiles && (flags & __O_TMPFILE) == __O_TMPFILE) {
        errno = EOPNOTSUPP;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

extern "C" int linkat(int fromFolder, const char* from, int toFolder, const char* to, int flags) noexcept
{
    if (refused == Refused::Links) {
        errno = EPERM;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_linkat, fromFolder, from, toFolder, to, flags));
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
    ~RefusedHere() { refused = Refused::Nothing, clockAhead = 0; }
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

// The files of the program's own beside the history.
QStringList OwnFiles(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("CLS.dat.tornavel.*")}, QDir::Files | QDir::Hidden | QDir::System);
}

// Moves the times of the program's own files `seconds` back, keeping their order: what
// closes wrote apart in time, though within one tick of the file system's clock.
void Backdate(const QString& folder, int seconds)
{
    for (const QString& name : OwnFiles(folder)) {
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
    return book.Save(path, &reason) && reason.isEmpty();
}

// A program in a child process that starts, makes the calculation `text`, waits for a
// byte on `go` (when given), and closes. At `at`, it ends there (`dies`) or says so on its
// pipe and waits for a byte before it goes on. It exits 0 when its close succeeded.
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
    static const char* const names[] = {"locks work", "locks fail", "no unnamed files", "no links"};
    return names[static_cast<int>(what)];
}

} // namespace

// (a) Five and twenty programs closing at once keep every calculation: a program started
// afterwards shows them all, and the next close places them all and leaves no file of its
// own.
TEST(ClosingTogether, ManyProgramsKeepEveryCalculation)
{
    AllCalculators();  // built once, before the children share it
    const HangGuard guard;
    for (const Refused what : {Refused::Nothing, Refused::Locks, Refused::UnnamedFiles, Refused::Links}) {
        for (const int count : {5, 20}) {
            SCOPED_TRACE(Name(what));
            SCOPED_TRACE(count);
            const RefusedHere refusal(what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("CLS.dat"));
            int go[2];
            ASSERT_EQ(::pipe(go), 0);
            std::vector<std::unique_ptr<Program>> programs;
            QStringList made;
            for (int k = 0; k < count; ++k) {
                made << QStringLiteral("p%1").arg(k);
                programs.push_back(std::make_unique<Program>(path, made.last(), std::nullopt, false, go[0]));
            }
            ::close(go[0]);
            const QByteArray all(count, 'g');
            ASSERT_EQ(::write(go[1], all.constData(), size_t(count)), count);  // all close at once
            ::close(go[1]);
            for (auto& program : programs)
                EXPECT_EQ(program->Ended(), 0);
            EXPECT_EQ(Sorted(Shown(path)), Sorted(made));
            EXPECT_TRUE(Close(path));
            EXPECT_EQ(Sorted(TextsIn(path)), Sorted(made));
            EXPECT_EQ(OwnFiles(dir.path()), QStringList());
        }
    }
}

// (b) A program ended at any step of its close loses nothing of another's, and nothing of
// its own once its journal is written; (e) a fold cut short at any step, with two journals
// of others waiting, adds nothing twice. Where locks fail, one that ended holding the lock
// file keeps the others out for a minute.
TEST(ClosingTogether, AProgramEndedAtAnyStepLosesNothingAndAddsNothingTwice)
{
    AllCalculators();
    const HangGuard guard;
    const struct {
        JournalStep at;
        bool ownKept;
    } steps[] = {{JournalStep::Writing, false}, {JournalStep::Written, true}, {JournalStep::Locked, true},
                 {JournalStep::Marked, true},   {JournalStep::Placed, true},  {JournalStep::Removing, true}};
    for (const Refused what : {Refused::Nothing, Refused::Locks}) {
        for (const auto& c : steps) {
            SCOPED_TRACE(Name(what));
            SCOPED_TRACE(static_cast<int>(c.at));
            const RefusedHere refusal(what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("CLS.dat"));
            Write(path, Entries({QStringLiteral("before")}));
            for (const char* other : {"other1", "other2"}) {
                ASSERT_TRUE(WriteJournal(path, Entries({QString::fromLatin1(other)}), nullptr));
                Backdate(dir.path(), 10);
            }
            Program program(path, QStringLiteral("own"), c.at, true);
            EXPECT_EQ(program.Ended(), 9);
            Backdate(dir.path(), 10);
            QStringList expected{"before", "other1", "other2"};
            if (c.ownKept)
                expected << "own";
            EXPECT_EQ(Shown(path), expected);
            if (what == Refused::Locks && c.at >= JournalStep::Locked) {
                // The lock file it left is fresh: the close waits for it in vain, and its
                // calculation waits in its journal.
                const QStringList was = TextsIn(path);
                EXPECT_TRUE(Close(path, QStringLiteral("waits")));
                EXPECT_EQ(TextsIn(path), was);
                expected << "waits";
                Backdate(dir.path(), 10);
            }
            // A minute later, what it left is taken for left by a program that ended.
            clockAhead = 120;
            EXPECT_TRUE(Close(path, QStringLiteral("next")));
            EXPECT_EQ(TextsIn(path), expected << "next");
            EXPECT_EQ(OwnFiles(dir.path()), QStringList());
        }
    }
}

// (c) A lock holder stalls: the other close ends meanwhile, its calculation shows at once
// in a program started then, and the file holds it once the holder has ended.
TEST(ClosingTogether, AStalledHolderKeepsNoCloseWaitingNorAnyCalculationOut)
{
    AllCalculators();
    const HangGuard guard;
    for (const Refused what : {Refused::Nothing, Refused::Locks}) {
        for (const JournalStep at : {JournalStep::Locked, JournalStep::Marked, JournalStep::Placed}) {
            SCOPED_TRACE(Name(what));
            SCOPED_TRACE(static_cast<int>(at));
            const RefusedHere refusal(what);
            QTemporaryDir dir;
            const QString path = dir.filePath(QStringLiteral("CLS.dat"));
            Write(path, Entries({QStringLiteral("before")}));
            Program holder(path, QStringLiteral("held"), at);
            ASSERT_TRUE(holder.Stalled());
            Program other(path, QStringLiteral("other"));
            EXPECT_EQ(other.Ended(), 0);
            EXPECT_EQ(Sorted(Shown(path)), Sorted({"before", "held", "other"}));
            holder.Resume();
            EXPECT_EQ(holder.Ended(), 0);
            EXPECT_EQ(TextsIn(path).first(), "before");
            EXPECT_EQ(Sorted(TextsIn(path)), Sorted({"before", "held", "other"}));
            EXPECT_EQ(OwnFiles(dir.path()), QStringList());
        }
    }
}

// (d) Journals folded into a full file push out its oldest entries, never one written after
// them, oldest journal first whatever their names; a program started before the close shows
// what it places.
TEST(ClosingTogether, JournalsGoAfterTheFileByAgeAndPushOutOnlyOlderEntries)
{
    AllCalculators();
    const QStringList full = Numbered("b", 0, 19);
    const struct {
        QStringList older, newer;  // the newer journal's name sorts first
        QStringList placed;
    } cases[] = {
        {Numbered("j", 0, 19), {}, Numbered("j", 0, 19)},
        {Numbered("j", 0, 14), {}, full.mid(15) + Numbered("j", 0, 14)},
        {{"old"}, {"new"}, full.mid(2) + QStringList{"old", "new"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.placed.join(u' ').toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("CLS.dat"));
        Write(path, Entries(full));
        Write(path + ".tornavel.zzzzzz.journal", Entries(c.older));
        Backdate(dir.path(), 10);
        if (!c.newer.isEmpty())
            Write(path + ".tornavel.AAAAAA.journal", Entries(c.newer));
        EXPECT_EQ(Shown(path), c.placed);
        EXPECT_TRUE(Close(path));
        EXPECT_EQ(TextsIn(path), c.placed);
    }
}
