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

// A fold takes at most this many journals, and goes once more for those named meanwhile.
constexpr int kMaxJournalsAFold = 256;
constexpr int kMaxFoldRounds = 2;

struct Journal {
    QByteArray path, bytes;
    QString id;
    long long seconds = 0, nanoseconds = 0;  // when it was written
};

QByteArray Beside(const QString& target, const QString& id, const QString& kind)
{
    return QFile::encodeName(target) + ".tornavel." + id.toLatin1() + '.' + kind.toLatin1();
}

// Whether the new file of the fold a mark of `kind` ("folded-<id>") names is still there.
bool FoldPending(const QString& target, const QString& kind)
{
    struct stat st {};
    return kind.startsWith(u"folded-") && ::lstat(Beside(target, kind.mid(7), QStringLiteral("tmp")), &st) == 0;
}

// Runs `act` on each file of the program's own beside `target` that this user's is: regular,
// by its path and when it was last written.
template <typename Act> void ForOwnFiles(const QString& target, Act act)
{
    const QDir folder = QFileInfo(target).absoluteDir();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<OwnFileName> own = ParseOwnFileName(name, QFileInfo(target).fileName());
        const QByteArray path = QFile::encodeName(folder.filePath(name));
        struct stat st {};
        if (own && ::lstat(path, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid())
            act(path, *own, st.st_mtim);
    }
}

// The journals beside `target`, the oldest first by when each was written (their names are
// random, so they break ties alone). With `pending`, also the journals marked for a fold
// whose new file has not taken its place: a view of what the next fold will hold.
std::vector<Journal> Journals(const QString& target, qint64 maxBytes, bool pending)
{
    std::vector<Journal> found;
    ForOwnFiles(target, [&](const QByteArray& path, const OwnFileName& own, const timespec& written) {
        if (own.kind == u"journal" || (pending && FoldPending(target, own.kind)))
            found.push_back({path, {}, own.id, written.tv_sec, written.tv_nsec});
    });
    std::sort(found.begin(), found.end(), [](const Journal& a, const Journal& b) {
        return std::tie(a.seconds, a.nanoseconds, a.id) < std::tie(b.seconds, b.nanoseconds, b.id);
    });
    found.resize(std::min(found.size(), size_t(kMaxJournalsAFold)));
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
    ForOwnFiles(target, [&](const QByteArray& path, const OwnFileName& own, const timespec&) {
        if (FoldPending(target, own.kind))
            (void)::rename(path, Beside(target, own.id, QStringLiteral("journal")));
        else if (own.kind.startsWith(u"folded-"))
            (void)::unlink(path);
    });
    SyncFolder(target);
}

// Marks the journals as folded into the new file `tempId`, or takes the marks `back`.
void Mark(const QString& target, const std::vector<Journal>& journals, const QString& tempId, bool back)
{
    for (const Journal& journal : journals) {
        const QByteArray mark = Beside(target, journal.id, QStringLiteral("folded-") + tempId);
        (void)::rename(back ? mark : journal.path, back ? journal.path : mark);
    }
    SyncFolder(target);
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
    NewOwnFile journal;
    if (!journal.Write(QFile::encodeName(target), "journal", bytes, reason, [&] { step(JournalStep::Writing); }))
        return false;
    journal.Keep();
    SyncFolder(target);
    step(JournalStep::Written);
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
    step(JournalStep::Locked);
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
        const QByteArray native = QFile::encodeName(target);
        NewOwnFile temp;
        if (!temp.Write(native, "tmp", folded, reason))
            return FoldOutcome::Failed;
        const QString tempId = QString::fromLatin1(temp.Id());
        Mark(target, journals, tempId, false);
        step(JournalStep::Marked);
        // A lock file taken over from a holder stalled past a minute is no longer this one's.
        if (!lock.StillHeld() || ::rename(temp.Name().constData(), native.constData()) != 0) {
            const QString why = FailureReason(errno, QStringLiteral("le fichier ne peut pas être remplacé"));
            Mark(target, journals, tempId, true);
            return fail(why);
        }
        temp.Keep();
        SyncFolder(target);
        step(JournalStep::Placed);
        for (const Journal& journal : journals) {
            step(JournalStep::Removing);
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
