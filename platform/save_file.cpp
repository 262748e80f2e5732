#include "platform/save_file.h"

#include "platform/folder_lock.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <ctime>
#include <utility>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tornavel {

namespace {

constexpr char kOwnMark[] = ".tornavel.";
constexpr int kIdLength = 6;

bool Fail(QString* reason, const QString& text)
{
    if (reason)
        *reason = text;
    return false;
}

// True when nothing is at `path`, or a regular file, or a link to one.
bool MayBeReplaced(const QByteArray& native)
{
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT;
    return ::stat(native.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

// True when the folder of `path` is not there: missing, or the current folder deleted
// while the program ran (it still answers to "." but no name leads to it any more).
bool FolderIsGone(const QString& path)
{
    struct stat st {};
    if (::stat(QFile::encodeName(QFileInfo(path).path()).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR;
    return S_ISDIR(st.st_mode) && st.st_nlink == 0;
}

// Locks `fd`, waiting a while at most should another program hold it (a sweep looking at
// a named temporary holds it for an instant).
void LockAWhile(int fd)
{
    for (int wait = 0; wait < 200 && ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK; ++wait)
        PauseMilliseconds(10);
}

bool WriteAll(int fd, const QByteArray& bytes, int& error)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t wrote = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (wrote < 0 && errno == EINTR)
            continue;
        if (wrote <= 0) {
            error = wrote < 0 ? errno : EIO;
            return false;
        }
        done += wrote;
    }
    // A file system may report a lack of space or a disk fault only at the sync.
    if (::fsync(fd) != 0 && errno != EINVAL && errno != ENOTSUP) {
        error = errno;
        return false;
    }
    return true;
}

// True when the file `name` leads to is still the one open as `fd`.
bool NameLeadsTo(const QByteArray& name, int fd)
{
    struct stat named {}, open {};
    return ::lstat(name.constData(), &named) == 0 && ::fstat(fd, &open) == 0 && named.st_dev == open.st_dev
        && named.st_ino == open.st_ino;
}

} // namespace

QString FailureReason(int error, const QString& otherwise)
{
    switch (error) {
    case ENOSPC: return QStringLiteral("le disque est plein");
    case EDQUOT: return QStringLiteral("le quota de disque est atteint");
    case EACCES: case EPERM: return QStringLiteral("accès refusé");
    case EROFS: return QStringLiteral("le disque est en lecture seule");
    case ENOENT: case ENOTDIR: return QStringLiteral("le dossier n'existe pas");
    case EIO: return QStringLiteral("erreur d'entrée-sortie du disque");
    case EISDIR: return QStringLiteral("ce n'est pas un fichier ordinaire");
    case EMFILE: case ENFILE: case ENOMEM: return QStringLiteral("le système manque de ressources");
    default: return otherwise.isEmpty() ? QStringLiteral("erreur d'écriture") : otherwise;
    }
}

std::optional<OwnFileName> ParseOwnFileName(const QString& name, const QString& base)
{
    static const QRegularExpression pattern(
        QStringLiteral("^\\.tornavel\\.([A-Za-z0-9]{6})\\.(tmp|journal|folded-[A-Za-z0-9]{6})$"));
    if (!name.startsWith(base + QLatin1String(kOwnMark)))
        return std::nullopt;
    const QRegularExpressionMatch match = pattern.match(QStringView(name).mid(base.size()));
    return match.hasMatch() ? std::optional(OwnFileName{match.captured(1), match.captured(2)}) : std::nullopt;
}

QByteArray NewOwnFileId()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray id;
    for (int k = 0; k < kIdLength; ++k)
        id += kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)];
    return id;
}

NewOwnFile::~NewOwnFile()
{
    // Given up: removed while still held, so that no sweep takes it in between.
    if (fd_ >= 0 && !name_.isEmpty() && NameLeadsTo(name_, fd_))
        ::unlink(name_.constData());
    if (fd_ >= 0)
        ::close(fd_);
}

void NewOwnFile::Keep()
{
    if (fd_ >= 0)
        ::close(std::exchange(fd_, -1));
}

bool NewOwnFile::Write(const QByteArray& target, const char* kind, const QByteArray& bytes, QString* reason,
                       const std::function<void()>& writing)
{
    // Names it under new ids, by `make`, until one is free.
    const auto named = [&](const char* as, const auto& make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            id_ = NewOwnFileId();
            name_ = target + kOwnMark + id_ + '.' + as;
            if (make())
                return true;
            if (errno != EEXIST)
                break;
        }
        name_.clear();
        return false;
    };
    if (target.isEmpty())  // a dangling link's
        return Fail(reason, FailureReason(ENOENT));
    const QByteArray folder = QFile::encodeName(QFileInfo(QFile::decodeName(target)).absolutePath());
    // First without a name, then, where the file system cannot (no O_TMPFILE, no /proc),
    // made as a temporary, locked at once, and given its own name once written.
    for (const bool unnamed : {true, false}) {
        fd_ = unnamed ? ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
        if (fd_ < 0 && unnamed)
            continue;
        if (!unnamed && !named("tmp", [&] {
                return (fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666)) >= 0;
            })) {
            // Creating a file in a deleted folder is refused with a misleading "not permitted".
            return Fail(reason, FailureReason(FolderIsGone(QFile::decodeName(target)) ? ENOENT : errno,
                                              QStringLiteral("le fichier ne peut pas être créé")));
        }
        LockAWhile(fd_);
        if (writing)
            writing();
        // It keeps the mode of the file it is beside.
        struct stat old {};
        if (::stat(target.constData(), &old) == 0)
            (void)::fchmod(fd_, old.st_mode & 07777);
        int error = 0;
        if (!WriteAll(fd_, bytes, error))
            return Fail(reason, FailureReason(error));
        if (!unnamed) {
            const QByteArray own = target + kOwnMark + id_ + '.' + kind;
            struct stat st {};
            if (own != name_ && (::lstat(own.constData(), &st) == 0 || ::rename(name_.constData(), own.constData()) != 0))
                return Fail(reason, QStringLiteral("le fichier ne peut pas être créé"));
            name_ = own;
            return true;
        }
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd_);
        if (named(kind, [&] {
                return ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name_.constData(), AT_SYMLINK_FOLLOW) == 0;
            }))
            return true;
        ::close(std::exchange(fd_, -1));
    }
    return Fail(reason, FailureReason(EIO));
}

void SyncFolder(const QString& path)
{
    const int fd = ::open(QFile::encodeName(QFileInfo(path).absolutePath()).constData(),
                          O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NOCTTY);
    if (fd >= 0) {
        (void)::fsync(fd);
        ::close(fd);
    }
}

bool UnchangedForAMinute(long long changedSeconds)
{
    return static_cast<long long>(std::time(nullptr)) - changedSeconds > 60;
}

void RemoveStaleTemporaries(const QString& target)
{
    const QFileInfo info(target);
    const QDir directory = info.absoluteDir();
    for (const QString& name : directory.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        const std::optional<OwnFileName> own = ParseOwnFileName(name, info.fileName());
        if (!own || own->kind != u"tmp")
            continue;
        const QByteArray native = QFile::encodeName(directory.filePath(name));
        const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        if (fd < 0)
            continue;
        // Written in the last minute, held by a living program, or, where files cannot be
        // locked, moved in the last minute (a rename changes its change time): another
        // save's, at work.
        struct stat st {};
        const bool stale = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::getuid()
                           && UnchangedForAMinute(st.st_mtime)
                           && (::flock(fd, LOCK_EX | LOCK_NB) == 0
                               || (errno != EWOULDBLOCK && UnchangedForAMinute(st.st_ctime)));
        if (stale && NameLeadsTo(native, fd))
            ::unlink(native.constData());
        ::close(fd);
    }
}

FileReadStatus ReadRegularFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
{
    bytes.clear();
    if (path.isEmpty())
        return FileReadStatus::Missing;
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? FileReadStatus::Missing : FileReadStatus::Unreadable;
    // Only a regular file is opened at all: opening a FIFO waits for a writer, and
    // opening a device may act on it.
    if (::stat(native.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return FileReadStatus::Unreadable;
    // Non-blocking all the same, in case something else took its place meanwhile.
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return FileReadStatus::Unreadable;
    QFile in;
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && in.open(fd, QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        bytes = maxBytes < 0 ? in.readAll() : in.read(maxBytes);
    const bool read = in.isOpen() && in.error() == QFileDevice::NoError;
    const FileReadStatus status = read ? FileReadStatus::Read : FileReadStatus::Unreadable;
    if (!read)
        bytes.clear();
    ::close(fd);
    return status;
}

QString UnreadableFileKeptReason()
{
    return QStringLiteral("le fichier existant n'a pas pu être lu");
}

QString SaveTarget(const QString& path)
{
    const QFileInfo info(path);
    return info.isSymLink() ? info.canonicalFilePath() : path;
}

bool SaveFileAtomically(const QString& path, const QByteArray& bytes, QString* reason)
{
    if (!MayBeReplaced(QFile::encodeName(path)))
        return Fail(reason, FailureReason(EISDIR));
    const QString target = SaveTarget(path);
    const QByteArray native = QFile::encodeName(target);
    NewOwnFile file;
    if (!file.Write(native, "tmp", bytes, reason))
        return false;
    if (::rename(file.Name().constData(), native.constData()) != 0)
        return Fail(reason, FailureReason(errno, QStringLiteral("le fichier ne peut pas être remplacé")));
    file.Keep();
    SyncFolder(target);
    RemoveStaleTemporaries(target);
    return true;
}

bool MayBeWritten(const QString& path, QString* reason)
{
    const QByteArray native = QFile::encodeName(path);
    struct stat st {};
    if (::stat(native.constData(), &st) != 0 && errno == ENOENT)
        return true;
    if ((st.st_mode & 0222) == 0)
        errno = EACCES;
    else if (::faccessat(AT_FDCWD, native.constData(), W_OK, AT_EACCESS) == 0)
        return true;
    return Fail(reason, FailureReason(errno));
}

} // namespace tornavel
