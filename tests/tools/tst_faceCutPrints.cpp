// A batch of shenbao-pdf prints with the faces' cuts, and prints exactly what it prints without
// them: the same pages pixel for pixel and the same text, for every kind and every test file, a
// character outside GB2312 included. A cache folder that cannot be written, or holds a cut cut
// short, changes nothing either.
#include "Gbk.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {
struct Run {
    int status = -1;
    QString err;
};

// shenbao-pdf -o FOLDER on the files, with cuts or without, and the cache folder given.
Run batch(const QString &folder, const QStringList &files, bool cuts, const QString &cache)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    if (!cuts)
        env.insert(QStringLiteral("SHENBAO_FACE_CUTS"), QStringLiteral("0"));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(SHENBAO_BIN_DIR "/shenbao-pdf"),
            QStringList{QStringLiteral("-j"), QStringLiteral("1"), QStringLiteral("-o"), folder} + files);
    Run r;
    if (!p.waitForFinished(300000))
        return r;
    r.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -2;
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

QByteArray output(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(120000);
    return p.readAllStandardOutput();
}

// Every page of a PDF as PNG files, in order.
QList<QByteArray> pages(const QString &pdf, const QString &prefix)
{
    QProcess p;
    p.start(QStandardPaths::findExecutable(QStringLiteral("pdftoppm")),
            {QStringLiteral("-r"), QStringLiteral("100"), QStringLiteral("-png"), pdf, prefix});
    p.waitForFinished(120000);
    QList<QByteArray> images;
    const QFileInfo info(prefix);
    for (const QString &name :
         QDir(info.path()).entryList({info.fileName() + QStringLiteral("-*.png")}, QDir::Files, QDir::Name)) {
        QFile f(info.path() + QLatin1Char('/') + name);
        if (f.open(QIODevice::ReadOnly))
            images.append(f.readAll());
    }
    return images;
}

QStringList cutFiles(const QString &cache)
{
    return QDir(cache + QStringLiteral("/shenbao/face-cuts")).entryList({QStringLiteral("*.otf")}, QDir::Files);
}
}  // namespace

class TestFaceCutPrints : public QObject {
    Q_OBJECT

    QTemporaryDir dir;
    QStringList inputs;
    Run plain;  // the batch printed without cuts

    // A batch printed with cuts says what the batch without them said.
    void compareMessages(const Run &run)
    {
        QCOMPARE(run.status, plain.status);
        QCOMPARE(QString(run.err).replace(QStringLiteral("/cut/"), QStringLiteral("/plain/")), plain.err);
    }

    // The PDFs of the inputs printed in a batch, by input name.
    QString printed(const QString &folder, const QString &input)
    {
        return dir.filePath(folder + QLatin1Char('/') + QFileInfo(input).completeBaseName() + QStringLiteral(".pdf"));
    }

    void compareBatches(const QString &a, const QString &b)
    {
        for (const QString &input : std::as_const(inputs)) {
            const QString left = printed(a, input), right = printed(b, input);
            QVERIFY2(QFile::exists(left) && QFile::exists(right), qPrintable(input));
            const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
            QCOMPARE(output(pdftotext, {left, QStringLiteral("-")}), output(pdftotext, {right, QStringLiteral("-")}));
            const QList<QByteArray> leftPages = pages(left, dir.filePath(a + QStringLiteral("-page")));
            const QList<QByteArray> rightPages = pages(right, dir.filePath(b + QStringLiteral("-page")));
            QVERIFY(!leftPages.isEmpty());
            QCOMPARE(leftPages.size(), rightPages.size());
            for (qsizetype i = 0; i < leftPages.size(); ++i)
                QVERIFY2(leftPages.at(i) == rightPages.at(i),
                         qPrintable(QStringLiteral("%1, page %2").arg(QFileInfo(input).fileName()).arg(i + 1)));
            for (const QString &png : QDir(dir.path()).entryList({QStringLiteral("*-page-*.png")}, QDir::Files))
                QFile::remove(dir.filePath(png));
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
            || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("poppler-utils is not installed");
        // Every kind's blank form, the test files, and a filled form whose values hold
        // characters outside GB2312, drawn by the face itself after its cut.
        const QDir sys(QStringLiteral(SHENBAO_BIN_DIR "/sys"));
        for (const QString &name : sys.entryList({QStringLiteral("APPF*.xml")}, QDir::Files, QDir::Name)) {
            inputs << dir.filePath(name);
            QVERIFY(QFile::copy(sys.filePath(name), inputs.last()));
        }
        QCOMPARE(inputs.size(), 6);
        for (const char *name : {"YPZCSQ_filled.qx", "YPZCSQ_clipped.qx", "change_form.qx"}) {
            inputs << dir.filePath(QLatin1String(name));
            QVERIFY(QFile::copy(QStringLiteral(SHENBAO_TEST_DATA "/data/") + QLatin1String(name), inputs.last()));
        }
        QFile filled(QStringLiteral(SHENBAO_TEST_DATA "/data/YPZCSQ_filled.qx"));
        QVERIFY(filled.open(QIODevice::ReadOnly));
        QString text = FromGbk(filled.readAll());
        QVERIFY(text.contains(QStringLiteral("当归")));
        text.replace(QStringLiteral("当归"), QStringLiteral("当归堃喆镕"));
        QFile rare(dir.filePath(QStringLiteral("rare.qx")));
        QVERIFY(rare.open(QIODevice::WriteOnly));
        rare.write(ToGbk(text));
        rare.close();
        inputs << rare.fileName();
    }

    void cutsPrintWhatTheFacesPrint()
    {
        const QString cache = dir.filePath(QStringLiteral("cache"));
        plain = batch(dir.filePath(QStringLiteral("plain")), inputs, false, cache);
        QVERIFY2(plain.status == 0 || plain.status == 3, qPrintable(plain.err));
        QVERIFY(cutFiles(cache).isEmpty());
        const Run cut = batch(dir.filePath(QStringLiteral("cut")), inputs, true, cache);
        compareMessages(cut);
        // The regular and bold Song, the regular and bold Hei for the half-em ASCII, and more.
        QVERIFY2(cutFiles(cache).size() >= 4, qPrintable(cutFiles(cache).join(QLatin1Char(' '))));
        compareBatches(QStringLiteral("plain"), QStringLiteral("cut"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        const QString rare = printed(QStringLiteral("cut"), QStringLiteral("rare.qx"));
        QVERIFY(
            QString::fromUtf8(output(pdftotext, {rare, QStringLiteral("-")})).contains(QStringLiteral("当归堃喆镕")));
        // The characters outside GB2312 come from the face itself, embedded beside its cut under a
        // name of its own: each font is named by its own two dictionaries only.
        QFile pdf(rare);
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        const QByteArray bytes = pdf.readAll();
        QHash<QByteArray, int> named;
        static const QByteArray baseFont("/BaseFont /");
        for (qsizetype at = bytes.indexOf(baseFont); at >= 0; at = bytes.indexOf(baseFont, at + 1)) {
            const qsizetype from = at + baseFont.size();
            qsizetype to = from;
            while (to < bytes.size() && !QByteArrayView(" /\n\r>").contains(bytes.at(to)))
                ++to;
            ++named[bytes.mid(from, to - from)];
        }
        QVERIFY(named.size() >= 5);
        for (auto it = named.cbegin(); it != named.cend(); ++it)
            QVERIFY2(it.value() == 2, it.key().constData());
    }

    void aCutCutShortIsMadeAgain()
    {
        const QString cache = dir.filePath(QStringLiteral("cache"));
        const QStringList files = cutFiles(cache);
        QVERIFY(!files.isEmpty());
        QHash<QString, qint64> sizes;
        for (const QString &name : files) {
            QFile f(cache + QStringLiteral("/shenbao/face-cuts/") + name);
            sizes.insert(name, f.size());
            QVERIFY(f.resize(f.size() / 2));
        }
        QCOMPARE(batch(dir.filePath(QStringLiteral("again")), inputs, true, cache).status, plain.status);
        compareBatches(QStringLiteral("plain"), QStringLiteral("again"));
        for (const QString &name : files)
            QCOMPARE(QFileInfo(cache + QStringLiteral("/shenbao/face-cuts/") + name).size(), sizes.value(name));
    }

    void aCutMadeAnewReplacesTheOlderCutsOfItsFace()
    {
        const QString cache = dir.filePath(QStringLiteral("cache"));
        QDir folder(cache + QStringLiteral("/shenbao/face-cuts"));
        const QStringList files = cutFiles(cache);
        QVERIFY(!files.isEmpty());
        // Each cut as an older version of the program left it: named by its face, then by what it
        // was made from, which differs. Beside them a cut named as before cuts were named by their
        // face, and a file that is no cut.
        for (const QString &name : files) {
            const qsizetype dash = name.indexOf(QLatin1Char('-'));
            QVERIFY2(dash > 0, qPrintable(name));
            QVERIFY(folder.rename(name, name.left(dash + 1) + QString(40, QLatin1Char('0')) + QStringLiteral(".otf")));
        }
        for (const QString &name :
             {QStringLiteral("0123456789abcdef0123456789abcdef01234567.otf"), QStringLiteral("notes.txt")}) {
            QFile f(folder.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
        }
        QCOMPARE(batch(dir.filePath(QStringLiteral("anew")), inputs, true, cache).status, plain.status);
        compareBatches(QStringLiteral("plain"), QStringLiteral("anew"));
        QCOMPARE(cutFiles(cache), files);
        QVERIFY(folder.exists(QStringLiteral("notes.txt")));
    }

    void aCacheThatCannotBeWrittenPrintsTheFaces()
    {
        // A cache folder under a file cannot be made.
        const QString blocked = dir.filePath(QStringLiteral("plain/YPZCSQ_filled.pdf/cache"));
        QCOMPARE(batch(dir.filePath(QStringLiteral("blocked")), inputs, true, blocked).status, plain.status);
        compareBatches(QStringLiteral("plain"), QStringLiteral("blocked"));
    }
};

QTEST_GUILESS_MAIN(TestFaceCutPrints)

#include "tst_faceCutPrints.moc"
