#include "platform/journal.h"

#include "platform/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include <sys/stat.h>
#include <unistd.h>

namespace tornavel {

namespace {

// A fold takes at most this many journals; any more wait for the next. Each close writes
// one, so only a folder whose closes all went without the lock for long gathers more.
constexpr int kMaxJournalsAFold = 256;

// A fold starts again at most once for journals named while it worked: a close that
// folds nothing of its own once is still safe, its journal waits for the next.
constexpr int kMaxFoldRounds = 2;

struct Journal {
    QByteArray path;
    QString id;
    long long seconds = 0, nanoseconds = 0;
    QByteArray bytes;
};

QByteArray Beside(const QString& target, const QString& id, const QString& kind)
{
    return QFile::encodeName(target) + ".tornavel." + id.toLatin1() + '.' + kind.toLatin1();
}

bool Exists(const QByteArray& path)
{
    struct stat st {};
    return ::lstat(path.constData(), &st) == 0;
}

// The journals beside `target`, the oldest first by when each was written (their names are
// random, so they break ties alone). With `pending`, also the journals marked for a fold
// whose new file has not taken its place: a view of what the next fold will hold.
std::vector<Journal> Journals(const QString& target, qint64 maxBytes, bool pending)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    std::vector<Journal> found;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<OwnFileName> own = ParseOwnFileName(name, info.fileName());
        if (!own || !(own->kind == u"journal"
                      || (pending && own->kind.startsWith(u"folded-") && Exists(Beside(target, own->kind.mid(7), QStringLiteral("tmp"))))))
            continue;
        Journal journal{QFile::encodeName(folder.filePath(name)), own->id, 0, 0, {}};
        struct stat st {};
        if (::lstat(journal.path.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::getuid())
            continue;
        journal.seconds = st.st_mtim.tv_sec;
        journal.nanoseconds = st.st_mtim.tv_nsec;
        found.push_back(std::move(journal));
    }
    std::sort(found.begin(), found.end(), [](const Journal& a, const Journal& b) {
        return std::tie(a.seconds, a.nanoseconds, a.id) < std::tie(b.seconds, b.nanoseconds, b.id);
    });
    if (found.size() > size_t(kMaxJournalsAFold))
        found.resize(size_t(kMaxJournalsAFold));
    // One that cannot be read now (gone meanwhile) is left for the next fold.
    std::erase_if(found, [&](Journal& journal) {
        return ReadRegularFile(QFile::decodeName(journal.path), maxBytes, journal.bytes) != FileReadStatus::Read;
    });
    return found;
}

// Settles the marks that a fold cut short left: a mark whose new file is still there was
// never placed and is a journal again; one whose new file is gone is in the file placed.
void Settle(const QString& target)
{
    const QFileInfo info(target);
    const QDir folder = info.absoluteDir();
    bool changed = false;
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<OwnFileName> own = ParseOwnFileName(name, info.fileName());
        if (!own || !own->kind.startsWith(u"folded-"))
            continue;
        const QByteArray mark = QFile::encodeName(folder.filePath(name));
        if (Exists(Beside(target, own->kind.mid(7), QStringLiteral("tmp"))))
            (void)::rename(mark.constData(), Beside(target, own->id, QStringLiteral("journal")).constData());
        else
            (void)::unlink(mark.constData());
        changed = true;
    }
    if (changed)
        SyncFolder(target);
}

// Marks each journal as folded into the new file `tempId`, or, with `back`, takes the marks
// back.
void Mark(const QString& target, const std::vector<Journal>& journals, const QString& tempId, bool back)
{
    for (const Journal& journal : journals) {
        const QByteArray mark = Beside(target, journal.id, QStringLiteral("folded-") + tempId);
        if (back)
            (void)::rename(mark.constData(), journal.path.constData());
        else
            (void)::rename(journal.path.constData(), mark.constData());
    }
    SyncFolder(target);
}

void Step(const JournalStepHook& step, JournalStep at)
{
    if (step)
        step(at);
}

} // namespace

FileReadStatus ReadWithJournals(const QString& path, qint64 maxBytes, QByteArray& file,
                                std::vector<QByteArray>& journals)
{
    journals.clear();
    const FileReadStatus status = ReadRegularFile(path, maxBytes, file);
    const QString target = SaveTarget(path);
    if (status == FileReadStatus::Unreadable || target.isEmpty())
        return status;
    for (Journal& journal : Journals(target, maxBytes, true))
        journals.push_back(std::move(journal.bytes));
    return status;
}

bool WriteJournal(const QString& path, const QByteArray& bytes, QString* reason, const JournalStepHook& step)
{
    const QString target = SaveTarget(path);
    if (target.isEmpty()) {
        if (reason)
            *reason = FailureReason(ENOENT);
        return false;
    }
    NewOwnFile journal;
    if (!journal.Write(QFile::encodeName(target), "journal", bytes, -1, reason,
                       [&] { Step(step, JournalStep::Writing); }))
        return false;
    journal.Keep();
    SyncFolder(target);
    Step(step, JournalStep::Written);
    return true;
}

FoldOutcome FoldJournals(const QString& path, qint64 maxBytes, int waitMilliseconds, const JournalFold& fold,
                         QByteArray& placed, QString* reason, const JournalStepHook& step)
{
    const auto fail = [&](const QString& text) {
        if (reason)
            *reason = text;
        return FoldOutcome::Failed;
    };
    const QString target = SaveTarget(path);
    if (target.isEmpty())
        return fail(FailureReason(ENOENT));
    const FolderLock lock(target, waitMilliseconds);
    if (!lock.Held())
        return FoldOutcome::NotLocked;
    Step(step, JournalStep::Locked);
    for (int round = 0; round < kMaxFoldRounds; ++round) {
        Settle(target);
        if (round == 0)
            RemoveStaleTemporaries(target);
        std::vector<Journal> journals = Journals(target, maxBytes, false);
        if (round > 0 && journals.empty())
            break;
        QByteArray file;
        const FileReadStatus status = ReadRegularFile(target, maxBytes, file);
        if (status == FileReadStatus::Unreadable)
            return fail(UnreadableFileKeptReason());
        if (!MayBeWritten(target, reason))
            return FoldOutcome::Failed;
        std::vector<QByteArray> bytes;
        for (const Journal& journal : journals)
            bytes.push_back(journal.bytes);
        const QByteArray folded = fold(file, bytes);
        if (journals.empty() && status == FileReadStatus::Read && folded == file) {
            placed = file;
            break;
        }
        struct stat old {};
        const QByteArray native = QFile::encodeName(target);
        NewOwnFile temp;
        if (!temp.Write(native, "tmp", folded, ::stat(native.constData(), &old) == 0 ? int(old.st_mode) : -1, reason))
            return FoldOutcome::Failed;
        const QString tempId = QString::fromLatin1(temp.Id());
        Mark(target, journals, tempId, false);
        Step(step, JournalStep::Marked);
        // A lock file taken over from a holder stalled past a minute is no longer this one's.
        if (!lock.StillHeld() || ::rename(temp.Name().constData(), native.constData()) != 0) {
            const int error = errno;
            Mark(target, journals, tempId, true);
            return fail(lock.StillHeld() ? FailureReason(error, QStringLiteral("le fichier ne peut pas être remplacé"))
                                         : QStringLiteral("un autre programme a repris le verrou"));
        }
        temp.Keep();
        SyncFolder(target);
        Step(step, JournalStep::Placed);
        for (const Journal& journal : journals) {
            Step(step, JournalStep::Removing);
            (void)::unlink(Beside(target, journal.id, QStringLiteral("folded-") + tempId).constData());
        }
        SyncFolder(target);
        placed = folded;
    }
    if (reason)
        reason->clear();
    return FoldOutcome::Placed;
}

} // namespace tornavel
