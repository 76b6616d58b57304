// The report model: lookup by name, texts, named properties, pages, and the template reader.
#include "Errors.h"
#include "frReport.h"

#include <QtTest>

class TestFrReport : public QObject {
    Q_OBJECT

private:
    // Creates the memo through the type factory, names it, fills it and adds it to the page. It
    // returns the memo so a caller can change it further.
    static TfrMemoView *addMemo(TfrPage *page, const QString &name, const QString &text)
    {
        auto *memo = static_cast<TfrMemoView *>(frCreateObject(gtMemo));
        memo->Name = name;
        memo->SetText(text);
        page->Add(memo);
        return memo;
    }

private Q_SLOTS:
    void findObject_data()
    {
        QTest::addColumn<QString>("name");
        // An empty expected text marks the line object, which the test checks by type rather than
        // by text.
        QTest::addColumn<QString>("found");  // text of the object found, "-" for none
        QTest::newRow("exact") << "Edit101"
                               << "first";
        QTest::newRow("lower") << "edit101"
                               << "first";
        QTest::newRow("upper") << "EDIT101"
                               << "first";
        QTest::newRow("later page") << "verifycode1"
                                    << "code";
        QTest::newRow("line") << "LINE1"
                              << "";
        QTest::newRow("missing") << "Edit999"
                                 << "-";
        // A name matches only whole: a leading part of an existing name finds nothing.
        QTest::newRow("prefix only") << "Edit10"
                                     << "-";
        // An empty name matches no object, not even a nameless one.
        QTest::newRow("empty") << ""
                               << "-";
    }
    void findObject()
    {
        QFETCH(QString, name);
        QFETCH(QString, found);
        TfrReport report;
        TfrPage *p1 = report.Pages().Add();
        TfrPage *p2 = report.Pages().Add();
        addMemo(p1, QStringLiteral("edit101"), QStringLiteral("first"));
        auto *line = frCreateObject(gtLine);
        line->Name = QStringLiteral("Line1");
        p1->Add(line);
        // The same name on a later page is never reached: pages are searched in order.
        addMemo(p2, QStringLiteral("EDIT101"), QStringLiteral("second"));
        // The first page holds edit101 and Line1; the second holds a differently cased EDIT101 and
        // VerifyCode1.
        addMemo(p2, QStringLiteral("VerifyCode1"), QStringLiteral("code"));
        TfrView *view = report.FindObject(name);
        if (found == QLatin1String("-")) {
            QVERIFY(!view);
            return;
        }
        QVERIFY(view);
        // The cast tells a memo from the line: a memo is checked by its text, anything else by its
        // type code.
        if (auto *memo = dynamic_cast<TfrMemoView *>(view))
            QCOMPARE(memo->Text(), found);
        else
            QCOMPARE(view->Type(), int(gtLine));
    }

    void setText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("one line") << "当归" << QStringList{"当归"};
        QTest::newRow("CR LF") << "第一行\r\n第二行" << QStringList{"第一行", "第二行"};
        QTest::newRow("LF") << "a\nb\nc" << QStringList{"a", "b", "c"};
        // CR alone, LF alone and CR LF each end a line.
        QTest::newRow("CR") << "a\rb" << QStringList{"a", "b"};
        QTest::newRow("blank line kept") << "a\r\n\r\nb" << QStringList{"a", "", "b"};
        // A final break leaves an empty last line rather than being dropped.
        QTest::newRow("trailing break") << "a\r\n" << QStringList{"a", ""};
        // Bracketed names are kept as written; SetText does not replace them.
        QTest::newRow("brackets literal") << "[Edit1] [DATE]" << QStringList{"[Edit1] [DATE]"};
    }
    void setText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        TfrMemoView memo;
        // Setting an earlier text first shows that SetText replaces the lines and does not append
        // to them.
        memo.SetText(QStringLiteral("old\r\ntext"));
        memo.SetText(text);
        QCOMPARE(memo.Memo, lines);
        // Text() joins with CR LF whatever break the input used; for example, "a\nb\nc" comes back
        // as "a\r\nb\r\nc".
        QCOMPARE(memo.Text(), lines.join(QStringLiteral("\r\n")));
    }

    void addEntry()
    {
        TfrMemoView memo;
        // Clearing first leaves only what Add appends.
        memo.Memo.clear();
        // Add keeps its string as one entry without splitting at the breaks inside it. So Memo has
        // one entry while Text() still shows three lines.
        memo.Add(QStringLiteral("附页：\r\n\r\n15.处方："));
        QCOMPARE(memo.Memo.size(), 1);
        QCOMPARE(memo.Text(), QStringLiteral("附页：\r\n\r\n15.处方："));
    }

    void props_data()
    {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<QVariant>("expected");
        // Any nonzero TEXTONLY reads back as true and zero as false, and property names match
        // regardless of case.
        QTest::newRow("TEXTONLY 16") << int(gtMemo) << "TEXTONLY" << QVariant(16) << QVariant(true);
        QTest::newRow("TEXTONLY 0") << int(gtMemo) << "TEXTONLY" << QVariant(0) << QVariant(false);
        QTest::newRow("textonly any case") << int(gtMemo) << "TextOnly" << QVariant(1) << QVariant(true);
        // 10 is the code of centre,middle, as alignmentNames shows.
        QTest::newRow("Alignment") << int(gtMemo) << "Alignment" << QVariant(10) << QVariant(10);
        // An integer font size is stored and read back as a double.
        QTest::newRow("Font.Size") << int(gtMemo) << "Font.Size" << QVariant(9) << QVariant(9.0);
        QTest::newRow("STRETCHED memo") << int(gtMemo) << "STRETCHED" << QVariant(1) << QVariant(true);
        QTest::newRow("STRETCHED band") << int(gtBand) << "STRETCHED" << QVariant(1) << QVariant(true);
        QTest::newRow("BREAKED 8") << int(gtBand) << "BREAKED" << QVariant(8) << QVariant(true);
        QTest::newRow("BREAKED off") << int(gtBand) << "BREAKED" << QVariant(0) << QVariant(false);
        // A property the memo does not have is ignored, and reading it gives an invalid QVariant.
        QTest::newRow("unknown ignored") << int(gtMemo) << "Frame.Width" << QVariant(3) << QVariant();
    }
    void props()
    {
        QFETCH(int, type);
        QFETCH(QString, name);
        QFETCH(QVariant, value);
        QFETCH(QVariant, expected);
        // frCreateObject builds a view from its type code, and the unique_ptr deletes it at the
        // end of the row.
        std::unique_ptr<TfrView> view(frCreateObject(type));
        QVERIFY(view);
        QCOMPARE(view->Type(), type);
        view->SetProp(name, value);
        QCOMPARE(view->Prop(name), expected);
    }

    void memoPropsReachFields()
    {
        TfrMemoView memo;
        memo.SetProp(QStringLiteral("TEXTONLY"), 16);
        memo.SetProp(QStringLiteral("Alignment"), 0);
        memo.SetProp(QStringLiteral("Font.Size"), 9);
        memo.SetProp(QStringLiteral("STRETCHED"), 1);
        QVERIFY(memo.TextOnly);
        QCOMPARE(memo.Alignment, 0);
        QCOMPARE(memo.FontSize, 9.0);
        QVERIFY(memo.Stretched);
        // A new text object prints in Arial, word-wrapped, as the attachment page expects.
        QCOMPARE(memo.FontName, QStringLiteral("Arial"));
        QVERIFY(memo.WordWrap);
    }

    void pages()
    {
        TfrReport report;
        QCOMPARE(report.Pages().Count(), 0);
        TfrPage *a = report.Pages().Add();
        a->Name = QStringLiteral("a");
        TfrPage *b = report.Pages().Add();
        b->Name = QStringLiteral("b");
        TfrPage *c = report.Pages().Add();
        c->Name = QStringLiteral("c");
        addMemo(b, QStringLiteral("Memo1"), QStringLiteral("x"));
        // A new page starts in portrait, taller than it is wide.
        QVERIFY(b->Portrait);
        QVERIFY(b->PaperWidth > 0 && b->PaperHeight > b->PaperWidth);
        // SetMargins takes left, top, right, bottom in that order.
        b->SetMargins(90, 79, 54, 54);
        QCOMPARE(b->MarginLeft, 90);
        QCOMPARE(b->MarginTop, 79);
        QCOMPARE(b->MarginRight, 54);
        QCOMPARE(b->MarginBottom, 54);

        report.Pages().Delete(1);  // with its objects
        QCOMPARE(report.Pages().Count(), 2);
        // The pages after the deleted one move down by one place.
        QCOMPARE(report.Pages()[0]->Name, QStringLiteral("a"));
        QCOMPARE(report.Pages()[1]->Name, QStringLiteral("c"));
        QVERIFY(!report.FindObject(QStringLiteral("Memo1")));
        // Indices past the end or below zero are ignored, and the count stays at two.
        report.Pages().Delete(5);
        report.Pages().Delete(-1);
        QCOMPARE(report.Pages().Count(), 2);
    }

    void bounds()
    {
        std::unique_ptr<TfrView> band(frCreateObject(gtBand));
        // SetBounds takes x, y, width, height; a band may have zero width.
        band->SetBounds(90, 79, 0, 100);
        QCOMPARE(band->x, 90.0);
        QCOMPARE(band->y, 79.0);
        QCOMPARE(band->dx, 0.0);
        QCOMPARE(band->dy, 100.0);
        // An unknown type code yields no object.
        QVERIFY(!frCreateObject(99));
    }

    void readTemplate()
    {
        TfrReport report;
        // Exercises a comment line, a blank line, escaped backslashes and quotes, a CR LF line
        // end, a negative top, a landscape page and lower-case keys.
        report.LoadFromText(
            QStringLiteral("# comment\n"
                           "report printer=\"\\\\\\\\server\\\\HP\"\n"
                           "\n"
                           "page name=\"\" paper=9 size=2100,2970 orientation=portrait margins=90,79,54,54\n"
                           "memo name=Memo1 rect=233,22,305,33 Font.Name=\"宋体\" Font.Size=20 Font.Bold=1 "
                           "Alignment=centre,middle WordWrap=0 text=\"进 口\\n\\\"单\\\"\"\r\n"
                           "line name=Line1 rect=45,-145,682,0 LineWidth=1.5\n"
                           "page name=\"Page1\" size=2970,2100 orientation=landscape\n"
                           "band name=Band1 rect=90,79,0,100 BandType=5 DataSet=1 Breaked=1 Stretched=1\n"
                           "memo name=edit1 rect=91,80,60,90 bandalign=4 TEXTONLY=1 stretched=1\n"));
        // The template text's doubled backslashes each read back as one, giving two leading
        // backslashes and one before HP.
        QCOMPARE(report.PrinterName, QStringLiteral("\\\\server\\HP"));
        QCOMPARE(report.Pages().Count(), 2);
        const TfrPage *p1 = report.Pages()[0];
        QCOMPARE(p1->Name, QString());
        QCOMPARE(p1->PaperSize, 9);
        QCOMPARE(p1->PaperWidth, 2100);
        QCOMPARE(p1->MarginLeft, 90);
        QCOMPARE(p1->MarginBottom, 54);
        // Only the memo and the line belong to the first page; the band starts the second.
        QCOMPARE(p1->Count(), 2);
        auto *memo = dynamic_cast<TfrMemoView *>(p1->Object(0));
        QVERIFY(memo);
        // The \n escape splits the text into two memo lines, and \" gives a literal quote.
        QCOMPARE(memo->Memo, (QStringList{"进 口", "\"单\""}));
        QCOMPARE(memo->FontName, QStringLiteral("宋体"));
        QCOMPARE(memo->FontSize, 20.0);
        QVERIFY(memo->FontBold);
        QCOMPARE(memo->Alignment, 10);
        QVERIFY(!memo->WordWrap);
        QCOMPARE(QRectF(memo->x, memo->y, memo->dx, memo->dy), QRectF(233, 22, 305, 33));
        auto *line = dynamic_cast<TfrLineView *>(p1->Object(1));
        QVERIFY(line);
        // A negative top is kept as read; only preparing the page leaves such an object unprinted.
        QCOMPARE(line->y, -145.0);
        QCOMPARE(line->LineWidth, 1.5);
        const TfrPage *p2 = report.Pages()[1];
        QCOMPARE(p2->Name, QStringLiteral("Page1"));
        // orientation=landscape clears Portrait.
        QVERIFY(!p2->Portrait);
        auto *band = dynamic_cast<TfrBandView *>(p2->Object(0));
        QVERIFY(band);
        QCOMPARE(band->BandType, btMasterData);
        // DataSet keeps its value as text, "1", not as a number.
        QCOMPARE(band->DataSet, QStringLiteral("1"));
        QVERIFY(band->Breaked && band->Stretched);
        auto *inBand = dynamic_cast<TfrMemoView *>(p2->Object(1));
        QVERIFY(inBand);
        QCOMPARE(inBand->BandAlign, baWidth);
        QVERIFY(inBand->TextOnly && inBand->Stretched);
        // A memo whose line carries no text key has empty text.
        QCOMPARE(inBand->Text(), QString());
    }

    // A copy of a template is the template: every page and object with all it holds, of its own
    // type; what is then written into one report never reaches the other.
    void copyTemplate()
    {
        TfrReport original;
        original.LoadFromText(QStringLiteral(
            "report printer=\"PDF\"\n"
            "page name=\"\" paper=9 size=2100,2970 margins=90,79,54,54\n"
            "memo name=Memo1 rect=233,22,305,33 Font.Name=\"宋体\" Font.Size=20 Font.Bold=1 Alignment=centre,middle "
            "WordWrap=0 text=\"进 口\\n单\"\n"
            "line name=Line1 rect=45,145,682,0 LineWidth=1.5\n"
            "page name=\"Page1\" size=2970,2100 orientation=landscape\n"
            "band name=Band1 rect=90,79,0,100 BandType=5 DataSet=1 Breaked=1 Stretched=1\n"
            "memo name=edit1 rect=91,80,60,90 bandalign=4 TEXTONLY=1 stretched=1\n"));
        TfrReport copy;
        // The target starts with a different template and prepared pages, both of which the copy
        // must replace.
        copy.LoadFromText(QStringLiteral("page name=\"old\"\nmemo name=Old rect=1,1,1,1\n"));
        copy.PrepareReport();
        copy.CopyTemplateFrom(original);
        QCOMPARE(copy.PrinterName, QStringLiteral("PDF"));
        // Copying a template discards pages prepared from the old one.
        QVERIFY(copy.PreparedPages().isEmpty());
        QCOMPARE(copy.Pages().Count(), 2);
        const QStringList props{"Text",      "Font.Name", "Font.Size", "Font.Bold", "Alignment", "WordWrap", "TEXTONLY",
                                "LineWidth", "BandType",  "DataSet",   "BREAKED",   "STRETCHED", "BandAlign"};
        for (int p = 0; p < 2; ++p) {
            const TfrPage *a = original.Pages()[p], *b = copy.Pages()[p];
            QCOMPARE(b->Name, a->Name);
            QCOMPARE(b->PaperWidth, a->PaperWidth);
            QCOMPARE(b->PaperHeight, a->PaperHeight);
            QCOMPARE(b->Portrait, a->Portrait);
            QCOMPARE(QRect(b->MarginLeft, b->MarginTop, b->MarginRight, b->MarginBottom),
                     QRect(a->MarginLeft, a->MarginTop, a->MarginRight, a->MarginBottom));
            QCOMPARE(b->Count(), a->Count());
            for (int i = 0; i < a->Count(); ++i) {
                const TfrView *x = a->Object(i), *y = b->Object(i);
                // The objects are distinct instances, so the copy shares no object with the
                // original.
                QVERIFY(x != y);
                QCOMPARE(y->Type(), x->Type());
                QCOMPARE(y->Name, x->Name);
                QCOMPARE(QRectF(y->x, y->y, y->dx, y->dy), QRectF(x->x, x->y, x->dx, x->dy));
                for (const QString &prop : props)
                    QCOMPARE(y->Prop(prop), x->Prop(prop));
            }
        }
        // The copy is its own: filling it leaves the original as loaded.
        static_cast<TfrMemoView *>(copy.FindObject(QStringLiteral("memo1")))->SetText(QStringLiteral("当归"));
        QCOMPARE(static_cast<TfrMemoView *>(original.FindObject(QStringLiteral("memo1")))->Text(),
                 QStringLiteral("进 口\r\n单"));
        // A report copied onto itself stays as it is.
        copy.CopyTemplateFrom(copy);
        QCOMPARE(copy.Pages().Count(), 2);
        QCOMPARE(static_cast<TfrMemoView *>(copy.FindObject(QStringLiteral("memo1")))->Text(), QStringLiteral("当归"));
    }

    // Template defaults, page defaults and an object's own attributes, in that order of strength;
    // each object takes only the defaults of its kind.
    void defaults()
    {
        TfrReport report;
        // Three levels: template defaults, then each page's defaults, then an object's own
        // attributes, each overriding the one before.
        report.LoadFromText(QStringLiteral("defaults Font.Name=\"宋体\" Font.Size=9 Alignment=left,middle LineWidth=1\n"
                                           "page name=\"\"\n"
                                           "memo name=a\n"
                                           "memo name=b Font.Size=12 Alignment=right\n"
                                           "line name=l1\n"
                                           "page name=\"Page1\"\n"
                                           "defaults Font.Name=\"仿宋_GB2312\" WordWrap=0\n"
                                           "memo name=c\n"
                                           "line name=l2 LineWidth=2\n"
                                           "page name=\"Page2\"\n"
                                           "memo name=d\n"));
        auto memo
            = [&](const char *name) { return dynamic_cast<TfrMemoView *>(report.FindObject(QLatin1String(name))); };
        QCOMPARE(memo("a")->FontName, QStringLiteral("宋体"));
        QCOMPARE(memo("a")->FontSize, 9.0);
        // Alignment codes add: left,middle is frtaLeft plus frtaMiddle.
        QCOMPARE(memo("a")->Alignment, frtaLeft + frtaMiddle);
        QVERIFY(memo("a")->WordWrap);
        QCOMPARE(memo("b")->FontSize, 12.0);
        // An object's own Alignment replaces the default whole. "right" alone gives frtaRight, not
        // right combined with the default's middle.
        QCOMPARE(memo("b")->Alignment, int(frtaRight));
        // A line takes the LineWidth default, while memos ignore it.
        QCOMPARE(dynamic_cast<TfrLineView *>(report.FindObject(QStringLiteral("l1")))->LineWidth, 1.0);
        QCOMPARE(memo("c")->FontName, QStringLiteral("仿宋_GB2312"));
        // Page defaults add to the template defaults: c gets its font from the page but its size 9
        // from the template.
        QCOMPARE(memo("c")->FontSize, 9.0);
        // The page's WordWrap=0 turns wrapping off for memos on that page.
        QVERIFY(!memo("c")->WordWrap);
        // The line's own LineWidth of 2 overrides the template default of 1.
        QCOMPARE(dynamic_cast<TfrLineView *>(report.FindObject(QStringLiteral("l2")))->LineWidth, 2.0);
        // A page's defaults end with the page.
        QCOMPARE(memo("d")->FontName, QStringLiteral("宋体"));
        QVERIFY(memo("d")->WordWrap);
    }

    void alignmentNames_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("code");
        // Left, centre and right are 0, 2 and 1; top, middle and bottom are 0, 8 and 16; a pair is
        // their sum. For example, centre,bottom is 2 + 16 = 18.
        QTest::newRow("left,top") << "left,top" << 0;
        QTest::newRow("left,middle") << "left,middle" << 8;
        QTest::newRow("centre,bottom") << "centre,bottom" << 18;
        QTest::newRow("right,top") << "right,top" << 1;
        QTest::newRow("center spelled the American way") << "center,middle" << 10;
        // Word order is free and spaces around the words are trimmed; middle plus right gives 8 +
        // 1 = 9.
        QTest::newRow("vertical first, spaces") << " middle , right " << 9;
        QTest::newRow("horizontal only") << "centre" << 2;
        QTest::newRow("vertical only") << "bottom" << 16;
        // A numeric value is taken as the code itself.
        QTest::newRow("numeric code") << "10" << 10;
    }
    void alignmentNames()
    {
        QFETCH(QString, text);
        QFETCH(int, code);
        bool ok = false;
        QCOMPARE(frAlignmentFromText(text, &ok), code);
        QVERIFY(ok);
        // SetProp takes either form.
        TfrMemoView memo;
        // The property name matches in lower case, and the text form is converted to the code.
        memo.SetProp(QStringLiteral("alignment"), text);
        QCOMPARE(memo.Alignment, code);
        // A value frAlignmentFromText cannot read leaves the alignment as it was.
        memo.SetProp(QStringLiteral("Alignment"), QStringLiteral("two,words"));
        QCOMPARE(memo.Alignment, code);
    }

    void badTemplate_data()
    {
        QTest::addColumn<QString>("text");
        // The 1-based template line the error message must name.
        QTest::addColumn<int>("line");
        const QString page = QStringLiteral("page name=\"\"\n");
        QTest::newRow("unknown record") << page + "text name=a" << 2;
        QTest::newRow("unknown key") << page + "memo name=a colour=red" << 2;
        QTest::newRow("missing =") << page + "memo name" << 2;
        QTest::newRow("open quote") << page + "memo name=a text=\"abc" << 2;
        QTest::newRow("bad escape") << page + "memo text=\"a\\qb\"" << 2;
        QTest::newRow("bad number") << page + "memo rect=1,2,x,4" << 2;
        QTest::newRow("three numbers") << page + "line rect=1,2,3" << 2;
        QTest::newRow("bad switch") << page + "memo Font.Bold=yes" << 2;
        QTest::newRow("old key") << page + "memo bold=1" << 2;
        // LineWidth is accepted on a line, but Font.Size is not, so the error falls on the third
        // line.
        QTest::newRow("key of another kind") << page + "line LineWidth=1\nline Font.Size=9" << 3;
        // Two horizontal words in one alignment are rejected.
        QTest::newRow("alignment word") << page + "memo Alignment=left,centre" << 2;
        QTest::newRow("alignment unknown") << page + "memo Alignment=justify" << 2;
        QTest::newRow("defaults with text") << "defaults Text=x" << 1;
        QTest::newRow("defaults unknown") << page + "defaults Colour=red" << 2;
        QTest::newRow("bad size") << page + "memo Font.Size=0" << 2;
        QTest::newRow("object before page") << "memo name=a" << 1;
        QTest::newRow("same name other case") << page + "memo name=Memo1\n\nline name=MEMO1" << 4;
        QTest::newRow("bad paper") << "page size=0,2970" << 1;
        QTest::newRow("bad orientation") << "page orientation=upright" << 1;
    }
    void badTemplate()
    {
        QFETCH(QString, text);
        QFETCH(int, line);
        TfrReport report;
        // A valid template is loaded first, so the checks below can show that the failed load kept
        // it.
        report.LoadFromText(QStringLiteral("page name=\"kept\"\nmemo name=Memo9 text=x\n"));
        try {
            report.LoadFromText(text);
            QFAIL("no error raised");
        } catch (const EError &e) {
            // The error text must contain the line number in the form the format string gives.
            QVERIFY2(e.Message().contains(QStringLiteral("第 %1 行").arg(line)), qPrintable(e.Message()));
        }
        // A faulty template replaces nothing.
        QCOMPARE(report.Pages().Count(), 1);
        QCOMPARE(report.Pages()[0]->Name, QStringLiteral("kept"));
        QVERIFY(report.FindObject(QStringLiteral("memo9")));
    }

    void missingFile()
    {
        TfrReport report;
        // Loading a resource path where no file exists raises EError.
        QVERIFY_THROWS_EXCEPTION(EError, report.LoadFromFile(QStringLiteral(":/reports/NOSUCH.frt")));
    }
};

QTEST_MAIN(TestFrReport)
#include "tst_frReport.moc"
