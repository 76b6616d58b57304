// Where the supplied files are found and the data files written: beside the executable when the
// program runs from a folder of its own (the build folder keeps working as it always has), under
// share/shenbao and in ~/baopan when it is installed.

#include "Folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

namespace {
// Builds the form that SysBaseDir and DataFileDir are expected to return: the path cleaned of "."
// and ".." and doubled separators, with one trailing slash, in native separators. For example,
// "/tmp/x/bin" becomes "/tmp/x/bin/", so a comparison never fails on a missing slash.
QString Slashed(const QString &dir)
{
    return QDir::toNativeSeparators(QDir::cleanPath(dir) + QLatin1Char('/'));
}
}  // namespace

class TestFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sysBaseDir_data()
    {
        QTest::addColumn<bool>("besideExecutable");
        QTest::addColumn<bool>("underShare");
        QTest::addColumn<QString>("found");  // "bin" or "share"
        // Each row says whether a sys folder exists beside bin and under share/shenbao, and which
        // base is expected. With neither present, the answer still falls back to bin.
        QTest::newRow("build folder") << true << false << "bin";
        QTest::newRow("installed") << false << true << "share";
        QTest::newRow("beside the executable comes first") << true << true << "bin";
        QTest::newRow("nowhere: the executable's folder") << false << false << "bin";
    }
    void sysBaseDir()
    {
        QFETCH(bool, besideExecutable);
        QFETCH(bool, underShare);
        QFETCH(QString, found);
        // Lays out an install prefix: bin is always made, and the two sys folders only as the row
        // asks. The test passes this bin as the executable's folder in place of the running one.
        QTemporaryDir prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        const QString share = prefix.filePath(QStringLiteral("share/shenbao"));
        QVERIFY(QDir().mkpath(bin));
        if (besideExecutable)
            QVERIFY(QDir().mkpath(bin + QStringLiteral("/sys")));
        if (underShare)
            QVERIFY(QDir().mkpath(share + QStringLiteral("/sys")));
        QCOMPARE(SysBaseDir(bin), Slashed(found == QLatin1String("bin") ? bin : share));
    }

    void aFileNamedSysIsNoFolder()
    {
        QTemporaryDir prefix;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/shenbao/sys"))));
        // A plain file named sys beside the executable does not count, so the supplied files come
        // from share/shenbao and the data files go under home/baopan.
        QFile file(bin + QStringLiteral("/sys"));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.close();
        QCOMPARE(SysBaseDir(bin), Slashed(prefix.filePath(QStringLiteral("share/shenbao"))));
        QCOMPARE(DataFileDir(bin, prefix.filePath(QStringLiteral("home"))),
                 Slashed(prefix.filePath(QStringLiteral("home/baopan"))));
    }

    void theRunningProgram()
    {
        // The tests run from the build folder, where sys lies beside the executables.
        const QString bin = QCoreApplication::applicationDirPath();
        QCOMPARE(SysBaseDir(), Slashed(bin));
        // The variable is cleared so that a folder set outside the test does not redirect
        // DataFileDir. qgetenv gives a null array when the variable is unset, so it is put back
        // only if it was set. Restoring it before QCOMPARE matters because a failing QCOMPARE
        // returns at once.
        const QByteArray told = qgetenv("SHENBAO_DATA_DIR");
        qunsetenv("SHENBAO_DATA_DIR");
        const QString dir = DataFileDir();
        if (!told.isNull())
            qputenv("SHENBAO_DATA_DIR", told);
        QCOMPARE(dir, Slashed(bin));
    }

    // A folder the program is told to use wins over the program's own folder, and is made.
    void toldDataFolder_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::newRow("made") << false;
        QTest::newRow("there") << true;
    }
    void toldDataFolder()
    {
        QFETCH(bool, exists);
        QTemporaryDir root;
        // Two levels of Chinese names, so the "made" row needs the missing parent created too, and
        // the path must survive the trip through the UTF-8 variable.
        const QString told = root.filePath(QStringLiteral("数据/甲"));
        if (exists)
            QVERIFY(QDir().mkpath(told));
        const QByteArray previous = qgetenv("SHENBAO_DATA_DIR");
        qputenv("SHENBAO_DATA_DIR", told.toUtf8());
        const QString dir = DataFileDir();
        // Restores the variable before comparing, for the same early-return reason as above.
        if (previous.isNull())
            qunsetenv("SHENBAO_DATA_DIR");
        else
            qputenv("SHENBAO_DATA_DIR", previous);
        QCOMPARE(dir, Slashed(told));
        QVERIFY(QFileInfo(told).isDir());
    }

    void dataFilesBesideTheExecutable()
    {
        QTemporaryDir bin, home;
        QVERIFY(QDir(bin.path()).mkdir(QStringLiteral("sys")));
        QCOMPARE(DataFileDir(bin.path(), home.path()), Slashed(bin.path()));
        // Data kept beside the executable must leave no baopan folder behind in home.
        QVERIFY(!QFileInfo::exists(home.filePath(QStringLiteral("baopan"))));
    }

    void installedDataFilesGoToBaopan_data()
    {
        QTest::addColumn<bool>("baopanExists");
        QTest::newRow("baopan is made") << false;
        QTest::newRow("baopan is there") << true;
    }
    void installedDataFilesGoToBaopan()
    {
        QFETCH(bool, baopanExists);
        QTemporaryDir prefix, home;
        const QString bin = prefix.filePath(QStringLiteral("bin"));
        QVERIFY(QDir().mkpath(bin));
        QVERIFY(QDir().mkpath(prefix.filePath(QStringLiteral("share/shenbao/sys"))));
        const QString baopan = home.filePath(QStringLiteral("baopan"));
        // A file left from an earlier run; for the "there" row it must still exist afterwards, so
        // an existing baopan is reused and not emptied.
        const QString earlier = baopan + QStringLiteral("/注册_0000AAAA.qx");
        if (baopanExists) {
            QVERIFY(QDir().mkpath(baopan));
            QFile file(earlier);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        // Even though the installed bin folder may be written into (by root, here).
        QCOMPARE(DataFileDir(bin, home.path()), Slashed(baopan));
        QVERIFY(QFileInfo(baopan).isDir());
        QCOMPARE(QFileInfo::exists(earlier), baopanExists);
    }

    void readOnlyProgramFolder()
    {
        QTemporaryDir bin, home;
        QVERIFY(QDir(bin.path()).mkdir(QStringLiteral("sys")));
        // Takes away write permission on bin. Since some users may still write into it, the test
        // checks afterwards whether it really became read-only.
        QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool stillWritable = QFileInfo(bin.path()).isWritable();
        const QString dir = DataFileDir(bin.path(), home.path());
        // Write permission is given back before skipping or comparing, so QTemporaryDir can delete
        // the sys folder inside bin.
        QFile::setPermissions(bin.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (stillWritable)
            QSKIP("running as a user who may write into any folder");
        QCOMPARE(dir, Slashed(home.filePath(QStringLiteral("baopan"))));
    }
};

// Creates only a QCoreApplication, which applicationDirPath needs; no widgets are involved.
QTEST_GUILESS_MAIN(TestFolders)
#include "tst_folders.moc"
