/*
 * Keeps one running program per user through a local socket and a start lock. BecomeFirst takes
 * the lock and tries HandOver to an existing server, and calls Listen only when nobody answers.
 * Serve then reads each connection until the end line, replies "taken", and emits Requested. Each
 * request travels as one line: the verb, a space, then the percent-encoded UTF-8 argument. On Unix
 * the socket folder must be private, and each peer must have this program's effective user id.
 */
#include "Instance.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QTimer>

#include <memory>

#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
const QByteArray kEnd = "end";
// The only reply HandOver accepts; the newline is part of it, so a partial reply compares unequal.
const QByteArray kTaken = "taken\n";
// The wait for each step of HandOver; Serve gives a whole batch twice this.
constexpr int kAnswerMs = 5000;
// Requests of a start are a few lines; more is no start of this program.
constexpr qsizetype kMostBytes = qsizetype{1024} * 1024;

#ifdef Q_OS_UNIX
// A folder that is the user's alone: owned by the user, no one else may enter it.
bool OwnPrivateFolder(const QString &folder)
{
    struct stat st;
    // lstat does not follow a symbolic link, so a link to another folder fails the directory test.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0)
        return false;
    // The bits 077 cover group and others: 0700 passes, 0750 fails.
    return S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() && (st.st_mode & 077) == 0;
}

// The peer of a connection is this user.
bool SameUser(qintptr descriptor)
{
    struct ucred peer;
    socklen_t length = sizeof peer;
    // If the kernel cannot report the peer's credentials, the peer counts as another user.
    return ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &peer, &length) == 0 && peer.uid == ::geteuid();
}
#endif

// Holds an exclusive lock on a file beside the socket while it lives.
class TStartLock {
public:
    explicit TStartLock(const QString &socketPath)
    {
#ifdef Q_OS_UNIX
        // The lock file sits beside the socket, e.g. shenbao.socket.lock. O_NOFOLLOW refuses a
        // symbolic link there.
        m_fd = ::open(QFile::encodeName(socketPath + QStringLiteral(".lock")).constData(),
                      O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        // This blocks until another start holding the lock releases it. If open failed, the start
        // goes on without the lock.
        if (m_fd >= 0)
            ::flock(m_fd, LOCK_EX);
#else
        Q_UNUSED(socketPath);
#endif
    }
    ~TStartLock()
    {
#ifdef Q_OS_UNIX
        if (m_fd >= 0)
            ::close(m_fd);
#endif
    }
    TStartLock(const TStartLock &) = delete;
    TStartLock &operator=(const TStartLock &) = delete;

private:
    int m_fd = -1;
};
}  // namespace

TInstance::TInstance(QObject *parent) : QObject(parent) {}

TInstance::~TInstance() = default;

QString TInstance::SocketPath()
{
#ifdef Q_OS_UNIX
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QDir::isAbsolutePath(runtime) && OwnPrivateFolder(runtime))
        return QDir(runtime).filePath(QStringLiteral("shenbao.socket"));
    // Fallback: a per-uid folder under the temporary folder, e.g. /tmp/shenbao-1000. mkdir may
    // fail because the folder exists; the ownership check decides.
    const QString own = QDir(QDir::tempPath()).filePath(QStringLiteral("shenbao-%1").arg(::geteuid()));
    ::mkdir(QFile::encodeName(own).constData(), 0700);
    if (!OwnPrivateFolder(own))
        return QString();
    return QDir(own).filePath(QStringLiteral("shenbao.socket"));
#else
    // Elsewhere this is a local server name keyed by the user name, not a file path.
    return QStringLiteral("shenbao-") + qEnvironmentVariable("USERNAME");
#endif
}

QByteArray TInstance::Encode(const QList<TRequest> &requests)
{
    QByteArray bytes;
    for (const TRequest &r : requests)
        bytes += r.verb.toUtf8() + ' ' + r.argument.toUtf8().toPercentEncoding() + '\n';
    return bytes + kEnd + '\n';
}

QList<TRequest> TInstance::Decode(const QByteArray &bytes)
{
    QList<TRequest> requests;
    for (const QByteArray &line : bytes.split('\n')) {
        if (line == kEnd)
            break;
        const qsizetype space = line.indexOf(' ');
        // Lines with no space or a leading one, such as the empty piece after the final newline,
        // are skipped.
        if (space <= 0)
            continue;
        requests.append({QString::fromUtf8(line.left(space)),
                         QString::fromUtf8(QByteArray::fromPercentEncoding(line.mid(space + 1)))});
    }
    return requests;
}

bool TInstance::HandOver(const QList<TRequest> &requests)
{
    const QString path = SocketPath();
    if (path.isEmpty())
        return false;
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!socket.waitForConnected(kAnswerMs))
        return false;
    socket.write(Encode(requests));
    if (!socket.waitForBytesWritten(kAnswerMs))
        return false;
    // Taken once the running program says so; a program that hangs does not take them.
    QByteArray answer;
    QElapsedTimer waited;
    waited.start();
    while (!answer.contains('\n') && waited.elapsed() < kAnswerMs) {
        if (!socket.waitForReadyRead(int(kAnswerMs - waited.elapsed())))
            break;
        answer += socket.readAll();
    }
    // Anything other than exactly "taken\n" counts as not handed over, including a server that
    // closes without replying.
    return answer == kTaken;
}

bool TInstance::Listen()
{
    const QString path = SocketPath();
    if (path.isEmpty())
        return false;
    // Calling Listen again replaces any earlier server.
    delete m_server;
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Nobody answered on it: a crashed program's socket.
    QLocalServer::removeServer(path);
    if (!m_server->listen(path)) {
        delete m_server;
        m_server = nullptr;
        return false;
    }
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection())
            Serve(socket);
    });
    return true;
}

bool TInstance::BecomeFirst(const QList<TRequest> &requests)
{
    const QString path = SocketPath();
    if (path.isEmpty())
        return true;
    // The lock spans both the hand-over attempt and Listen, so a second start blocks until the
    // first is serving. The lock is released on return.
    TStartLock lock(path);
    if (HandOver(requests))
        return false;
    // Even when Listen fails, this program still runs as the first.
    Listen();
    return true;
}

void TInstance::Serve(QLocalSocket *socket)
{
    socket->setParent(this);
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
#ifdef Q_OS_UNIX
    // A connection from another user is dropped before anything is read.
    if (!SameUser(socket->socketDescriptor())) {
        socket->abort();
        return;
    }
#endif
    // A caller that never finishes its requests is let go.
    QTimer::singleShot(kAnswerMs * 2, socket, [socket] { socket->abort(); });
    // Shared by value with the handler, the buffer lives as long as that connection.
    auto received = std::make_shared<QByteArray>();
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, received] {
        *received += socket->readAll();
        // A caller that sends more than 1 MiB without an end line is cut off.
        if (received->size() > kMostBytes) {
            socket->abort();
            return;
        }
        // A batch is complete only when the end line starts the buffer (an empty batch) or follows
        // a newline. "open /a\nend" without its final newline still waits.
        if (!received->startsWith(kEnd + '\n') && !received->contains('\n' + kEnd + '\n'))
            return;
        const QList<TRequest> requests = Decode(*received);
        received->clear();
        // The reply is flushed before the disconnect so that HandOver can read "taken"; Requested
        // is emitted last.
        socket->write(kTaken);
        socket->flush();
        socket->disconnectFromServer();
        emit Requested(requests);
    });
}
