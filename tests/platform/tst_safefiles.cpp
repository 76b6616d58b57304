// Writing a file completes or changes nothing: a failed write leaves the old file byte for byte,
// a link at the name is replaced rather than written through, a killed write's temporary file is
// cleaned up only when provably stale; reading a small file never hangs on a special file.
#include "Errors.h"
#include "FileSizeLimit.h"
#include "SafeFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>
#include <utime.h>

namespace {
QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteRaw(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// Every name in the folder, hidden ones too.
QStringList Names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

QString RaisedBy(const std::function<void()> &call)
{
    try {
        call();
    } catch (const EError &e) {
        return e.Message();
    }
    return QString();
}

// A process number that no running process has: one that has just ended.
qint64 EndedPid()
{
    QProcess process;
    process.start(QStringLiteral("true"), {});
    process.waitForFinished();
    return process.processId() ? process.processId() : 999999;
}

void Age(const QString &path, int seconds)
{
    struct utimbuf times;
    times.actime = times.modtime = ::time(nullptr) - seconds;
    QCOMPARE(::utime(QFile::encodeName(path).constData(), &times), 0);
}
}  // namespace

class TestSafeFiles : public QObject {
    Q_OBJECT
private slots:
    void writesAndReplaces()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("申请_1A2B3C4D.qx"));
        WriteFileSafely(path, "first");
        QCOMPARE(ReadAll(path), QByteArray("first"));
        // A replaced file keeps the permissions the user gave it.
        QCOMPARE(::chmod(QFile::encodeName(path).constData(), 0640), 0);
        WriteFileSafely(path, "second, longer");
        QCOMPARE(ReadAll(path), QByteArray("second, longer"));
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0640);
        QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("申请_1A2B3C4D.qx")});
    }

    void newFileTakesTheUsersMask()
    {
        QTemporaryDir dir;
        const mode_t old = ::umask(022);
        const QString path = dir.filePath(QStringLiteral("new.qx"));
        WriteFileSafely(path, "x");
        ::umask(old);
        struct stat st;
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(int(st.st_mode & 0777), 0644);
    }

    // The disk fills (here: the file size limit) half-way: the old file stays exactly as it was,
    // the message names the file and the reason, and no temporary file is left.
    void failedWriteLeavesTheOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("old.qx"));
        const QByteArray old(3000, 'o');
        WriteRaw(path, old);
        QString raised;
        {
            TFileSizeLimit limit(4096);
            QVERIFY(limit.Active());
            raised = RaisedBy([&] { WriteFileSafely(path, QByteArray(64 * 1024, 'n')); });
        }
        QCOMPARE(raised,
                 QStringLiteral("无法写入文件\"%1\"：文件超出了系统允许的大小。\r\n原有的文件没有改动。").arg(path));
        QCOMPARE(ReadAll(path), old);
        QCOMPARE(Names(dir.path()), QStringList{QStringLiteral("old.qx")});
    }

    void reasons_data()
    {
        QTest::addColumn<int>("error");
        QTest::addColumn<QString>("reason");
        QTest::newRow("full") << ENOSPC << QStringLiteral("磁盘空间已满");
        QTest::newRow("quota") << EDQUOT << QStringLiteral("超出了磁盘配额");
        QTest::newRow("read-only") << EROFS << QStringLiteral("磁盘是只读的");
        QTest::newRow("denied") << EACCES << QStringLiteral("没有写入的权限");
    }
    void reasons()
    {
        QFETCH(int, error);
        QFETCH(QString, reason);
        QCOMPARE(FileErrorReason(error), reason);
    }

    void missingFolder()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("nowhere/a.qx"));
        QCOMPARE(RaisedBy([&] { WriteFileSafely(path, "x"); }),
                 QStringLiteral("无法写入文件\"%1\"：文件夹不存在。\r\n原有的文件没有改动。").arg(path));
    }

    void folderAtTheNameIsKept()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("a.qx")));
        QVERIFY(!RaisedBy([&] { WriteFileSafely(dir.filePath(QStringLiteral("a.qx")), "x"); }).isEmpty());
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a.qx"))).isDir());
    }

    // A link at the data file's name is replaced by the file; what it pointed to is untouched,
    // and a dangling link creates nothing where it points.
    void linkAtTheNameIsReplaced_data()
    {
        QTest::addColumn<bool>("dangling");
        QTest::newRow("to a file") << false;
        QTest::newRow("dangling") << true;
    }
    void linkAtTheNameIsReplaced()
    {
        QFETCH(bool, dangling);
        QTemporaryDir data;
        QTemporaryDir elsewhere;
        const QString target = elsewhere.filePath(QStringLiteral("precious.txt"));
        if (!dangling)
            WriteRaw(target, "precious");
        const QString path = data.filePath(QStringLiteral("kind_1A2B3C4D.qx"));
        QVERIFY(QFile::link(target, path));
        WriteFileSafely(path, "data file");
        QVERIFY(!QFileInfo(path).isSymLink());
        QCOMPARE(ReadAll(path), QByteArray("data file"));
        if (dangling)
            QVERIFY(!QFileInfo::exists(target));
        else
            QCOMPARE(ReadAll(target), QByteArray("precious"));
    }

    // A data folder that is itself a link (a linked ~/baopan) is written into as ever.
    void linkedFolderWorks()
    {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("real")));
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real")), dir.filePath(QStringLiteral("baopan"))));
        WriteFileSafely(dir.filePath(QStringLiteral("baopan/a.qx")), "x");
        QCOMPARE(ReadAll(dir.filePath(QStringLiteral("real/a.qx"))), QByteArray("x"));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("baopan"))).isSymLink());
    }

    void staleTemporaries()
    {
        QTemporaryDir dir;
        const QString ended = QString::number(EndedPid());
        const QString running = QString::number(QCoreApplication::applicationPid());
        const QStringList names = {
            QStringLiteral(".shenbao-%1-1a2b.tmp").arg(ended),  // killed long ago: goes
            QStringLiteral(".shenbao-%1-3c4d.tmp").arg(ended),  // killed a moment ago: stays
            QStringLiteral(".shenbao-%1-5e6f.tmp").arg(running),  // being written: stays
            QStringLiteral("shenbao-%1-1a2b.tmp").arg(ended),  // not a name of ours: stays
            QStringLiteral("申请_1A2B3C4D.qx"),
        };
        for (const QString &name : names)
            WriteRaw(dir.filePath(name), "x");
        for (const QString &name : {names[0], names[2], names[3], names[4]})
            Age(dir.filePath(name), 3600);
        QCOMPARE(RemoveStaleTemporaries(dir.path()), 1);
        QStringList left = names.mid(1);
        left.sort();
        QCOMPARE(Names(dir.path()), left);
        QVERIFY(IsSafeWriteTemporary(names[0]));
        QVERIFY(!IsSafeWriteTemporary(names[3]));
    }

    // A FIFO or a device where a small file is expected is refused at once (this test would hang
    // otherwise), and a file beyond the limit is refused without being read.
    void readsOnlySmallRegularFiles()
    {
        QTemporaryDir dir;
        const QString fifo = dir.filePath(QStringLiteral("fifo"));
        QCOMPARE(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        const QString zero = dir.filePath(QStringLiteral("zero"));
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
        const QString big = dir.filePath(QStringLiteral("big"));
        WriteRaw(big, QByteArray(2000, 'b'));
        const QString small = dir.filePath(QStringLiteral("small"));
        WriteRaw(small, "help");

        QByteArray bytes;
        QCOMPARE(ReadRegularFile(fifo, 1000, bytes), TReadResult::NotRegular);
        QCOMPARE(ReadRegularFile(zero, 1000, bytes), TReadResult::NotRegular);
        QCOMPARE(ReadRegularFile(dir.path(), 1000, bytes), TReadResult::NotRegular);
        QCOMPARE(ReadRegularFile(big, 1000, bytes), TReadResult::TooLarge);
        QCOMPARE(ReadRegularFile(dir.filePath(QStringLiteral("none")), 1000, bytes), TReadResult::Missing);
        QCOMPARE(ReadRegularFile(small, 1000, bytes), TReadResult::Read);
        QCOMPARE(bytes, QByteArray("help"));
    }

    void pdfOutputPaths_data()
    {
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("refusal");  // empty: accepted
        QTest::newRow("new pdf") << "new.pdf" << QString();
        QTest::newRow("old pdf") << "old.pdf" << QString();
        QTest::newRow("data file") << "data.qx" << QStringLiteral("已经存在，而且不是PDF文件，不予覆盖。");
        QTest::newRow("new .qx name") << "new.QX" << QStringLiteral("的名字以.qx结尾");
        QTest::newRow("other file") << "notes.txt" << QStringLiteral("已经存在，而且不是PDF文件，不予覆盖。");
        QTest::newRow("the input") << "input.qx" << QStringLiteral("就是输入文件，不予覆盖。");
        QTest::newRow("the input, hard-linked") << "input-link.pdf" << QStringLiteral("就是输入文件，不予覆盖。");
        QTest::newRow("a folder") << "folder.pdf" << QStringLiteral("已经存在，而且不是PDF文件，不予覆盖。");
    }
    void pdfOutputPaths()
    {
        QFETCH(QString, output);
        QFETCH(QString, refusal);
        QTemporaryDir dir;
        WriteRaw(dir.filePath(QStringLiteral("old.pdf")), "%PDF-1.4\n");
        WriteRaw(dir.filePath(QStringLiteral("data.qx")), "<?xml version=\"1.0\"?><a/>");
        WriteRaw(dir.filePath(QStringLiteral("notes.txt")), "notes");
        WriteRaw(dir.filePath(QStringLiteral("input.qx")), "%PDF-but really the input");
        QCOMPARE(::link(QFile::encodeName(dir.filePath(QStringLiteral("input.qx"))).constData(),
                        QFile::encodeName(dir.filePath(QStringLiteral("input-link.pdf"))).constData()),
                 0);
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder.pdf")));
        const QString raised
            = RaisedBy([&] { CheckPdfOutputPath(dir.filePath(QStringLiteral("input.qx")), dir.filePath(output)); });
        if (refusal.isEmpty())
            QVERIFY2(raised.isEmpty(), qPrintable(raised));
        else
            QVERIFY2(raised.contains(refusal), qPrintable(raised));
    }
};

QTEST_GUILESS_MAIN(TestSafeFiles)
#include "tst_safefiles.moc"
