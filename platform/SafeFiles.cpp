/*
 * Writes files through a temporary file in the same folder, which is renamed over the target only
 * after all its bytes are on the disk, so that a failed write leaves any existing file as it was.
 * Every failure becomes an EError whose reason comes from FileErrorReason. Each temporary carries
 * its writer's process number, so that RemoveStaleTemporaries, run after each successful Unix
 * write, can delete those whose writer is gone. The file also checks a PDF output path before it
 * is written, and reads a regular file up to a size limit. On Unix these use POSIX calls;
 * elsewhere QSaveFile and QFile do the work, and no temporaries are swept.
 */
#include "SafeFiles.h"

#include "Errors.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <cstring>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// Prefix and suffix must agree with the TemporaryName pattern, or sweeping would never recognise
// the files created here.
const QString kTemporaryPrefix = QStringLiteral(".shenbao-");
const QString kTemporarySuffix = QStringLiteral(".tmp");
// A temporary file left this long by a process that is gone was left by a killed write.
constexpr qint64 kStaleSeconds = qint64{10} * 60;

// A loose glob for QDir::entryList; TemporaryName then filters the names it lists.
QString TemporaryPattern()
{
    return kTemporaryPrefix + QStringLiteral("*") + kTemporarySuffix;
}

// ".shenbao-PID-RANDOM.tmp", the writer's process number captured.
const QRegularExpression &TemporaryName()
{
    // Capture 1 is the process number; the random part is lower-case hex, as QString::number with
    // base 16 writes it.
    static const QRegularExpression name(QStringLiteral("^\\.shenbao-(\\d+)-[0-9a-f]+\\.tmp$"));
    return name;
}

[[noreturn]] void FailWriting(const QString &path, const QString &reason)
{
    // The target is touched only by the final rename, which is why the message can say the
    // original file is unchanged.
    throw EError(
        QStringLiteral("无法写入文件\"%1\"：%2。\r\n原有的文件没有改动。").arg(QDir::toNativeSeparators(path), reason));
}

#ifdef Q_OS_UNIX
// Writes all of bytes to fd, unbuffered; the error number of the first failure, or 0.
int WriteAll(int fd, const QByteArray &bytes)
{
    const char *data = bytes.constData();
    qint64 left = bytes.size();
    while (left > 0) {
        // Writes at most 1 MiB per call and advances past partial writes; a write of 0 bytes is
        // reported as ENOSPC, so the loop cannot spin.
        const ssize_t written = ::write(fd, data, size_t(std::min<qint64>(left, 1 << 20)));
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (written == 0)
            return ENOSPC;
        data += written;
        left -= written;
    }
    return 0;
}

// Creates a new temporary file in folder, readable by the user alone while it is written.
int CreateTemporary(const QString &folder, QByteArray &name, int &error)
{
    // O_EXCL makes an existing name fail with EEXIST, so a new random name is tried, up to 100
    // times; O_NOFOLLOW refuses a link at the name.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const QString candidate
            = QDir(folder).filePath(kTemporaryPrefix + QString::number(::getpid()) + QLatin1Char('-')
                                    + QString::number(QRandomGenerator::global()->generate(), 16) + kTemporarySuffix);
        name = QFile::encodeName(candidate);
        // Mode 0600 applies only while writing; WriteFileSafely sets the final mode with fchmod.
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (fd >= 0)
            return fd;
        if (errno != EEXIST) {
            error = errno;
            return -1;
        }
    }
    error = EEXIST;
    return -1;
}

mode_t NewFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 and put back; a mask of 022
    // gives 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

bool ProcessAlive(long pid)
{
    // Process numbers of 0 or below are excluded, because kill with them addresses process groups
    // rather than one process.
    if (pid <= 0)
        return false;
    // Signal 0 only tests whether the process exists; EPERM means it exists but belongs to another
    // user.
    return ::kill(pid_t(pid), 0) == 0 || errno == EPERM;
}
#endif
}  // namespace

QString FileErrorReason(int error)
{
    switch (error) {
#ifdef ENOSPC
    case ENOSPC: return QStringLiteral("磁盘空间已满");
#endif
#ifdef EDQUOT
    case EDQUOT: return QStringLiteral("超出了磁盘配额");
#endif
#ifdef EFBIG
    case EFBIG: return QStringLiteral("文件超出了系统允许的大小");
#endif
    case EACCES:
    case EPERM: return QStringLiteral("没有写入的权限");
#ifdef EROFS
    case EROFS: return QStringLiteral("磁盘是只读的");
#endif
    case ENOENT: return QStringLiteral("文件夹不存在");
#ifdef ENOTDIR
    case ENOTDIR: return QStringLiteral("路径中有一段不是文件夹");
#endif
    case ENAMETOOLONG: return QStringLiteral("文件名太长");
    case EISDIR: return QStringLiteral("已有同名的文件夹");
#ifdef EIO
    case EIO: return QStringLiteral("磁盘读写出错");
#endif
    // Codes not listed fall back to the system's own text in the local encoding; the ifdefs leave
    // out codes a platform lacks.
    default: return QString::fromLocal8Bit(std::strerror(error));
    }
}

bool IsSafeWriteTemporary(const QString &fileName)
{
    // Matches only names of the exact form CreateTemporary makes, with a numeric process number
    // and a hex part.
    return TemporaryName().match(fileName).hasMatch();
}

namespace {
// True for a regular file that begins as a PDF does; only its first bytes are read.
bool IsPdfFile(const QString &path)
{
#ifdef Q_OS_UNIX
    // O_NONBLOCK keeps a FIFO at the path from waiting for a writer; the fstat that follows then
    // refuses anything that is not a regular file.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return false;
    struct stat st;
    char head[5] = {};
    const bool pdf = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::read(fd, head, 5) == 5
                     && std::memcmp(head, "%PDF-", 5) == 0;
    ::close(fd);
    return pdf;
#else
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
#endif
}
}  // namespace

void CheckPdfOutputPath(const QString &input, const QString &output)
{
    const QString shown = QDir::toNativeSeparators(output);
    const QFileInfo out(output);
    if (out.exists() && !input.isEmpty()) {
        const QFileInfo in(input);
        // Canonical paths miss hard links; on Unix, matching device and inode numbers also count
        // as the same file.
        bool same = in.exists() && in.canonicalFilePath() == out.canonicalFilePath();
#ifdef Q_OS_UNIX
        struct stat a, b;
        if (::stat(QFile::encodeName(input).constData(), &a) == 0
            && ::stat(QFile::encodeName(output).constData(), &b) == 0)
            same = same || (a.st_dev == b.st_dev && a.st_ino == b.st_ino);
#endif
        if (same)
            throw EError(QStringLiteral("输出文件\"%1\"就是输入文件，不予覆盖。").arg(shown));
    }
    // An existing PDF may be overwritten; any other existing file, or a folder, is refused.
    if (out.exists() && (out.isDir() || !IsPdfFile(output)))
        throw EError(QStringLiteral("输出文件\"%1\"已经存在，而且不是PDF文件，不予覆盖。").arg(shown));
    // Checked on the name alone, whether or not the file exists.
    if (output.endsWith(QLatin1String(".qx"), Qt::CaseInsensitive))
        throw EError(
            QStringLiteral("输出文件\"%1\"的名字以.qx结尾，那是数据文件的名字，不能用作PDF文件的名字。").arg(shown));
}

#ifdef Q_OS_UNIX
void WriteFileSafely(const QString &path, const QByteArray &bytes)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    const QByteArray target = QFile::encodeName(info.absoluteFilePath());

    // A regular file keeps its permissions; anything else at the name (a link, nothing) is
    // replaced by a new file. A folder of that name is never replaced.
    mode_t mode = NewFileMode();
    struct stat existing;
    // lstat sees a link as a link: the rename then replaces the link itself, and the file it
    // pointed to is left alone.
    if (::lstat(target.constData(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode))
            FailWriting(path, FileErrorReason(EISDIR));
        if (S_ISREG(existing.st_mode))
            mode = existing.st_mode & 07777;
    }

    int error = 0;
    QByteArray temporary;
    // Created in the target's own folder, so the rename stays within one file system.
    const int fd = CreateTemporary(folder, temporary, error);
    if (fd < 0)
        FailWriting(path, FileErrorReason(error));
    // Each later step runs only while error is still 0, so the first failure is the one reported;
    // the close runs in every case.
    error = WriteAll(fd, bytes);
    if (!error && ::fchmod(fd, mode) != 0)
        error = errno;
    // The bytes are on the disk before the name points at them; a file system that cannot sync
    // (EINVAL) has nothing to sync.
    if (!error && ::fsync(fd) != 0 && errno != EINVAL)
        error = errno;
    // A network file system reports a failed write as late as the close.
    if (::close(fd) != 0 && !error && errno != EINTR)
        error = errno;
    if (!error && ::rename(temporary.constData(), target.constData()) != 0)
        error = errno;
    if (error) {
        ::unlink(temporary.constData());
        FailWriting(path, FileErrorReason(error));
    }
    // The rename itself survives a power failure once the folder is synced.
    const int dir = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    RemoveStaleTemporaries(folder);
}

int RemoveStaleTemporaries(const QString &folder)
{
    const QDir dir(folder);
    // Hidden is needed because the names begin with a dot; links are not listed.
    const QStringList candidates
        = dir.entryList({TemporaryPattern()}, QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    int removed = 0;
    for (const QString &candidate : candidates) {
        const QRegularExpressionMatch match = TemporaryName().match(candidate);
        if (!match.hasMatch())
            continue;
        const QByteArray file = QFile::encodeName(dir.filePath(candidate));
        struct stat st;
        // Only regular files owned by this effective user are candidates.
        if (::lstat(file.constData(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
            continue;
        // A temporary 9 minutes old is kept; one 11 minutes old is kept too while its process
        // number belongs to a running process.
        if (now - qint64(st.st_mtime) < kStaleSeconds || ProcessAlive(match.captured(1).toLong()))
            continue;
        if (::unlink(file.constData()) == 0)
            ++removed;
    }
    return removed;
}

TReadResult ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, QString *reason)
{
    bytes.clear();
    const QByteArray name = QFile::encodeName(path);
    const auto failed = [reason](TReadResult result, int error) {
        if (reason)
            *reason = FileErrorReason(error);
        return result;
    };
    struct stat st;
    // An empty path counts as Missing with ENOENT; reason is set only for Missing and Failed.
    if (path.isEmpty() || ::stat(name.constData(), &st) != 0)
        return failed(TReadResult::Missing, path.isEmpty() ? ENOENT : errno);
    if (!S_ISREG(st.st_mode))
        return TReadResult::NotRegular;
    // Refuses on the stat size before allocating anything; a file that grows after the stat is
    // caught by the extra byte read below.
    if (st.st_size > maxBytes)
        return TReadResult::TooLarge;
    // Not blocking: should the name have become a FIFO since, the open returns at once and the
    // check below refuses it.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return failed(TReadResult::Failed, errno);
    // The stat is repeated on the opened descriptor, because the name may have changed since the
    // first check.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return TReadResult::NotRegular;
    }
    // One byte more than allowed: with maxBytes 100, reading 101 bytes proves the file is too
    // large.
    QByteArray read(qsizetype(maxBytes + 1), Qt::Uninitialized);
    qsizetype got = 0;
    while (got < read.size()) {
        const ssize_t n = ::read(fd, read.data() + got, size_t(read.size() - got));
        if (n < 0) {
            // EAGAIN can occur because the file was opened with O_NONBLOCK.
            if (errno == EINTR || errno == EAGAIN)
                continue;
            const int error = errno;
            ::close(fd);
            return failed(TReadResult::Failed, error);
        }
        if (n == 0)
            break;
        got += n;
    }
    ::close(fd);
    if (got > maxBytes)
        return TReadResult::TooLarge;
    read.truncate(got);
    // bytes stays empty on every other result, since it is cleared at the start.
    bytes = read;
    return TReadResult::Read;
}
#else
void WriteFileSafely(const QString &path, const QByteArray &bytes)
{
    if (QFileInfo(path).isDir())
        FailWriting(path, FileErrorReason(EISDIR));
    // QSaveFile replaces the file in one step; a failed buffered write shows only in the flush,
    // so the flush is checked before the commit.
    QSaveFile file(path);
    // QSaveFile writes to a temporary of its own and replaces the target only at commit;
    // cancelWriting makes sure commit does not replace it.
    if (!file.open(QIODevice::WriteOnly))
        FailWriting(path, file.errorString());
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        const QString reason = file.errorString();
        file.cancelWriting();
        FailWriting(path, reason);
    }
    if (!file.commit())
        FailWriting(path, file.errorString());
}

int RemoveStaleTemporaries(const QString &)
{
    // Nothing to sweep here, since QSaveFile names its own temporaries.
    return 0;
}

TReadResult ReadRegularFile(const QString &path, qint64 maxBytes, QByteArray &bytes, QString *reason)
{
    bytes.clear();
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return TReadResult::Missing;
    if (!info.isFile())
        return TReadResult::NotRegular;
    if (info.size() > maxBytes)
        return TReadResult::TooLarge;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (reason)
            *reason = file.errorString();
        return TReadResult::Failed;
    }
    // Reads one byte past the limit for the same reason as on Unix; reason is filled only when the
    // open fails.
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes) {
        bytes.clear();
        return TReadResult::TooLarge;
    }
    return TReadResult::Read;
}
#endif
