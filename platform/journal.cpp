#include "platform/journal.h"

#include "platform/folder_lock.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <tuple>

#include <unistd.h>

namespace tornavel {

namespace {

// The second round folds the journals named while the first was at work.
constexpr int kFoldRounds = 2;

struct Journal {
    OwnFile file;
    QByteArray bytes;
};

// What a journal is renamed to once the new file `newFileId` holds it.
QByteArray MarkPath(const QString& target, const OwnFile& journal, const QString& newFileId)
{
    return OwnFilePath(target, QStringLiteral("folded-") + newFileId, journal.name.id);
}

// The journals beside `target`, the oldest first by when each was written (by the file
// system's clock; their random names only break ties). The marks a fold cut short left
// count as the next fold settles them: a mark whose new file is still there was never placed
// and is a journal again; one whose new file is gone is in the file. With `settle` (the lock
// held) they are so settled on disk.
std::vector<OwnFile> Journals(const QString& target, bool settle)
{
    std::vector<OwnFile> files = OwnFiles(target);
    QSet<QString> newFiles;
    for (const OwnFile& file : files) {
        if (file.name.kind == u"tmp")
            newFiles.insert(file.name.id);
    }
    bool changed = false;
    std::erase_if(files, [&](OwnFile& file) {
        const QString marked = file.name.MarkedFile();
        if (marked.isEmpty())
            return file.name.kind != u"journal";
        const bool pending = newFiles.contains(marked);
        if (settle) {
            changed = true;
            const QByteArray journal = OwnFilePath(target, u"journal", file.name.id);
            if (!pending)
                (void)::unlink(file.path.constData());
            else if (::rename(file.path.constData(), journal.constData()) == 0)
                file.path = journal;
        }
        return !pending;
    });
    if (changed)
        SyncFolder(target);
    std::sort(files.begin(), files.end(), [](const OwnFile& a, const OwnFile& b) {
        return std::tie(a.written.tv_sec, a.written.tv_nsec, a.name.id)
             < std::tie(b.written.tv_sec, b.written.tv_nsec, b.name.id);
    });
    return files;
}

} // namespace

FileReadStatus ReadWithJournals(const QString& path, qint64 maxBytes, QByteArray& file,
                                const std::function<bool(const QByteArray&)>& newer)
{
    const FileReadStatus status = ReadRegularFile(path, maxBytes, file);
    const QString target = SaveTarget(path);
    if (status == FileReadStatus::Unreadable || target.isEmpty())
        return status;
    const std::vector<OwnFile> journals = Journals(target, false);
    for (auto journal = journals.rbegin(); journal != journals.rend(); ++journal) {
        QByteArray bytes;
        if (ReadRegularFile(QFile::decodeName(journal->path), maxBytes, bytes) == FileReadStatus::Read
            && !newer(bytes))
            break;
    }
    return status;
}

bool WriteJournal(const QString& path, const QByteArray& bytes, QString* reason, const JournalStepHook& step)
{
    const QString target = SaveTarget(path);
    NewOwnFile journal;
    if (!journal.Write(target, u"journal", bytes, reason, [&] { step(JournalStep::Writing); }))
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
    const QByteArray native = QFile::encodeName(target);
    for (int round = 0; round < kFoldRounds; ++round) {
        // One that cannot be read stays for a later fold, and keeps no other out.
        std::vector<Journal> journals;
        for (OwnFile& file : Journals(target, true)) {
            QByteArray bytes;
            if (ReadRegularFile(QFile::decodeName(file.path), maxBytes, bytes) == FileReadStatus::Read)
                journals.push_back({std::move(file), std::move(bytes)});
        }
        if (round > 0 && journals.empty())
            break;
        QByteArray file;
        const FileReadStatus status = ReadRegularFile(target, maxBytes, file);
        if (status == FileReadStatus::Unreadable)
            return fail(UnreadableFileKeptReason());
        const auto folded = [&] {
            std::vector<QByteArray> bytes;
            for (const Journal& journal : journals)
                bytes.push_back(journal.bytes);
            return fold(file, bytes);
        };
        placed = folded();
        if (journals.empty() && status == FileReadStatus::Read && placed == file)
            break;
        NewOwnFile temp;
        if (!temp.Write(target, u"tmp", placed, reason))
            return FoldOutcome::Failed;
        if (round == 0)
            RemoveStaleTemporaries(target, temp.Written());
        const auto takeBack = [&](const QString& why) {
            bool allBack = true;
            for (const Journal& journal : journals) {
                allBack = ::rename(MarkPath(target, journal.file, temp.Id()).constData(),
                                   journal.file.path.constData()) == 0 && allBack;
            }
            // A mark left names the new file: while it is there, the next fold takes the
            // mark for a journal again; gone, it would take it for placed.
            if (!allBack)
                temp.Keep();
            SyncFolder(target);
            return fail(why);
        };
        // A journal that cannot be marked stays out of the fold: the new file is made anew
        // without it, under the name the marks give.
        const size_t found = journals.size();
        std::erase_if(journals, [&](const Journal& journal) {
            return ::rename(journal.file.path.constData(), MarkPath(target, journal.file, temp.Id()).constData()) != 0;
        });
        if (journals.size() < found) {
            placed = folded();
            NewOwnFile fewer;
            if (!fewer.Write(target, u"tmp", placed, reason))
                return takeBack(reason ? *reason : QString());
            if (::rename(fewer.Name().constData(), temp.Name().constData()) != 0)
                return takeBack(FailureReason(errno));
            fewer.Keep();
        }
        if (!journals.empty())
            SyncFolder(target);
        step(JournalStep::Marked);
        if (::rename(temp.Name().constData(), native.constData()) != 0)
            return takeBack(FailureReason(errno, QStringLiteral("le fichier ne peut pas être remplacé")));
        temp.Keep();
        SyncFolder(target);
        step(JournalStep::Placed);
        // A removal that a power cut undoes is settled by the next fold: its new file is gone.
        for (const Journal& journal : journals) {
            step(JournalStep::Removing);
            (void)::unlink(MarkPath(target, journal.file, temp.Id()).constData());
        }
    }
    if (reason)
        reason->clear();
    return FoldOutcome::Placed;
}

} // namespace tornavel
