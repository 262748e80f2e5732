#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

#include <ctime>

namespace tornavel {

// How a file of the program's own (state, settings, version list) was found.
enum class FileReadStatus {
    Read,       // a regular file (or a link to one), read
    Missing,    // nothing at that path
    Unreadable, // something there that could not be read as a regular file (a folder, a
                // FIFO, a device, a dangling link, no read permission): left as it is
};

// Reads at most `maxBytes` bytes (all when negative) of the file at `path` into `bytes`
// (empty unless Read). Only a regular file is opened, and without blocking, so that a FIFO
// or a device in its place cannot hang the program.
FileReadStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

// The reason given when a file there that could not be read is kept rather than replaced.
QString UnreadableFileKeptReason();

// What a link at `path` leads to (empty when dangling), else `path` itself.
QString SaveTarget(const QString& path);

// Replaces the file at `path` with `bytes` atomically: a NewOwnFile written beside it, with
// the old file's mode, takes its place, and the folder is synced, so a full disk or any
// other failure leaves the old file whole. Something other than a regular file (or a link
// to one) is not replaced. After a success, the temporaries that saves killed midway left
// beside it go (RemoveStaleTemporaries); no other file does. False on failure, with
// `reason` (when given) a short French text of the cause, as "le disque est plein".
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// True when nothing is at `path`, or this user may write the file there and its mode lets
// someone write it at all (one that nobody may write is read-only for the super-user too).
// False with `reason` (when given) otherwise.
bool MayBeWritten(const QString& path, QString* reason = nullptr);

// Every file the program makes beside a file it keeps bears a pattern no user gives a copy:
// "<name>.tornavel.<six letters or digits>.<kind>", the kind "tmp" (a new file not in place
// yet), "journal" or "folded-<six letters or digits>" (see journal.h); and
// "<name>.tornavel.lock" (see folder_lock.h). Only files of that pattern are ever removed.

struct OwnFileName {
    QString id;    // the six letters or digits
    QString kind;  // "tmp", "journal", "folded-XXXXXX"
    // The id of the new file that a mark ("folded-XXXXXX") names; empty for another kind.
    QString MarkedFile() const { return kind.startsWith(u"folded-") ? kind.mid(7) : QString(); }
};
// The path of the file of `kind` (with `id`, when given) beside `target`.
QByteArray OwnFilePath(const QString& target, QStringView kind, QStringView id = {});

struct OwnFile {
    QByteArray path;
    OwnFileName name;
    timespec written{};  // by the clock of the file system that holds it
};
// The files of the program's own with an id beside `target` that are this user's regular
// files (never a link), in no order.
std::vector<OwnFile> OwnFiles(const QString& target);

// True when the name `name` leads to the file open as `fd` and that file has a name at all.
// The name is opened anew: a network file system may answer a mere look-up from a cache.
bool NameLeadsTo(const QByteArray& name, int fd);

// The short French text of a failure with `error` (an errno value); `otherwise` (or
// "erreur d'écriture") for an error no text names.
QString FailureReason(int error, const QString& otherwise = {});

// A new file of the program's own beside a target, written and synced, every write checked.
// Locked (flock) from birth, so that no sweep takes it while it lives, it is named under its
// kind only once written (made without a name where the file system can), so that nothing
// half-written is seen under that name. Until Keep(), it goes with this object.
class NewOwnFile {
public:
    NewOwnFile() = default;
    ~NewOwnFile();
    NewOwnFile(const NewOwnFile&) = delete;
    NewOwnFile& operator=(const NewOwnFile&) = delete;

    // Writes `bytes` into "<target>.tornavel.<id>.<kind>", with the target's mode when it
    // is there; `writing` runs before the bytes are written. False with the reason; nothing
    // is left then.
    bool Write(const QString& target, QStringView kind, const QByteArray& bytes, QString* reason,
               const std::function<void()>& writing = {});
    const QByteArray& Name() const { return name_; }
    const QString& Id() const { return id_; }
    // When it was written, by the file system's clock: what "now" is there.
    const timespec& Written() const { return written_; }
    void Keep();  // the file stays (or was moved into place)

private:
    int fd_ = -1;
    QByteArray name_;
    QString id_;
    timespec written_{};
};

// Makes the names in the folder of `path` last as the files' bytes do: without it, a
// power cut soon after a rename may bring the old name back.
void SyncFolder(const QString& path);

// Removes the temporaries ("tmp") beside `target` that saves ended midway left: those that
// no living program holds (each is locked from birth) and that were last written a minute
// before `now`, a time of the same file system's clock (a file just written there), so that
// neither a program's clock nor the instant between a file's making and its locking counts.
// One that a journal's mark names stays (see journal.h). Where files cannot be locked, none
// is removed.
void RemoveStaleTemporaries(const QString& target, const timespec& now);

} // namespace tornavel
