// A machine with a FangSong face of its own prints 仿宋_GB2312 with it. The test installs one in a
// font folder of its own: a fontconfig configuration (FONTCONFIG_FILE, set before the font
// database is read) adds the folder to the system's fonts and names a copy of a Noto Latin face
// "FangSong" as it is scanned. Its Latin is proportional, so the digits printed with it are
// narrowed to their half-em cells.
#include "Fonts.h"
#include "frProof.h"
#include "frReport.h"

#include <QApplication>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdlib>
#include <memory>

namespace {
QString U(const char *text)
{
    return QString::fromUtf8(text);
}

// The face copied as FangSong, and the name it is embedded in a PDF under.
const char *const kFaceFile = "/usr/share/fonts/truetype/noto/NotoSerifDisplay-Regular.ttf";
const char *const kEmbeddedName = "NotoSerifDisplay-Regular";

std::unique_ptr<QTemporaryDir> fontDir;

// Writes the font folder and its configuration; false when the face to copy is not installed.
bool installFangSong()
{
    fontDir = std::make_unique<QTemporaryDir>();
    if (!fontDir->isValid() || !QFile::exists(QString::fromLatin1(kFaceFile)))
        return false;
    const QString fonts = fontDir->filePath(QStringLiteral("fonts"));
    const QString copy = fonts + QStringLiteral("/fangsong.ttf");
    if (!QDir().mkpath(fonts) || !QDir().mkpath(fontDir->filePath(QStringLiteral("cache")))
        || !QFile::copy(QString::fromLatin1(kFaceFile), copy))
        return false;
    QFile config(fontDir->filePath(QStringLiteral("fonts.conf")));
    if (!config.open(QIODevice::WriteOnly))
        return false;
    config.write(
        QStringLiteral("<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n<fontconfig>\n"
                       "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
                       "  <dir>%1</dir>\n  <cachedir>%2</cachedir>\n"
                       "  <match target=\"scan\">\n    <test name=\"file\"><string>%3</string></test>\n"
                       "    <edit name=\"family\" mode=\"assign\" binding=\"same\"><string>FangSong</string></edit>\n"
                       "  </match>\n</fontconfig>\n")
            .arg(fonts, fontDir->filePath(QStringLiteral("cache")), copy)
            .toUtf8());
    config.close();
    qputenv("FONTCONFIG_FILE", QFile::encodeName(config.fileName()));
    return true;
}

bool fangSongInstalled = false;

QString run(const QString &tool, const QStringList &args)
{
    QProcess p;
    p.start(tool, args);
    if (!p.waitForFinished(60000) || p.exitCode() != 0)
        return QString();
    return QString::fromUtf8(p.readAllStandardOutput());
}
}  // namespace

class TestFrFaces : public QObject {
    Q_OBJECT

    QTemporaryDir dir;

private Q_SLOTS:
    void initTestCase()
    {
        if (!fangSongInstalled)
            QSKIP("no face to install as FangSong");
        QVERIFY(dir.isValid());
    }

    // Its own face prints 仿宋_GB2312 and 仿宋; Song and Hei, of which the machine has none, keep
    // their stand-ins.
    void theInstalledFaceIsChosen()
    {
        QVERIFY(HasOwnFace(U("仿宋_GB2312")));
        QCOMPARE(PrintFaceOf(U("仿宋_GB2312")), U("FangSong"));
        QCOMPARE(PrintFaceOf(U("仿宋")), U("FangSong"));
        QVERIFY(!HasOwnFace(U("宋体")));
        QCOMPARE(PrintFaceOf(U("宋体")), U("Noto Serif CJK SC"));
        QVERIFY(!HasOwnFace(U("黑体")));
    }

    // The PDF embeds the installed face, and the ten digits printed with it still span five ems
    // and copy out as typed.
    void thePdfEmbedsIt()
    {
        const QString pdffonts = QStandardPaths::findExecutable(QStringLiteral("pdffonts"));
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdffonts.isEmpty() || pdftotext.isEmpty())
            QSKIP("poppler's tools are not installed");
        TfrReport report;
        report.LoadFromText(U("page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
                              "memo name=edit1 rect=100,100,400,20 Font.Name=\"仿宋_GB2312\" Font.Size=9 "
                              "WordWrap=0 text=\"\"\n"));
        static_cast<TfrMemoView *>(report.FindObject(U("edit1")))->SetText(U("6302184795"));
        report.PrepareReport();
        const QString pdf = dir.filePath(QStringLiteral("fangsong.pdf"));
        report.ExportPdf(pdf);
        const QString fonts = run(pdffonts, {pdf});
        QVERIFY2(fonts.contains(QLatin1String(kEmbeddedName)), qPrintable(fonts));

        const QString html = run(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
        static const QRegularExpression word(QStringLiteral(
            "<word xMin=\"([\\d.]+)\" yMin=\"[\\d.]+\" xMax=\"([\\d.]+)\" yMax=\"[\\d.]+\">6302184795</word>"));
        const QRegularExpressionMatch m = word.match(html);
        QVERIFY2(m.hasMatch(), qPrintable(html));
        const double width = m.captured(2).toDouble() - m.captured(1).toDouble();
        QVERIFY2(qAbs(width - 45) <= 0.2 * 9, qPrintable(QString::number(width)));
    }

    // The proof names it as the face that prints 仿宋_GB2312.
    void theProofNamesIt()
    {
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed");
        TfrReport report;
        report.LoadFromFile(QStringLiteral(":/reports/YPBCSQ.frt"));
        const QString pdf = dir.filePath(QStringLiteral("proof.pdf"));
        report.ExportProof(pdf);
        const QString first = run(pdftotext, {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                              QStringLiteral("1"), pdf, QStringLiteral("-")})
                                  .normalized(QString::NormalizationForm_KC);
        QVERIFY2(
            first.contains(U("仿宋_GB2312：汉字 FangSong，西文 FangSong\n").normalized(QString::NormalizationForm_KC)),
            qPrintable(first.left(400)));
        QVERIFY(first.contains(U("黑体：汉字 Noto Sans Mono CJK SC，西文 Noto Sans Mono CJK SC（本机无此字体，代用）")
                                   .normalized(QString::NormalizationForm_KC)));
    }
};

int main(int argc, char *argv[])
{
    // Before the application reads the font database.
    fangSongInstalled = installFangSong();
    QApplication app(argc, argv);
    TestFrFaces test;
    QTEST_SET_MAIN_SOURCE_PATH
    const int result = QTest::qExec(&test, argc, argv);
    fontDir.reset();
    return result;
}

#include "tst_frFaces.moc"
