#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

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
// "<name>.tornavel.lock". Only files of that pattern are ever removed.

struct OwnFileName {
    QString id;    // the six letters or digits
    QString kind;  // "tmp", "journal", "folded-XXXXXX"
};
// What `name` (a bare file name) is as a file of the program's own beside `base`.
std::optional<OwnFileName> ParseOwnFileName(const QString& name, const QString& base);
QByteArray NewOwnFileId();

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
    bool Write(const QByteArray& target, const char* kind, const QByteArray& bytes, QString* reason,
               const std::function<void()>& writing = {});
    const QByteArray& Name() const { return name_; }
    const QByteArray& Id() const { return id_; }
    void Keep();  // the file stays (or was moved into place)

private:
    int fd_ = -1;
    QByteArray name_, id_;
};

// Makes the names in the folder of `path` last as the files' bytes do: without it, a
// power cut soon after a rename may bring the old name back.
void SyncFolder(const QString& path);

// Removes the temporaries ("tmp") of `target` that saves ended midway left: this user's
// regular files, unchanged for a minute, that no living program holds.
void RemoveStaleTemporaries(const QString& target);

// True when a file last changed at `changedSeconds` (since 1970) was left by a program that
// ended, where no lock can tell.
bool UnchangedForAMinute(long long changedSeconds);

} // namespace tornavel
