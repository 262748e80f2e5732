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
    Unreadable, // something is there that could not be read as a regular file: a
                // directory, a FIFO, a device, a dangling link, a file without read
                // permission, a read error. It is to be left as it is.
};

// Reads at most `maxBytes` bytes (the whole file when negative) of the file at `path`
// into `bytes`. Only a regular file is opened, and without blocking, so that a FIFO or a
// device in its place cannot hang the program; `bytes` is empty unless Read.
FileReadStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

// The reason given when a file that is there but could not be read is left as it is
// rather than replaced.
QString UnreadableFileKeptReason();

// The file that a save at `path` writes: what a link there leads to, else `path` itself.
// Empty for a dangling link.
QString SaveTarget(const QString& path);

// Replaces the file at `path` with `bytes` atomically: the new file is made beside it under
// a name of the program's own (see OwnFileName), locked before any other program can see
// it, and every write and the sync to disk are checked before it takes the old one's place
// and the folder is synced, so a full disk or any other failure leaves the old file whole;
// it keeps the old file's mode. A path that holds something other than a regular file (or
// a link to one) is not replaced. After a successful save, the temporaries left beside it
// by an earlier save that was killed midway are removed (RemoveStaleTemporaries); no other
// file is. False on failure, with `reason` (when given) a short French text of the cause,
// as "le disque est plein".
bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason = nullptr);

// True when nothing is at `path`, or when the file there may be opened for writing: this
// user may write it, and its mode lets someone write it at all. A file that nobody may
// write is read-only for the super-user too, whom the system lets write anything. False
// with `reason` (when given) otherwise.
bool MayBeWritten(const QString& path, QString* reason = nullptr);

// ---- Files of the program's own -------------------------------------------------------
// Every file the program makes beside a file it keeps bears one fixed pattern, which no
// user gives a copy: "<name>.tornavel.<six letters or digits>.<kind>", the kind "tmp" (a
// new file not in place yet), "journal" or "folded-<six letters or digits>" (see
// journal.h); and "<name>.tornavel.lock". Only files of that pattern are ever removed.

struct OwnFileName {
    QString id;    // the six letters or digits
    QString kind;  // "tmp", "journal", "folded-XXXXXX"
};
// What `name` (a bare file name) is as a file of the program's own beside `base`.
std::optional<OwnFileName> ParseOwnFileName(const QString& name, const QString& base);
// A new random id.
QByteArray NewOwnFileId();

// The short French text of a failure with `error` (an errno value); `otherwise` (or
// "erreur d'écriture") for an error no text names.
QString FailureReason(int error, const QString& otherwise = {});

// A new file of the program's own beside a target, written and synced to disk, every write
// checked. It is locked (flock) from birth, so that no sweep takes it while it lives; made
// without a name (O_TMPFILE) where the file system can, it is named only once written, so
// that nothing half-written is ever seen under its name. Until Keep(), it is removed when
// this object goes.
class NewOwnFile {
public:
    NewOwnFile() = default;
    ~NewOwnFile();
    NewOwnFile(const NewOwnFile&) = delete;
    NewOwnFile& operator=(const NewOwnFile&) = delete;

    // Writes `bytes` into a new file named "<target>.tornavel.<id>.<kind>", with the mode
    // `mode` when it is not negative; `writing` runs once the file is made, before its
    // bytes are written. False with the reason on failure; nothing is left then.
    bool Write(const QByteArray& target, const char* kind, const QByteArray& bytes, int mode, QString* reason,
               const std::function<void()>& writing = {});
    const QByteArray& Name() const { return name_; }
    const QByteArray& Id() const { return id_; }
    // Its name is now the caller's to keep (moved into place, or the file is to stay).
    void Keep();

private:
    int fd_ = -1;
    QByteArray name_, id_;
};

// Makes the names in the folder of `path` last as the files' bytes do: without it, a
// power cut soon after a rename may bring the old name back.
void SyncFolder(const QString& path);

// True when the file `name` leads to is still the one open as `fd`.
bool NameLeadsTo(const QByteArray& name, int fd);

// Removes the temporaries ("tmp") of `target` that saves ended midway left: regular files
// of this user's, untouched for a minute, that no living program holds.
void RemoveStaleTemporaries(const QString& target);

// True when a file last changed at `changedSeconds` (since 1970) has been left alone long
// enough to be taken for left by a program that ended, where no lock can tell.
bool UnchangedForAMinute(long long changedSeconds);

} // namespace tornavel
