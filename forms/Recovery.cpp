#include "Recovery.h"

#include "ConfigedBase.h"
#include "SafeFiles.h"
#include "UIHelper.h"
#include "XmlDocument.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLineEdit>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QThreadPool>
#include <QTimer>
#include <QUrlQuery>

#include <algorithm>
#include <map>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace {
const char *const kInstruction = "shenbao-recovery";
const QString kCopySuffix = QStringLiteral(".xml");
const QString kLockSuffix = QStringLiteral(".lock");

// The program's side of recovery while it is on.
struct TRecoveryState {
    QString folder;
    QString instance;  // "PID-RANDOM": the first part of the names of this program's copies
    int lockFd = -1;
    int nextCopy = 0;
    // Copies are written and removed one after another, in the order asked.
    QThreadPool writer;
    // The locks of ended programs whose copies this program has taken over, by their instance.
    std::map<QString, int> adopted;

    TRecoveryState() { writer.setMaxThreadCount(1); }
};

std::unique_ptr<TRecoveryState> &State()
{
    static std::unique_ptr<TRecoveryState> state;
    return state;
}

QElapsedTimer &Clock()
{
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    return clock;
}

QString LockPath(const QString &folder, const QString &instance)
{
    return QDir(folder).filePath(instance + kLockSuffix);
}

// "PID-RANDOM" of a copy's name "PID-RANDOM-N.xml"; empty for a name that is not a copy's.
QString InstanceOfCopy(const QString &fileName)
{
    if (!fileName.endsWith(kCopySuffix))
        return QString();
    const QString stem = fileName.chopped(kCopySuffix.size());
    const qsizetype dash = stem.lastIndexOf(QLatin1Char('-'));
    return dash > 0 ? stem.left(dash) : QString();
}

#ifdef Q_OS_UNIX
// Opens and locks an instance's lock file. -1 when another program holds it.
int LockInstance(const QString &path, bool create)
{
    const int fd
        = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW | (create ? O_CREAT : 0), 0600);
    if (fd < 0)
        return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void Unlock(int fd)
{
    if (fd >= 0)
        ::close(fd);
}

// True when the program of that instance still runs: its lock is held. A program that ended in
// any way has let go of it; a missing lock file has no program behind it.
bool InstanceRunning(TRecoveryState &state, const QString &instance)
{
    if (instance == state.instance || state.adopted.count(instance))
        return instance == state.instance;
    const QString path = LockPath(state.folder, instance);
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink()) {
        state.adopted[instance] = -1;
        return false;
    }
    const int fd = LockInstance(path, false);
    if (fd < 0)
        return true;
    state.adopted[instance] = fd;
    return false;
}
#endif

QByteArray Encode(const QString &text)
{
    return text.toUtf8().toPercentEncoding();
}

QString Decode(const QByteArray &text)
{
    return QString::fromUtf8(QByteArray::fromPercentEncoding(text));
}

// The note a copy carries: key=value pairs, percent-encoded, so that it is plain ASCII.
QByteArray NoteOf(const TEABaseForm &form)
{
    const QList<QPair<QByteArray, QString>> values = {
        {"class", QString::fromLatin1(form.metaObject()->className())},
        {"title", form.FormTitle},
        {"product", TEABaseForm::TextOf(form.ProductNameEdit)},
        {"named", form.ProductNameEdit ? QStringLiteral("1") : QStringLiteral("0")},
        {"code", TEABaseForm::TextOf(form.VerifyCodeEdit)},
        {"file", form.DocumentFileName()},
    };
    QByteArrayList pairs;
    for (const auto &v : values)
        pairs << v.first + '=' + Encode(v.second);
    return pairs.join('&');
}

QHash<QByteArray, QString> ReadNote(const QByteArray &note)
{
    QHash<QByteArray, QString> values;
    for (const QByteArray &pair : note.split('&')) {
        const qsizetype eq = pair.indexOf('=');
        if (eq > 0)
            values.insert(pair.left(eq), Decode(pair.mid(eq + 1)));
    }
    return values;
}

void RemoveLater(const QString &path)
{
    if (TRecoveryState *state = State().get())
        state->writer.start([path] { QFile::remove(path); });
    else
        QFile::remove(path);
}

// Gives up the locks of ended programs whose copies are all gone, and their lock files.
void ReleaseAdopted(TRecoveryState &state, bool all)
{
    for (auto it = state.adopted.begin(); it != state.adopted.end();) {
        const QString prefix = it->first + QLatin1Char('-');
        const QStringList left = QDir(state.folder).entryList({prefix + QLatin1Char('*') + kCopySuffix}, QDir::Files);
        const bool none = std::none_of(left.begin(), left.end(),
                                       [&](const QString &name) { return InstanceOfCopy(name) == it->first; });
        if (!none && !all) {
            ++it;
            continue;
        }
        if (none)
            QFile::remove(LockPath(state.folder, it->first));
#ifdef Q_OS_UNIX
        Unlock(it->second);
#endif
        it = state.adopted.erase(it);
    }
}
}  // namespace

QString TRecovery::DefaultFolder()
{
#ifdef Q_OS_WIN
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation))
        .filePath(QStringLiteral("recovery"));
#else
    QString state = qEnvironmentVariable("XDG_STATE_HOME");
    if (state.isEmpty() || QDir::isRelativePath(state))
        state = QDir::home().filePath(QStringLiteral(".local/state"));
    return QDir(state).filePath(QStringLiteral("shenbao/recovery"));
#endif
}

void TRecovery::Enable(const QString &folder)
{
#ifdef Q_OS_UNIX
    if (State())
        return;
    auto state = std::make_unique<TRecoveryState>();
    state->folder = QDir::cleanPath(folder.isEmpty() ? DefaultFolder() : folder);
    if (!QDir().mkpath(state->folder))
        return;
    // The copies hold what the user typed: the user's alone.
    QFile::setPermissions(state->folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    for (int attempt = 0; attempt < 10 && state->lockFd < 0; ++attempt) {
        state->instance = QStringLiteral("%1-%2")
                              .arg(QCoreApplication::applicationPid())
                              .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        const QString lock = LockPath(state->folder, state->instance);
        if (!QFileInfo::exists(lock))
            state->lockFd = LockInstance(lock, true);
    }
    if (state->lockFd < 0)
        return;
    RemoveStaleTemporaries(state->folder);
    State() = std::move(state);
#else
    // Without a lock that the system frees when a program ends, a running program's copies
    // could not be told from a crashed one's: recovery stays off.
    Q_UNUSED(folder);
#endif
}

void TRecovery::Disable()
{
    std::unique_ptr<TRecoveryState> state = std::move(State());
    if (!state)
        return;
    state->writer.waitForDone();
    ReleaseAdopted(*state, true);
    const QString prefix = state->instance + QLatin1Char('-');
    const QStringList own = QDir(state->folder).entryList({prefix + QLatin1Char('*') + kCopySuffix}, QDir::Files);
    const bool anyLeft = std::any_of(own.begin(), own.end(),
                                     [&](const QString &name) { return InstanceOfCopy(name) == state->instance; });
    // A program that ends with no copy left leaves nothing behind; one that leaves copies (its
    // windows were not closed) keeps its lock file, free now, for the next start to find.
    if (!anyLeft)
        QFile::remove(LockPath(state->folder, state->instance));
#ifdef Q_OS_UNIX
    Unlock(state->lockFd);
#endif
}

bool TRecovery::Enabled()
{
    return State() != nullptr;
}

QString TRecovery::Folder()
{
    return State() ? State()->folder : DefaultFolder();
}

void TRecovery::Flush()
{
    if (TRecoveryState *state = State().get())
        state->writer.waitForDone();
}

QList<TRecoveryCopy> TRecovery::LeftBehind()
{
    QList<TRecoveryCopy> copies;
#ifdef Q_OS_UNIX
    TRecoveryState *state = State().get();
    if (!state)
        return copies;
    state->writer.waitForDone();
    const QDir dir(state->folder);
    const QFileInfoList files = dir.entryInfoList({QLatin1Char('*') + kCopySuffix}, QDir::Files | QDir::NoSymLinks);
    for (const QFileInfo &file : files) {
        const QString instance = InstanceOfCopy(file.fileName());
        if (instance.isEmpty() || InstanceRunning(*state, instance))
            continue;
        // A copy is read as carefully as a data file: within the same limits, never a special file.
        QByteArray bytes;
        std::unique_ptr<TXmlDocument> document;
        if (ReadRegularFile(file.filePath(), XmlLimits::MaxFileBytes, bytes) == TReadResult::Read) {
            try {
                document = TXmlDocument::Parse(bytes);
                TUIHelper::ConfigTypeOf(*document);
            } catch (...) {
                document.reset();
            }
        }
        const QHash<QByteArray, QString> note
            = document ? ReadNote(document->Instruction(kInstruction)) : QHash<QByteArray, QString>();
        if (note.value("class").isEmpty()) {
            QFile::remove(file.filePath());
            continue;
        }
        TRecoveryCopy copy;
        copy.path = file.filePath();
        copy.className = note.value("class");
        copy.formTitle = note.value("title");
        copy.productName = note.value("product");
        copy.named = note.value("named") != QLatin1String("0");
        copy.code = note.value("code");
        copy.documentFile = note.value("file");
        copy.written = file.lastModified();
        copies << copy;
    }
    // Lock files of ended programs that left no copy.
    const QStringList locks = dir.entryList({QLatin1Char('*') + kLockSuffix}, QDir::Files);
    for (const QString &lock : locks)
        InstanceRunning(*state, lock.chopped(kLockSuffix.size()));
    ReleaseAdopted(*state, false);
    std::sort(copies.begin(), copies.end(),
              [](const TRecoveryCopy &a, const TRecoveryCopy &b) { return a.written > b.written; });
#endif
    return copies;
}

void TRecovery::Discard(const TRecoveryCopy &copy)
{
    QFile::remove(copy.path);
    if (TRecoveryState *state = State().get())
        ReleaseAdopted(*state, false);
}

QString TRecovery::CopyOf(const TEABaseForm *form)
{
    const auto *recovery = form ? form->findChild<TFormRecovery *>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    if (!recovery || !State() || recovery->CopyPath().isEmpty() || !QFileInfo::exists(recovery->CopyPath()))
        return QString();
    return recovery->CopyPath();
}

TFormRecovery::TFormRecovery(TEABaseForm *form) : QObject(form), m_form(form), m_timer(new QTimer(this))
{
    m_timer->setSingleShot(true);
    connect(m_timer, &QTimer::timeout, this, &TFormRecovery::WriteNow);
}

TFormRecovery::~TFormRecovery() = default;

void TFormRecovery::Changed()
{
    if (!TRecovery::Enabled())
        return;
    // Restarted by every change, but a change never waits longer than the longest wait.
    const qint64 now = Clock().elapsed();
    if (m_firstPending < 0)
        m_firstPending = now;
    const qint64 due = std::min(now + kQuietMs, m_firstPending + kLongestWaitMs);
    m_timer->start(int(std::max<qint64>(0, due - now)));
}

void TFormRecovery::WriteNow()
{
    m_timer->stop();
    m_firstPending = -1;
    TRecoveryState *state = State().get();
    if (!state || !m_form || !m_form->isWindowModified())
        return;
    // Not while a modal window (a message, the preview) has the user's attention: the window may
    // be half-way through a save or a print. The copy waits until it is closed.
    if (QApplication::activeModalWidget()) {
        m_timer->start(kQuietMs);
        return;
    }
    const QByteArray bytes = m_form->RecoveryDocument(kInstruction, NoteOf(*m_form));
    if (bytes.isEmpty())
        return;
    if (m_path.isEmpty())
        m_path = QDir(state->folder)
                     .filePath(QStringLiteral("%1-%2%3").arg(state->instance).arg(state->nextCopy++).arg(kCopySuffix));
    const QString path = m_path;
    // A copy that cannot be written (a full disk) is simply not there; the next change tries again.
    state->writer.start([path, bytes] {
        try {
            WriteFileSafely(path, bytes);
        } catch (...) {}
    });
    m_written = true;
}

void TFormRecovery::Drop()
{
    m_timer->stop();
    m_firstPending = -1;
    if (!m_written)
        return;
    m_written = false;
    RemoveLater(m_path);
}
