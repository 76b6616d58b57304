// The cuts of the faces that print Chinese: a cut maps exactly the characters of its kind that
// its face maps, to the same glyphs with the same advances, and nothing else; printing fonts put
// the cut just before its face, only while cuts are on; a cut is kept in the cache folder.
#include "FaceCuts.h"

#include <QDir>
#include <QFontDatabase>
#include <QPainterPath>
#include <QRawFont>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

namespace {
QRawFont faceOf(const QString &family, bool bold = false)
{
    QFont font(family);
    font.setBold(bold);
    return QRawFont::fromFont(font, QFontDatabase::Any);
}

QList<quint32> glyphsOf(const QRawFont &font, const QString &text)
{
    QList<quint32> glyphs(text.size());
    int count = int(text.size());
    if (!font.glyphIndexesForChars(text.constData(), int(text.size()), glyphs.data(), &count))
        return {};
    return glyphs;
}
}  // namespace

class TestFaceCuts : public QObject {
    Q_OBJECT

    QTemporaryDir cache;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(cache.isValid());
        qputenv("XDG_CACHE_HOME", QFile::encodeName(cache.path()));
    }

    void charactersOfEachKind()
    {
        const QString &ascii = FaceCutCharacters(TFaceCut::Ascii);
        QCOMPARE(ascii.size(), 95);
        QCOMPARE(ascii.front(), QChar(0x20));
        QCOMPARE(ascii.back(), QChar(0x7E));
        // ASCII and GB2312's 7,445 characters: 682 signs and 6,763 hanzi, from "、" to "齄".
        const QString &gb2312 = FaceCutCharacters(TFaceCut::Gb2312);
        QCOMPARE(gb2312.size(), 95 + 7445);
        QVERIFY(gb2312.startsWith(ascii));
        QVERIFY(std::is_sorted(gb2312.begin(), gb2312.end()));
        for (const char16_t c : {u'、', u'啊', u'齄', u'药', u'×', u'■', u'（', u'．', u'ㄅ', u'┋'})
            QVERIFY2(gb2312.contains(QChar(c)), qPrintable(QString(QChar(c))));
        // GBK's additions are not GB2312's.
        for (const char16_t c : {u'堃', u'喆', u'镕', u'ɑ', u'ⅰ', u'\u2F1D'})
            QVERIFY2(!gb2312.contains(QChar(c)), qPrintable(QString(QChar(c))));
    }

    void cutMapsItsCharactersOnly_data()
    {
        QTest::addColumn<QString>("family");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("kept");
        QTest::addColumn<QString>("dropped");
        QTest::newRow("Song, GB2312") << QStringLiteral("Noto Serif CJK SC") << false << int(TFaceCut::Gb2312)
                                      << QStringLiteral("进口药材报验单1A，（）×■") << QStringLiteral("堃喆镕ɑ丂한");
        QTest::newRow("Song bold, GB2312") << QStringLiteral("Noto Serif CJK SC") << true << int(TFaceCut::Gb2312)
                                           << QStringLiteral("进口药材报验单") << QStringLiteral("堃喆");
        QTest::newRow("Hei, ASCII") << QStringLiteral("Noto Sans Mono CJK SC") << false << int(TFaceCut::Ascii)
                                    << QStringLiteral("MA1K3X2Y7Q 2026-12-13 (Oliv.)") << QStringLiteral("中，ア×");
    }

    void cutMapsItsCharactersOnly()
    {
        QFETCH(QString, family);
        QFETCH(bool, bold);
        QFETCH(int, kind);
        QFETCH(QString, kept);
        QFETCH(QString, dropped);
        const QRawFont face = faceOf(family, bold);
        if (!face.isValid() || face.familyName() != family)
            QSKIP("the Noto CJK faces are not installed");
        const QString &characters = FaceCutCharacters(TFaceCut(kind));
        const QByteArray file = MakeFaceCut(face, QStringLiteral("Test Cut"), characters);
        QVERIFY(!file.isEmpty());
        const QRawFont cut(file, 1000);
        QVERIFY(cut.isValid());
        QCOMPARE(cut.familyName(), QStringLiteral("Test Cut"));
        QCOMPARE(cut.styleName(), face.styleName());
        QCOMPARE(cut.weight(), face.weight());
        // A PostScript name of its own, under which a PDF names it beside its face (the naming
        // table holds it in UTF-16, high byte first).
        QByteArray postscript;
        for (const QChar c : QStringLiteral("TestCut-") + face.styleName())
            postscript.append(char(c.unicode() >> 8)).append(char(c.unicode() & 0xFF));
        QVERIFY(cut.fontTable("name").contains(postscript));

        // Every character of the kind that the face maps, to the same glyph, drawn the same.
        QRawFont sized = face;
        sized.setPixelSize(1000);
        const QList<quint32> inFace = glyphsOf(sized, characters);
        QCOMPARE(glyphsOf(cut, characters), inFace);
        const QList<quint32> keptGlyphs = glyphsOf(cut, kept);
        QCOMPARE(keptGlyphs, glyphsOf(sized, kept));
        QVERIFY(!keptGlyphs.contains(0u));
        QCOMPARE(cut.advancesForGlyphIndexes(keptGlyphs), sized.advancesForGlyphIndexes(keptGlyphs));
        QCOMPARE(cut.pathForGlyph(keptGlyphs.at(0)), sized.pathForGlyph(keptGlyphs.at(0)));
        QCOMPARE(cut.ascent(), sized.ascent());
        QCOMPARE(cut.descent(), sized.descent());

        // Nothing else: the face has these, the cut leaves them to the face.
        QVERIFY(!glyphsOf(sized, dropped).contains(0u));
        QCOMPARE(glyphsOf(cut, dropped), QList<quint32>(dropped.size(), 0u));
    }

    void noCutOfWhatIsNoFont()
    {
        QCOMPARE(MakeFaceCut(QRawFont(), QStringLiteral("Test Cut"), FaceCutCharacters(TFaceCut::Ascii)), QByteArray());
    }

    void printingFontsTakeTheCutBeforeItsFace()
    {
        if (faceOf(QStringLiteral("Noto Serif CJK SC")).familyName() != QLatin1String("Noto Serif CJK SC"))
            QSKIP("the Noto CJK faces are not installed");
        QFont font;
        font.setFamilies(
            {QStringLiteral("Noto Serif"), QStringLiteral("Noto Serif CJK SC"), QStringLiteral("DejaVu Serif")});
        font.setPointSizeF(9);

        // Off, as in a process that prints one form.
        QVERIFY(!FaceCutsEnabled());
        QCOMPARE(WithFaceCut(font, TFaceCut::Gb2312).families(), font.families());

        SetFaceCutsEnabled(true);
        const QFont cut = WithFaceCut(font, TFaceCut::Gb2312);
        QCOMPARE(cut.families(),
                 QStringList({QStringLiteral("Noto Serif"), QStringLiteral("Noto Serif CJK SC GB2312 cut"),
                              QStringLiteral("Noto Serif CJK SC"), QStringLiteral("DejaVu Serif")}));
        QCOMPARE(cut.pointSizeF(), 9.0);
        // A face that prints no Chinese has no cut.
        QFont latin(QStringLiteral("DejaVu Serif"));
        QCOMPARE(WithFaceCut(latin, TFaceCut::Gb2312).families(), latin.families());

        // The cut draws, in regular and bold, as its face does.
        for (const bool bold : {false, true}) {
            QFont asCut(QStringLiteral("Noto Serif CJK SC GB2312 cut"));
            asCut.setBold(bold);
            const QRawFont drawn = QRawFont::fromFont(asCut, QFontDatabase::SimplifiedChinese);
            QCOMPARE(drawn.familyName(), QStringLiteral("Noto Serif CJK SC GB2312 cut"));
            QCOMPARE(drawn.weight(), faceOf(QStringLiteral("Noto Serif CJK SC"), bold).weight());
        }

        // Written once into the cache folder: the regular and the bold face.
        const QDir folder(cache.filePath(QStringLiteral("shenbao/face-cuts")));
        QCOMPARE(folder.entryList({QStringLiteral("*.otf")}, QDir::Files).size(), 2);

        SetFaceCutsEnabled(false);
        QCOMPARE(WithFaceCut(font, TFaceCut::Gb2312).families(), font.families());
    }
};

QTEST_MAIN(TestFaceCuts)

#include "tst_faceCuts.moc"
