// The program installed with cmake --install into a temporary prefix: the files land where the
// desktop looks for them, shenbao-pdf prints a data file, shenbao opens a data file given on its
// command line in the window of its kind, starts a new form from the definition files under
// share/ and saves into ~/baopan; the desktop entry validates and the MIME type recognises the
// data files.
#include <QDirIterator>
#include <QImage>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct TRun {
    int status = -1;
    QString out;
    QString err;
};

TRun Run(const QString &program, const QStringList &args,
         const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment(),
         const QString &workingDir = QString())
{
    QProcess p;
    p.setProcessEnvironment(env);
    if (!workingDir.isEmpty())
        p.setWorkingDirectory(workingDir);
    p.start(program, args);
    TRun r;
    if (!p.waitForStarted(30000)) {
        r.err = p.errorString();
        return r;
    }
    if (!p.waitForFinished(120000)) {
        p.kill();
        p.waitForFinished();
    }
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QString Describe(const TRun &r)
{
    return QStringLiteral("status %1\nstdout:\n%2\nstderr:\n%3").arg(r.status).arg(r.out, r.err);
}

const QString kFilledFile = QStringLiteral(SHENBAO_SOURCE_DIR "/tests/tools/data/YPZCSQ_filled.qx");
}  // namespace

class TestInstall : public QObject {
    Q_OBJECT

    QTemporaryDir root;
    QString prefix;

    QString Installed(const QString &relative) const { return prefix + QLatin1Char('/') + relative; }

    // The installed program with the probe loaded, run from a folder that holds nothing of the
    // program, with a home folder of its own.
    TRun RunProgram(const QStringList &args, const QString &steps, const QString &home)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(SHENBAO_PROBE_PLUGINS));
        env.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("shenbaoprobe"));
        env.insert(QStringLiteral("SHENBAO_PROBE"), steps);
        env.insert(QStringLiteral("HOME"), home);
        // An installed program as a user starts it: its data files go to ~/baopan.
        env.remove(QStringLiteral("SHENBAO_DATA_DIR"));
        // A runtime folder of its own: the program serves its socket there, apart from any
        // program the user runs.
        const QString runtime = QDir(home).filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        // Dates in the data files are read in the Chinese short date format.
        env.insert(QStringLiteral("LANG"), QStringLiteral("zh_CN.UTF-8"));
        env.insert(QStringLiteral("LC_ALL"), QStringLiteral("zh_CN.UTF-8"));
        return Run(Installed(QStringLiteral("bin/shenbao")), args, env, root.path());
    }

    static QStringList Lines(const TRun &r, const QString &start)
    {
        QStringList lines;
        for (const QString &line : r.out.split(QLatin1Char('\n')))
            if (line.startsWith(start))
                lines << line.mid(start.size());
        return lines;
    }

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(root.isValid());
        prefix = root.filePath(QStringLiteral("prefix"));
        const TRun r
            = Run(QStringLiteral(SHENBAO_CMAKE),
                  {QStringLiteral("--install"), QStringLiteral(SHENBAO_BUILD_DIR), QStringLiteral("--prefix"), prefix});
        QVERIFY2(r.status == 0, qPrintable(Describe(r)));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        for (const char *path :
             {"bin/shenbao", "bin/shenbao-pdf", "share/applications/shenbao.desktop", "share/mime/packages/shenbao.xml",
              "share/icons/hicolor/scalable/apps/shenbao.svg", "share/man/man1/shenbao.1.gz",
              "share/man/man1/shenbao-pdf.1.gz", "share/doc/shenbao/copyright", "share/doc/shenbao/changelog.gz"})
            QTest::newRow(path) << QString::fromLatin1(path);
        // Every file supplied in sys/.
        QDirIterator sys(QStringLiteral(SHENBAO_SOURCE_DIR "/sys"), QDir::Files);
        while (sys.hasNext()) {
            const QString name = QFileInfo(sys.next()).fileName();
            QTest::newRow(qPrintable(name)) << QStringLiteral("share/shenbao/sys/") + name;
        }
    }
    void installedFiles()
    {
        QFETCH(QString, path);
        QVERIFY2(QFileInfo(Installed(path)).isFile(), qPrintable(path));
        if (path.startsWith(QLatin1String("bin/")))
            QVERIFY(QFileInfo(Installed(path)).isExecutable());
        // Nothing of the program lies beside the executables.
        QVERIFY(!QFileInfo::exists(Installed(QStringLiteral("bin/sys"))));
    }

    // The icon is one scalable drawing, the same the program shows in its windows; no PNG sizes.
    void icons()
    {
        const QString svg = Installed(QStringLiteral("share/icons/hicolor/scalable/apps/shenbao.svg"));
        QSvgRenderer renderer(svg);
        QVERIFY2(renderer.isValid(), qPrintable(svg));
        QCOMPARE(renderer.viewBoxF(), QRectF(0, 0, 64, 64));
        QDirIterator it(Installed(QStringLiteral("share/icons/hicolor")), {QStringLiteral("shenbao.*")}, QDir::Files,
                        QDirIterator::Subdirectories);
        QStringList icons;
        while (it.hasNext())
            icons << it.next();
        QCOMPARE(icons, QStringList{svg});
    }

    void pdfFromTheInstalledTool()
    {
        const QString out = root.filePath(QStringLiteral("out.pdf"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        const TRun r = Run(Installed(QStringLiteral("bin/shenbao-pdf")), {kFilledFile, out}, env, root.path());
        QVERIFY2(r.status == 0, qPrintable(Describe(r)));
        QFile pdf(out);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QVERIFY(bytes.startsWith("%PDF-"));
        QCOMPARE(int(bytes.count(QByteArray("/Type /Page\n"))), 2);
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        const TRun text = Run(pdftotext, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                          QStringLiteral("1"), out, QStringLiteral("-")});
        const QString page1 = QString(text.out).remove(QLatin1Char(' '));
        QVERIFY(page1.contains(QStringLiteral("进口药材报验单")));
        QVERIFY(page1.contains(QStringLiteral("当归")));
        QVERIFY(page1.contains(QStringLiteral("1A2B3C4D")));
    }

    // shenbao FILE.qx: the window of the file's kind opens with the file's values.
    void programOpensTheFileOnItsCommandLine()
    {
        QTemporaryDir home;
        const TRun r = RunProgram({kFilledFile}, QStringLiteral("form;quit"), home.path());
        QVERIFY2(r.status == 0, qPrintable(Describe(r)));
        const QStringList forms = Lines(r, QStringLiteral("form "));
        QCOMPARE(forms.size(), 1);
        QVERIFY2(forms.first().startsWith(QStringLiteral("TFrmYPZCSQ 编辑进口药材报验申请表")),
                 qPrintable(forms.first()));
        const QStringList fields = Lines(r, QStringLiteral("field "));
        QVERIFY2(fields.contains(QStringLiteral("VerifyCode=1A2B3C4D")), qPrintable(r.out));
        QVERIFY2(fields.contains(QStringLiteral("Edit101=当归")), qPrintable(r.out));
        QCOMPARE(Lines(r, QStringLiteral("message ")), QStringList());
    }

    // A new form reads its definition file from share/shenbao/sys; its backup goes to ~/baopan,
    // which is made for it, and the message names the file's full path.
    void newFormAndBackupWhenInstalled()
    {
        QTemporaryDir home;
        const TRun r
            = RunProgram({}, QStringLiteral("trigger:N2;form;trigger:mnuSaveNoExit;message;quit"), home.path());
        QVERIFY2(r.status == 0, qPrintable(Describe(r)));
        const QStringList forms = Lines(r, QStringLiteral("form "));
        QCOMPARE(forms.size(), 1);
        QVERIFY2(forms.first().startsWith(QStringLiteral("TFrmYPZCSQ 新建进口药材报验申请表")),
                 qPrintable(forms.first()));
        const QStringList written = QDir(home.filePath(QStringLiteral("baopan"))).entryList(QDir::Files);
        QCOMPARE(written.size(), 1);
        QVERIFY2(QRegularExpression(QStringLiteral("^注册_[0-9A-F]{8}\\.qx$")).match(written.first()).hasMatch(),
                 qPrintable(written.first()));
        const QStringList messages = Lines(r, QStringLiteral("message "));
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(QStringLiteral("已成功保存为备份文件:")
                                             + home.filePath(QStringLiteral("baopan/")) + written.first()),
                 qPrintable(messages.first()));
        // Nothing was written beside the installed executables.
        QCOMPARE(QDir(Installed(QStringLiteral("bin"))).entryList(QDir::Files).size(), 2);
    }

    void desktopEntry()
    {
        const QString entry = Installed(QStringLiteral("share/applications/shenbao.desktop"));
        const QString validator = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
        if (validator.isEmpty())
            QSKIP("desktop-file-validate is not installed (scripts/install-deps.sh installs it)");
        const TRun r = Run(validator, {entry});
        QVERIFY2(r.status == 0 && r.out.trimmed().isEmpty() && r.err.trimmed().isEmpty(), qPrintable(Describe(r)));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QMap<QString, QString> keys;
        // The keys of the main group; the actions' groups follow it.
        for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (line.startsWith(QLatin1String("[Desktop Action ")))
                break;
            if (line.contains(QLatin1Char('=')))
                keys.insert(line.section(QLatin1Char('='), 0, 0), line.section(QLatin1Char('='), 1));
        }
        QCOMPARE(keys.value(QStringLiteral("Name")), QStringLiteral("电子申报"));
        QCOMPARE(keys.value(QStringLiteral("Exec")), QStringLiteral("shenbao %F"));
        QVERIFY(keys.value(QStringLiteral("MimeType"))
                    .split(QLatin1Char(';'))
                    .contains(QStringLiteral("application/x-shenbao")));
        QVERIFY(QFileInfo::exists(Installed(QStringLiteral("share/icons/hicolor/scalable/apps/"))
                                  + keys.value(QStringLiteral("Icon")) + QStringLiteral(".svg")));
    }

    // The data files are recognised by their extension and, without it, by their content; other
    // XML is not taken for them.
    void mimeType()
    {
        // This process's MIME database reads the installed share/ folder and Qt's own copy of the
        // common types. (Qt 6.4 lets a second folder's cache override the first folder's content
        // match, so the system's folder is left out.)
        qputenv("XDG_DATA_DIRS", QFile::encodeName(Installed(QStringLiteral("share"))));
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath(QStringLiteral("nohome"))));
        const QString updater = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
        if (!updater.isEmpty()) {
            const TRun r = Run(updater, {Installed(QStringLiteral("share/mime"))});
            QVERIFY2(r.status == 0 && r.err.trimmed().isEmpty(), qPrintable(Describe(r)));
            QVERIFY(QFileInfo::exists(Installed(QStringLiteral("share/mime/application/x-shenbao.xml"))));
        }
        QMimeDatabase db;

        const QMimeType byName = db.mimeTypeForFile(QStringLiteral("注册_1A2B3C4D.qx"), QMimeDatabase::MatchExtension);
        QCOMPARE(byName.name(), QStringLiteral("application/x-shenbao"));
        QVERIFY(byName.inherits(QStringLiteral("application/xml")));
        QCOMPARE(byName.iconName(), QStringLiteral("shenbao"));

        QFile filled(kFilledFile);
        QVERIFY(filled.open(QIODevice::ReadOnly));
        QCOMPARE(db.mimeTypeForData(filled.readAll()).name(), QStringLiteral("application/x-shenbao"));
        QFile definition(QStringLiteral(SHENBAO_SOURCE_DIR "/sys/APPFZCSQ.xml"));
        QVERIFY(definition.open(QIODevice::ReadOnly));
        QCOMPARE(db.mimeTypeForData(definition.readAll()).name(), QStringLiteral("application/x-shenbao"));
        QVERIFY(db.mimeTypeForData(QByteArray("<?xml version=\"1.0\"?>\n<html><body/></html>\n")).name()
                != QLatin1String("application/x-shenbao"));
    }
};

QTEST_GUILESS_MAIN(TestInstall)
#include "tst_install.moc"
