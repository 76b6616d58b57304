// The document model: files in each accepted encoding load and are written back in their own
// encoding with only field values changed; hostile files end in a clear error, never a crash.
#include "BindingFixture.h"
#include "Errors.h"
#include "ScriptedPrompter.h"
#include "XmlDocument.h"

#include <QTemporaryFile>
#include <QtTest>

#include <cstdio>
#include <unistd.h>

using namespace fixture;

// Each private slot is run by QtTest as a test case. A slot ending in _data fills a table of rows,
// and the slot of the same name without that suffix runs once per row, reading the columns with
// QFETCH.
class TestXmlDocument : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void encodings_data();
    void encodings();
    void writtenBackWithOnlyValuesChanged();
    void absentAndEmptyAttributesDiffer();
    void hostileFiles_data();
    void hostileFiles();
    void externalDtdIsNotFetched();
    void readConfigType();
    void libraryProblemsInOurWords_data();
    void libraryProblemsInOurWords();
    void limitsAreCheckedFirst_data();
    void limitsAreCheckedFirst();
};

// The macro is a string literal set at build time, so it joins the "/data/" literal at compile
// time. Every data file named below is resolved against that directory.
static QString dataFile(const char *name)
{
    return QStringLiteral(SHENBAO_TEST_DATA "/data/") + QLatin1String(name);
}

void TestXmlDocument::encodings_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("GBK") << dataFile("gbk.xml") << "GBK";
    QTest::newRow("GB2312") << dataFile("gb2312.xml") << "GB2312";
    QTest::newRow("UTF-16 with BOM") << dataFile("utf16.xml") << "UTF-16";
    QTest::newRow("UTF-8 with BOM") << dataFile("utf8-bom.xml") << "UTF-8";
    // An empty expected encoding marks a file with no XML declaration; the re-read check further
    // down expects UTF-8 for it.
    QTest::newRow("no declaration") << dataFile("no-declaration.xml") << "";
}

void TestXmlDocument::encodings()
{
    QFETCH(QString, file);
    QFETCH(QString, encoding);
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm({QStringLiteral("edit:Edit1")});
    // Loads by file path directly, without the fixture's Load, so the document is read straight
    // from the shipped data file.
    auto *helper = new TUIHelper(form.get());
    helper->FileName = file;
    helper->LoadFile(kConfigType);
    QVERIFY(helper->Document());
    QCOMPARE(helper->Document()->Encoding(), encoding);
    auto *edit = Find<QLineEdit>(form.get(), "Edit1");
    QCOMPARE(edit->text(), QStringLiteral("中文值"));

    // Characters outside the file's encoding (an emoji, a rare name character) survive as well.
    const QString typed = QStringLiteral("新值：张三") + QString::fromUtf8("\xF0\x9F\x98\x80\xF0\xA0\x80\x80");
    edit->setText(typed);
    const QString saved = dir.filePath(QStringLiteral("saved.qx"));
    // Saves to a fresh path in the temporary directory, leaving the shipped data file unchanged
    // for the other rows.
    helper->SaveFile(saved);

    // The written file keeps the encoding it was read in and opens again.
    const QByteArray bytes = ReadFile(saved);
    // The declaration text is checked only for named single-byte-unit encodings; the UTF-16 and
    // no-declaration rows skip it.
    if (!encoding.isEmpty() && encoding != QLatin1String("UTF-16"))
        QVERIFY2(bytes.contains(QByteArray("encoding=\"") + encoding.toLatin1() + '"'), bytes.constData());
    if (encoding == QLatin1String("GBK"))
        QVERIFY(bytes.contains(QByteArray("\xD5\xC5\xC8\xFD")));  // 张三 in GBK
    auto again = MakeForm({QStringLiteral("edit:Edit1")});
    auto *reader = new TUIHelper(again.get());
    reader->FileName = saved;
    reader->LoadFile(kConfigType);
    // A file without a declaration is UTF-8, and is written so, declared.
    QCOMPARE(reader->Document()->Encoding(), encoding.isEmpty() ? QStringLiteral("UTF-8") : encoding);
    // The whole typed string, including the characters outside the file's encoding, must come back
    // unchanged after the save and reload.
    QCOMPARE(Find<QLineEdit>(again.get(), "Edit1")->text(), typed);
    QVERIFY(prompter.Messages.isEmpty());
    QVERIFY(prompter.Unexpected.isEmpty());
}

void TestXmlDocument::writtenBackWithOnlyValuesChanged()
{
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    const QByteArray original
        = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<!-- definition of the test kind -->\n"
          "<?app-info build=\"7\"?>\n"
          "<Form version=\"2\" lang=\"zh\">\n"
          "  <config-type value=\"\xE6\xB5\x8B\xE8\xAF\x95\xE7\x94\xB3\xE8\xAF\xB7\" note=\"x\"/>\n"
          "  <extra><keep me=\"1\">text &amp; more</keep></extra>\n"
          "  <ui-relation/>\n"
          "  <ui-data>\n"
          "    <anything type=\"Edit\" name=\"Edit1\" Field=\"f1\" hint=\"h\"/>\n"
          "    <other type=\"Edit\" name=\"Edit2\" Field=\"f2\"/>\n"
          "  </ui-data>\n"
          "  <data-fields>\n"
          "    <field name=\"f1\" value=\"old\" unit=\"kg\"/>\n"
          "    <field name=\"f2\"/>\n"
          "    <field name=\"f3\" value=\"untouched\"/>\n"
          "  </data-fields>\n"
          "</Form>\n";
    auto form = MakeForm({QStringLiteral("edit:Edit1"), QStringLiteral("edit:Edit2")});
    // The fixture's Load writes these bytes to the temporary directory and opens them. The
    // comment, the processing instruction, the extra element, the unit and hint attributes and
    // field f3 must all come back byte for byte.
    TUIHelper *helper = Load(form.get(), dir, original);
    Find<QLineEdit>(form.get(), "Edit1")->setText(QStringLiteral("a<b>&\"c\""));
    Find<QLineEdit>(form.get(), "Edit2")->setText(QStringLiteral("new"));
    const QString saved = dir.filePath(QStringLiteral("out.qx"));
    helper->SaveFile(saved);
    QByteArray expected = original;
    // The four characters that are special in an attribute value are written as entities: < > & "
    // become &lt; &gt; &amp; &quot;.
    expected.replace("value=\"old\"", "value=\"a&lt;b&gt;&amp;&quot;c&quot;\"");
    // Field f2 had no value attribute; saving adds one and keeps the element self-closing.
    expected.replace("<field name=\"f2\"/>", "<field name=\"f2\" value=\"new\"/>");
    QCOMPARE(ReadFile(saved), expected);
    QVERIFY(prompter.Messages.isEmpty());
}

void TestXmlDocument::absentAndEmptyAttributesDiffer()
{
    const QByteArray text = "<r><a value=\"\"/><b/></r>";
    const auto doc = TXmlDocument::Parse(text);
    const TXmlElement a = doc->Root().FirstChildElement("a");
    const TXmlElement b = doc->Root().FirstChildElement("b");
    QVERIFY(a.HasAttribute("value"));
    QVERIFY(!b.HasAttribute("value"));
    // Attribute() returns an empty QString both when the attribute is empty and when it is absent;
    // only HasAttribute() tells the two apart.
    QCOMPARE(a.Attribute("value"), QString());
    QCOMPARE(b.Attribute("value"), QString());
    QVERIFY(doc->Root().FirstChildElement("B").IsNull());  // element names are exact
}

void TestXmlDocument::hostileFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    auto file = [](const char *name) { return ReadFile(dataFile(name)); };
    // Only the prefix is compared, because the line and column that follow depend on where the
    // data file breaks.
    QTest::newRow("truncated") << file("truncated.xml") << "XML文件格式错误（第";
    QTest::newRow("declared UTF-8, GBK bytes") << file("wrong-encoding.xml") << "XML文件格式错误（第";
    QTest::newRow("encoding outside the allowed ones")
        << file("foreign-encoding.xml") << "XML文件格式错误：不支持的字符编码\"ISO-8859-1\"。";
    QTest::newRow("external entity") << file("external-entity.xml")
                                     << "XML文件格式错误：文件声明了实体（DOCTYPE中的ENTITY），不予读取。";
    QTest::newRow("entity expansion") << file("entity-expansion.xml")
                                      << "XML文件格式错误：文件声明了实体（DOCTYPE中的ENTITY），不予读取。";
    QTest::newRow("binary garbage") << file("garbage.bin") << "XML文件格式错误";
    QTest::newRow("empty file") << QByteArray() << "XML文件格式错误：文件是空的。";
    QTest::newRow("text only") << QByteArray("hello")
                               << "XML文件格式错误：文件不是XML文本，或者使用了不支持的字符编码。";
    // UCS-4 little-endian: a four-byte byte order mark, then '<' as four bytes. The length 8 is
    // given because the literal holds NUL bytes, which would otherwise end it.
    QTest::newRow("UCS-4") << QByteArray("\xFF\xFE\0\0<\0\0\0", 8)
                           << "XML文件格式错误：文件不是XML文本，或者使用了不支持的字符编码。";
    QTest::newRow("attribute defaults from the DOCTYPE")
        << QByteArray("<!DOCTYPE root [<!ATTLIST field value CDATA \"-1\">]>\n"
                      "<root><data-fields><field name=\"f\"/></data-fields></root>")
        << "XML文件格式错误：文件的DOCTYPE带有内部DTD声明，不予读取。";
    QTest::newRow("empty internal subset")
        << QByteArray("<!DOCTYPE root []><root/>") << "XML文件格式错误：文件的DOCTYPE带有内部DTD声明，不予读取。";
    QByteArray deep;
    // 5000 unclosed opening tags. The depth limit must be reported, not the unfinished document,
    // so it is checked before the parser's own errors.
    for (int i = 0; i < 5000; ++i)
        deep += "<a>";
    QTest::newRow("very deep nesting") << deep << "文件第1行的元素嵌套超过了256层的上限，不是本系统的文件。";
    // A 12 MB attribute value pushes the file past the size limit, so only the opening of the size
    // message is compared.
    QByteArray huge = "<root><config-type value=\"" + QByteArray(12 * 1024 * 1024, 'A') + "\"/></root>";
    QTest::newRow("huge file") << huge << "文件\"";
    QTest::newRow("two roots") << QByteArray("<a/><b/>") << "XML文件格式错误（第1行，第";
    // MakeDocument with empty parts yields a minimal valid document. Renaming one required element
    // makes it missing, and the matching error must name it.
    QTest::newRow("no config-type") << MakeDocument("", "", "").replace("config-type", "config-kind")
                                    << "文件没有类型字段，请检查！";
    QTest::newRow("no ui-relation") << MakeDocument("", "", "").replace("ui-relation", "ui-rel")
                                    << "文件没有\"ui-relation\"元素，请检查xml文件！";
    QTest::newRow("no ui-data") << MakeDocument("", "", "").replace("ui-data", "ui-dat")
                                << "文件没有\"ui-data\"元素，请检查xml文件！";
    QTest::newRow("no data-fields") << MakeDocument("", "", "").replace("data-fields", "data-field")
                                    << "文件没有\"data-fields\"元素，请检查xml文件！";
}

void TestXmlDocument::hostileFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    TScriptedPrompter prompter;
    QTemporaryDir dir;
    auto form = MakeForm({QStringLiteral("edit:Edit1")});
    // The form is shown first so the visibility check after the failed load is meaningful.
    form->show();
    QString raised;
    try {
        // Any EError from loading is caught and its message kept. A row passes only if that
        // message starts with the expected text; a load that does not throw leaves it empty, so
        // the prefix check fails.
        Load(form.get(), dir, bytes);
    } catch (const EError &e) {
        raised = e.Message();
    }
    QVERIFY2(raised.startsWith(error), qPrintable(raised));
    QVERIFY(!raised.contains(QLatin1String("root:")));  // nothing of /etc/passwd
    QVERIFY(form->isVisible());  // an error leaves the window open
    QVERIFY(prompter.Messages.isEmpty());
}

void TestXmlDocument::externalDtdIsNotFetched()
{
    // The DOCTYPE names a DTD on the network; the file is read without it.
    TScriptedPrompter prompter;
    auto form = MakeForm({QStringLiteral("edit:Edit1")});
    auto *helper = new TUIHelper(form.get());
    helper->FileName = dataFile("external-dtd.xml");
    // The load must complete with a document and no prompts, even though the DOCTYPE points
    // elsewhere.
    helper->LoadFile(QStringLiteral("x"));
    QVERIFY(helper->Document());
    QVERIFY(prompter.Messages.isEmpty());
}

void TestXmlDocument::libraryProblemsInOurWords_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("error");
    QTest::newRow("tags that do not match") << QByteArray("<root>\n  <a></b>\n</root>")
                                            << "XML文件格式错误（第2行，第10列）：结束标记与开始标记不一致（Opening "
                                               "and ending tag mismatch: a line 2 and b）";
    QTest::newRow("duplicate attribute")
        << QByteArray("<root><a x=\"1\" x=\"2\"/></root>")
        << "XML文件格式错误（第1行，第21列）：同一元素中有重复的属性（Attribute x redefined）";
    QTest::newRow("two roots")
        << QByteArray("<a/><b/>")
        << "XML文件格式错误（第1行，第5列）：根元素之后还有多余的内容（Extra content at the end of the document）";
    QTest::newRow("declared UTF-8, GBK bytes") << ReadFile(dataFile("wrong-encoding.xml")) << "XML文件格式错误（第";
    // The length 15 keeps the NUL and the bytes after it inside the array: the literal is 15
    // characters with the embedded NUL at position 11.
    QTest::newRow("NUL byte") << QByteArray("<root a=\"x\0y\"/>", 15) << "XML文件格式错误（第1行";
}

// The XML library's problems reach the user as one message of ours, the library's own words
// after it; the library itself prints nothing on standard error.
void TestXmlDocument::libraryProblemsInOurWords()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, error);
    QTemporaryFile capture;
    QVERIFY(capture.open());
    // Flushing before the redirect keeps earlier buffered output out of the capture file.
    std::fflush(stderr);
    const int saved = dup(2);
    QVERIFY(saved >= 0);
    // File descriptor 2 now points at the temporary file, so anything the library writes to
    // standard error lands there. The original was saved by dup above so it can be restored.
    dup2(capture.handle(), 2);
    QString raised;
    try {
        TXmlDocument::Parse(bytes);
    } catch (const EError &e) {
        raised = e.Message();
    }
    // A second flush pushes anything the parse buffered into the capture file before standard
    // error is restored.
    std::fflush(stderr);
    dup2(saved, 2);
    close(saved);
    QVERIFY2(raised.startsWith(error), qPrintable(raised));
    capture.seek(0);
    // The capture must be empty: the library's problem reaches the caller only through the thrown
    // message.
    QCOMPARE(capture.readAll(), QByteArray());
}

void TestXmlDocument::limitsAreCheckedFirst_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("what");
    QTest::addColumn<QString>("error");
    const auto attributes = [](int count) {
        QByteArray tag = "<root>\n<field";
        for (int i = 0; i < count; ++i)
            tag += " a" + QByteArray::number(i) + "=\"\"";
        return tag + "/></root>";
    };
    // A what of -1 means the parse must succeed. 32 attributes is the largest count accepted and
    // 33 the smallest refused.
    QTest::newRow("32 attributes") << attributes(32) << -1 << QString();
    QTest::newRow("33 attributes")
        << attributes(33) << int(EXmlLimit::Attributes)
        << "文件第2行的元素有32个以上的属性，超过了每个元素32个属性的上限，不是本系统的文件。";
    QTest::newRow("40,000 attributes") << attributes(40000) << int(EXmlLimit::Attributes)
                                       << "文件第2行的元素有32个以上";
    QByteArray utf16("\xFF\xFE");
    // Encodes the ASCII text as UTF-16 little-endian after the FF FE mark, low byte first. For
    // example '<' (0x3C) becomes 3C 00. This checks that attributes are counted in decoded text,
    // not raw bytes.
    for (const QChar c : QString::fromUtf8(attributes(40)))
        utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
    QTest::newRow("attributes in UTF-16") << utf16 << int(EXmlLimit::Attributes) << "文件第2行的元素有32个以上";
    // Quoted text is no markup, whatever it holds.
    QTest::newRow("markup inside values and comments")
        << QByteArray("<root a=\"x=1 y='2' b>\"><!-- <c d=\"1\"> --><![CDATA[<e f=1>]]><?pi g=\"<h>\"?></root>") << -1
        << QString();

    const auto elements = [](int count) {
        QByteArray text = "<root>";
        for (int i = 0; i < count; ++i)
            text += "<a/>";
        return text + "</root>";
    };
    // elements(9999) makes 9999 <a/> plus root, exactly 10000 elements and accepted;
    // elements(10000) makes 10001, one over.
    QTest::newRow("10,000 elements") << elements(9999) << -1 << QString();
    QTest::newRow("10,001 elements") << elements(10000) << int(EXmlLimit::Elements)
                                     << "文件的元素超过了10000个的上限（第1行），不是本系统的文件。";
    QByteArray deep;
    for (int i = 0; i < 256; ++i)
        deep += "<a>";
    for (int i = 0; i < 256; ++i)
        deep += "</a>";
    QTest::newRow("256 levels") << deep << -1 << QString();
    // 256 nested <a> levels are accepted; wrapping them in <b> makes 257, one level over the
    // limit.
    QTest::newRow("257 levels") << "<b>" + deep + "</b>" << int(EXmlLimit::Depth)
                                << "文件第1行的元素嵌套超过了256层的上限，不是本系统的文件。";
    QTest::newRow("value of 256 KB") << "<root a=\"" + QByteArray(256 * 1024, 'A') + "\"/>" << -1 << QString();
    QTest::newRow("value over 256 KB")
        << "<root>\n<f value=\"" + QByteArray(256 * 1024 + 1, 'A') + "\"/></root>" << int(EXmlLimit::ValueSize)
        << "文件第2行的属性值有256.01 KB，超过了每个属性值256 KB的上限，不是本系统的文件。";
    // "<root>" is 6 bytes and "</root>" 7, so 1024*1024 - 13 spaces make the file exactly 1048576
    // bytes and accepted; the next row is 13 bytes over.
    QTest::newRow("file of 1 MB") << "<root>" + QByteArray(1024 * 1024 - 13, ' ') + "</root>" << -1 << QString();
    QTest::newRow("file over 1 MB") << "<root>" + QByteArray(1024 * 1024, ' ') + "</root>" << int(EXmlLimit::FileSize)
                                    << "文件有1.01 MB，超过了1 MB的上限，不是本系统的文件。";
}

void TestXmlDocument::limitsAreCheckedFirst()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, what);
    QFETCH(QString, error);
    try {
        TXmlDocument::Parse(bytes);
        // Reached only if Parse did not throw, which is right only for rows that expect success.
        QCOMPARE(what, -1);
    } catch (const EXmlLimit &e) {
        // The limit kind is compared as an int, because the data column stores it as int with -1
        // for no limit.
        QCOMPARE(int(e.What), what);
        QVERIFY2(e.Message().startsWith(error), qPrintable(e.Message()));
    }
}

void TestXmlDocument::readConfigType()
{
    QCOMPARE(TUIHelper::ReadConfigType(dataFile("gbk.xml")), QStringLiteral("测试申请"));
    QCOMPARE(TUIHelper::ReadConfigType(dataFile("utf16.xml")), QStringLiteral("测试申请"));
    // A missing file, a declared entity and a truncated file all end in EError rather than a type
    // value.
    QVERIFY_THROWS_EXCEPTION(EError, TUIHelper::ReadConfigType(dataFile("missing.xml")));
    QVERIFY_THROWS_EXCEPTION(EError, TUIHelper::ReadConfigType(dataFile("external-entity.xml")));
    QVERIFY_THROWS_EXCEPTION(EError, TUIHelper::ReadConfigType(dataFile("truncated.xml")));
    // A file over the size limit is refused by its size, named in the message.
    QTemporaryDir dir;
    const QString big = dir.filePath(QStringLiteral("big.qx"));
    {
        QFile file(big);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("<root><config-type value=\"x\"/></root>");
        // The file starts with a well-formed document, and resize stretches it to 250 MB. The
        // refusal must therefore come from the size alone, before any parsing of the content.
        QVERIFY(file.resize(250 * 1024 * 1024));
    }
    try {
        TUIHelper::ReadConfigType(big);
        QFAIL("a file of 250 MB was read");
    } catch (const EXmlLimit &e) {
        QCOMPARE(e.What, EXmlLimit::FileSize);
        // The message is compared in full: it names the file path and reports the size in MB
        // against the 1 MB limit.
        QCOMPARE(e.Message(),
                 QStringLiteral("文件\"%1\"有250 MB，超过了数据文件1 MB的上限，不是本系统的文件。").arg(big));
    }
}

QTEST_MAIN(TestXmlDocument)
#include "tst_xmldocument.moc"
