#include "platform/save_file.h"

#include "platform/folder_lock.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QSet>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include <dirent.h>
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

bool IsOwnFileId(std::string_view id)
{
    return id.size() == kIdLength && std::all_of(id.begin(), id.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

QString NewOwnFileId()
{
    static constexpr char kLetters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    QString id;
    for (int k = 0; k < kIdLength; ++k)
        id += QLatin1Char(kLetters[QRandomGenerator::system()->bounded(int(sizeof kLetters) - 1)]);
    return id;
}

// What a name is as a file of the program's own, from what follows "<name>.tornavel.".
std::optional<OwnFileName> ParseOwnFileName(std::string_view rest)
{
    const std::string_view id = rest.substr(0, kIdLength);
    const std::string_view kind = rest.substr(std::min<size_t>(rest.size(), kIdLength + 1));
    if (!IsOwnFileId(id) || rest.size() <= kIdLength || rest[kIdLength] != '.'
        || (kind != "tmp" && kind != "journal" && !(kind.starts_with("folded-") && IsOwnFileId(kind.substr(7)))))
        return std::nullopt;
    return OwnFileName{QString::fromLatin1(id), QString::fromLatin1(kind)};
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

QByteArray OwnFilePath(const QString& target, QStringView kind, QStringView id)
{
    QString name = target + QLatin1String(kOwnMark);
    if (!id.isEmpty())
        name.append(id).append(u'.');
    return QFile::encodeName(name.append(kind));
}

std::vector<OwnFile> OwnFiles(const QString& target)
{
    // Read straight from the folder: thousands of journals may wait there.
    const QFileInfo info(target);
    const QByteArray folder = QFile::encodeName(info.absolutePath()) + '/';
    const QByteArray prefix = QFile::encodeName(info.fileName()) + kOwnMark;
    const uid_t user = ::getuid();
    std::vector<OwnFile> found;
    DIR* listing = ::opendir(folder.constData());
    while (const dirent* entry = listing ? ::readdir(listing) : nullptr) {
        if (std::strncmp(entry->d_name, prefix.constData(), size_t(prefix.size())) != 0
            || (entry->d_type != DT_REG && entry->d_type != DT_UNKNOWN))
            continue;
        const std::optional<OwnFileName> own = ParseOwnFileName(entry->d_name + prefix.size());
        struct stat st {};
        if (own && ::fstatat(::dirfd(listing), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode)
            && st.st_uid == user)
            found.push_back({folder + entry->d_name, *own, st.st_mtim});
    }
    if (listing)
        ::closedir(listing);
    return found;
}

bool NameLeadsTo(const QByteArray& name, int fd)
{
    int named = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
    if (named < 0 && errno == EACCES)  // a file its mode keeps from being read
        named = ::open(name.constData(), O_PATH | O_CLOEXEC | O_NOFOLLOW);
    struct stat a {}, b {};
    const bool same = named >= 0 && ::fstat(named, &a) == 0 && ::fstat(fd, &b) == 0 && a.st_dev == b.st_dev
                      && a.st_ino == b.st_ino && b.st_nlink > 0;
    if (named >= 0)
        ::close(named);
    return same;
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

bool NewOwnFile::Write(const QString& target, QStringView kind, const QByteArray& bytes, QString* reason,
                       const std::function<void()>& writing)
{
    // Names it under new ids, by `make`, until one is free.
    const auto named = [&](QStringView as, const auto& make) {
        for (int attempt = 0; attempt < 100; ++attempt) {
            id_ = NewOwnFileId();
            name_ = OwnFilePath(target, as, id_);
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
    const QByteArray native = QFile::encodeName(target);
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    // First without a name, then, where the file system cannot (no O_TMPFILE, no /proc),
    // made as a temporary, locked at once, and given its own name once written.
    for (const bool unnamed : {true, false}) {
        fd_ = unnamed ? ::open(folder.constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666) : -1;
        if (fd_ < 0 && unnamed)
            continue;
        if (!unnamed && !named(u"tmp", [&] {
                return (fd_ = ::open(name_.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, 0666)) >= 0;
            })) {
            // Creating a file in a deleted folder is refused with a misleading "not permitted".
            return Fail(reason, FailureReason(FolderIsGone(target) ? ENOENT : errno,
                                              QStringLiteral("le fichier ne peut pas être créé")));
        }
        LockAWhile(fd_);
        if (writing)
            writing();
        // It keeps the mode of the file it is beside.
        struct stat st {};
        if (::stat(native.constData(), &st) == 0)
            (void)::fchmod(fd_, st.st_mode & 07777);
        int error = 0;
        if (!WriteAll(fd_, bytes, error))
            return Fail(reason, FailureReason(error));
        if (::fstat(fd_, &st) == 0)
            written_ = st.st_mtim;
        if (!unnamed) {
            const QByteArray own = OwnFilePath(target, kind, id_);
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

void RemoveStaleTemporaries(const QString& target, const timespec& now)
{
    const std::vector<OwnFile> files = OwnFiles(target);
    // A new file that marks of journals name says that they are not placed yet.
    QSet<QString> named;
    for (const OwnFile& file : files)
        named.insert(file.name.MarkedFile());
    for (const OwnFile& file : files) {
        if (file.name.kind != u"tmp" || named.contains(file.name.id))
            continue;
        const int fd = ::open(file.path.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | O_NOFOLLOW);
        struct stat st {};
        // A living program holds its own, so the lock is refused then.
        if (fd >= 0 && ::fstat(fd, &st) == 0 && st.st_mtim.tv_sec < now.tv_sec - 60
            && ::flock(fd, LOCK_EX | LOCK_NB) == 0 && NameLeadsTo(file.path, fd))
            ::unlink(file.path.constData());
        if (fd >= 0)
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
    NewOwnFile file;
    if (!file.Write(target, u"tmp", bytes, reason))
        return false;
    if (::rename(file.Name().constData(), QFile::encodeName(target).constData()) != 0)
        return Fail(reason, FailureReason(errno, QStringLiteral("le fichier ne peut pas être remplacé")));
    file.Keep();
    SyncFolder(target);
    RemoveStaleTemporaries(target, file.Written());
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
