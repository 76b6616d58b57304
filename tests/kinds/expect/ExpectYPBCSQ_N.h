/*
 * Holds the expected facts for the reports application form: an identity record, a two-page screen
 * layout, and a table of typed edit values, memos, kind and material boxes, a dependent pair,
 * printout checks and fill and file-name cases. The screen places rows by fractions of the
 * 749-pixel group, aligns the application kinds in two columns and puts the material boxes in the
 * record column. KindTableYPBCSQ_N builds its table once and embeds that screen. Unlike the other
 * two forms, the enterprise in Edit1 names the data file here, and the control names recur across
 * boxes, marks, cases and fills.
 */
#pragma once
// The reports application form (其他).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ_N
    = {"TFrmYPBCSQ_N", "FrmYPBCSQ_N", "各类报告申请", "其他", ".\\sys\\APPFQTSQ.xml", "各类报告", "其他", 2, "Edit1"};

// The screen: the application kinds in two columns with their own captions, the memos, the
// materials list with its record column.
inline TKindScreen KindScreenYPBCSQ_N()
{
    using namespace kx;
    TKindScreen s;
    s.pages = {{"TabSheet1",
                "第一页",
                "ScrollBox1",
                1300,
                {{"GroupBox3", "数据校验", {745, 41}}, {"GroupBox1", "报告申请表", {749, 692}}},
                "GroupBox1"},
               {"TabSheet2", "第二页", "ScrollBox3", 1300, {{"GroupBox2", "报告申请表", {749, 749}}}, "GroupBox2"}};
    // The check group is 745 wide while the page groups are 749.
    s.check = {"GroupBox3", {745, 41}, "GroupBox3", 109};

    // Places in the 749-pixel group.
    const TRel toRight = InGroup(Right, Greater, 1, -30);
    const QList<TRel> full = {InGroup(Left, Less, 1 / 3.), toRight};
    // For 749 pixels: leftTwoThirds starts before about 250 and ends between about 374 and 562;
    // rightFifth starts past about 524 and is between about 125 and 187 wide.
    const QList<TRel> leftTwoThirds
        = {InGroup(Left, Less, 1 / 3.), InGroup(Right, Greater, 1 / 2.), InGroup(Right, Less, 3 / 4.)};
    const QList<TRel> rightFifth
        = {InGroup(Left, Greater, 7 / 10.), toRight, InGroup(Width, Greater, 1 / 6.), InGroup(Width, Less, 1 / 4.)};
    const QList<TRel> leftColumn = {InGroup(Left, Less, 1 / 3.), InGroup(Right, Less, 2 / 3.)};
    const QList<TRel> rightColumn = {InGroup(Left, Greater, 1 / 2.), InGroup(Right, Less, 1)};
    // The target of itemAtLeft is empty, unlike the others, which name a control or heading; the
    // label's left must be less than 1/10 of it.
    const TRel itemAtLeft = {"@label", Left, Less, {}, Left, 1 / 10.};
    // Edit27 keeps its label at the far left and must be between two fifths and three fifths of
    // the group wide, about 300 to 449 of 749.
    const QList<TRel> afterItemText = {itemAtLeft, InGroup(Width, Greater, 2 / 5.), InGroup(Width, Less, 3 / 5.)};
    // Under the record column's heading, clear of the item texts.
    const QString record = QStringLiteral("企 业 提 交 材 料纪录");
    // Material boxes lie below the record heading, centred within half of it either side of its
    // centre, starting past about 499 of 749, with their labels at the left.
    const QList<TRel> inRecord = {{"@", Top, Greater, record, Bottom},
                                  {"@", CentreX, Greater, record, CentreX, -1 / 2.},
                                  {"@", CentreX, Less, record, CentreX, 1 / 2.},
                                  itemAtLeft,
                                  InGroup(Left, Greater, 2 / 3.)};

    // Unlike the other forms, edit takes the page, because Edit27 is an edit on page 1.
    const auto edit = [](int page, const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{page, control, TCls::Edit, label, TLabelAt::Left, false, place};
    };
    const auto kind = [](const char *caption, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Check, caption, TLabelAt::Caption, false, place};
    };
    const auto material = [&](const char *label, const char *control) {
        return TScreenRow{1, control, TCls::Check, label, TLabelAt::Left, true, inRecord};
    };
    // The second material's label holds a line break; it is placed directly rather than through
    // material because of that text.
    const QString second = QStringLiteral("2．产品情况说明（包括产品名称、结构组成、机械结构图或电气原理图、\n"
                                          "作用机理、预期使用目的、对产品的风险分析）");
    // Kinds alternate left and right columns, and the sixth kind is the edit edit11 in the right
    // column.
    s.rows = {
        edit(0, "企 业 名 称", "Edit1", full),
        edit(0, "企业注册地址", "Edit2", leftTwoThirds),
        edit(0, "邮政编码", "Edit3", rightFifth),
        edit(0, "产 品 名 称", "Edit4", full),
        edit(0, "注 册 证 号", "Edit5", full),
        kind("1.产品分类申请", "edit6", leftColumn),
        kind("2.直接准产申请", "edit7", rightColumn),
        kind("3.注册单元申请", "edit8", leftColumn),
        kind("4.说明书变更", "edit9", rightColumn),
        kind("5.有关文件规定的申请", "edit10", leftColumn),
        edit(0, "6.其它：", "edit11", rightColumn),
        edit(0, "联  系  人", "Edit12", leftTwoThirds),
        edit(0, "联 系 地 址", "Edit13", leftTwoThirds),
        edit(0, "邮政编码", "Edit14", rightFifth),
        edit(0, "联 系 电 话", "Edit15", leftTwoThirds),
        edit(0, "传       真", "Edit16", rightFifth),
        edit(0, "电 子 信 箱", "Edit17", leftTwoThirds),
        {0, "Edit18", TCls::Memo, {}, TLabelAt::None, false, full},
        {1, "edit19", TCls::Memo, {}, TLabelAt::None, false, full},
        material("1．医疗器械报告申请表 ", "edit20"),
        {1, "edit21", TCls::Check, second, TLabelAt::Left, true, inRecord},
        material("3．产品说明书（含实物照片）", "edit22"),
        material("4．产品注册标准", "edit23"),
        material("5．（原）产品注册证及认可表", "edit24"),
        material("6．质量体系考核证明", "edit25"),
        material("7．相关的文献资料或证明文件", "edit26"),
        edit(1, "8.其他", "Edit27", afterItemText),
        material("8.其他", "edit28"),
    };

    // The notes set the limits used by the memo cases: 800 characters on page 1 and 700 on page 2.
    s.memos = {{"Edit18",
                181,
                {"申请报告：(报告必须包括以下内容：1、标题；2、报告事由；3、日期)",
                 "(注意：由于打印原因，此处填写字数不要超过800，超过部分请在第二页中填写。)"}},
               {"edit19", 237, {"申请报告(续)："}, "(注意：由于打印原因，此处填写字数不要超过700。)"}};

    // "申 请 类 别" heads the application kinds: on the first kind's line, left of it; the two
    // columns of kinds line up.
    const QString kinds = QStringLiteral("申 请 类 别");
    // All on page 0: the kinds heading sits on edit6's line and to its left; edit8 and edit10
    // align with edit6 and edit9 with edit7, while edit11's label only has to be near edit7's
    // left, within 19.
    for (const TRel &rel : OnLineOf("edit6", kinds)
                               + QList<TRel>{{kinds, Right, Less, "edit6", Left},
                                             {"edit8", Left, Equal, "edit6", Left},
                                             {"edit10", Left, Equal, "edit6", Left},
                                             {"edit9", Left, Equal, "edit7", Left},
                                             {"6.其它：", Left, Near, "edit7", Left, 0, 0, 19}})
        s.relations.append({0, rel});
    // Both headings of the materials on one line, below the continued report and above the
    // first item; the item texts under the first, the record column under the second.
    const QString materials = QStringLiteral("企 业 提 交 材 料");
    const QString first = QStringLiteral("1．医疗器械报告申请表 ");
    // Both headings lie below edit19 and above the first item; the materials heading starts no
    // further right than the first item, with 10 as the extra value, and the item starts before
    // the heading ends.
    for (const TRel &rel : OnLineOf(record, materials)
                               + QList<TRel>{{materials, Right, Less, record, Left},
                                             {materials, Top, Greater, "edit19", Bottom},
                                             {record, Top, Greater, "edit19", Bottom},
                                             {materials, Bottom, Less, first, Top},
                                             {record, Bottom, Less, first, Top},
                                             {materials, Left, AtMost, first, Left, 0, 10},
                                             {first, Left, Less, materials, Right}})
        s.relations.append({1, rel});
    s.looks = {{materials, "仿宋_GB2312", 12}, {record, "仿宋_GB2312", 10.5}};
    // The two-line item keeps its line break.
    s.lines = {{second, false, 0, 0, 2}};
    return s;
}

inline const TKindTable &KindTableYPBCSQ_N()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        // Texts as an applicant would type them; the enterprise names the data file.
        t.edits = {
            {"Edit1", "EnterpriseName", QStringLiteral("上海某某医疗器械有限公司")},
            {"Edit2", "EnterpriseAddress", QStringLiteral("上海市浦东新区张江路１号")},
            {"Edit3", "EnterprisePostcode", QStringLiteral("201203")},
            {"Edit4", "ProductName", QStringLiteral("一次性使用无菌注射器")},
            {"Edit5", "RegistrationNo", QStringLiteral("沪食药监械（准）字2005第2150123号")},
            {"edit11", "OtherApplicationKind", QStringLiteral("延续注册申请")},
            {"Edit12", "ContactPerson", QStringLiteral("王小明")},
            {"Edit13", "ContactAddress", QStringLiteral("上海市徐汇区漕溪北路２号")},
            {"Edit14", "ContactPostcode", QStringLiteral("200030")},
            {"Edit15", "ContactPhone", QStringLiteral("021-64001234")},
            {"Edit16", "Fax", QStringLiteral("021-64005678")},
            {"Edit17", "Email", QStringLiteral("wang@example.com.cn")},
        };
        // Each memo maps to its stored field; the continuation edit19 has its own field.
        t.memos = {{QStringLiteral("Edit18"), QStringLiteral("Report"), {}},
                   {QStringLiteral("edit19"), QStringLiteral("ReportContinued"), {}}};
        // The application kinds 1 to 5 (ApplicationKinds), the materials 1 to 8 (SubmittedMaterials);
        // edit28 is "其他", named in Edit27.
        t.boxes = QStringList{"edit6",  "edit7",  "edit8",  "edit9",  "edit10", "edit20", "edit21",
                              "edit22", "edit23", "edit24", "edit25", "edit26", "edit28"};
        // Ties edit28 to Edit27 and OtherMaterials, with SubmittedMaterials and the seven other
        // material boxes joined as 1 to 7, without 8 for edit28.
        t.dependent = {QStringLiteral("edit28"),
                       QStringLiteral("Edit27"),
                       QStringLiteral("OtherMaterials"),
                       QStringLiteral("SubmittedMaterials"),
                       QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25", "edit26"},
                       QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7")};
        t.printedPages = 2;
        t.screen = KindScreenYPBCSQ_N();

        // The printout: the kinds' marks after their texts on page 1, the materials' marks in the
        // record column of page 2, the report and its continuation.
        TKindPrintout &p = t.printout;
        p.pageNames = QStringList{QString(), QStringLiteral("Page4")};
        p.codeLabelSize = 8;
        p.ruleBelowCode = true;
        // These printed captions differ from the screen captions, for example 注册分类申请 against
        // 产品分类申请; each layout is matched against its own text.
        const QList<QPair<const char *, const char *>> kindMarks = {{"edit6", "1. 注册分类申请"},
                                                                    {"edit7", "2.直接准产申请"},
                                                                    {"edit8", "3. 注册单元申请"},
                                                                    {"edit9", "4. 说明书变更"},
                                                                    {"edit10", "5. 有关文件规定的申请"}};
        for (const auto &[box, text] : kindMarks)
            p.marks.append({QString::fromLatin1(box), 0, QString::fromUtf8(text), {}, {}, {}});
        const QList<QPair<const char *, const char *>> materialMarks
            = {{"edit20", "1.医疗器械报告申请表"},
               {"edit21", "2."
                          "产品使用说明（包括产品名称、结构组成、机械结构图或电气原理图、作用原理、预期使用目的、对产品"
                          "的风险分析）"},
               {"edit22", "3.产品说明书（含实物照片）"},
               {"edit23", "4．产品注册标准"},
               {"edit24", "5．（原）产品注册证及认可表"},
               {"edit25", "6．质量体系考核证明"},
               {"edit26", "7．相关的文献资料或证明文件"},
               {"edit28", "8.其他："}};
        // Material marks are on page 1 under the printed record heading; only edit28 also names
        // Edit27.
        for (const auto &[box, text] : materialMarks)
            p.marks.append({QString::fromLatin1(box),
                            1,
                            QString::fromUtf8(text),
                            {},
                            QString::fromLatin1(box) == QLatin1String("edit28") ? QStringLiteral("edit27") : QString(),
                            QStringLiteral("企业提交材料记录")});
        const QString reportHeading
            = QStringLiteral("申请报告：（报告必须包括以下内容：1、标题；2、报告事由;3、日期）");
        const QString continuedHeading = QStringLiteral("申请报告（续）:");
        p.texts = {{0, reportHeading},
                   {1, continuedHeading, {}, 0, true},
                   {1, QStringLiteral("企业提交材料记录")},
                   // Kind 6 stands on the line of kind 5.
                   {0, QStringLiteral("6. 其他"), {}, 0, false, {}, QStringLiteral("edit10"), true}};
        const QStringList allKinds{"edit6", "edit7", "edit8", "edit9", "edit10"};
        const QStringList allMaterials{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25", "edit26"};
        // Kind cases set edit11 and material cases set Edit27, including empty values where the
        // other entry is unused.
        p.markCases = {
            {"kinds: direct production and instructions", {"edit7", "edit9"}, {{"edit11", QStringLiteral("延续注册")}}},
            {"kinds: none", {}, {{"edit11", QString()}}},
            {"kinds: all five", allKinds, {{"edit11", QStringLiteral("其他申请")}}},
            {"kinds: left column", {"edit6", "edit8", "edit10"}, {{"edit11", QStringLiteral("Class II")}}},
            {"materials: first, third and other",
             {"edit20", "edit22", "edit28"},
             {{"Edit27", QStringLiteral("产品检测报告")}}},
            {"materials: none", {}, {{"Edit27", QString()}}},
            {"materials: all",
             allMaterials + QStringList{"edit28"},
             {{"Edit27", QStringLiteral("临床评价资料及境外上市证明")}}},
            {"materials: all but the other", allMaterials, {{"Edit27", QString()}}},
        };
        p.values = {
            {"the other kind after kind 6", "edit11", QStringLiteral("其他申请"), 0, QStringLiteral("6. 其他")},
            {"the other material after 8", "Edit27", QStringLiteral("产品检测报告"), 1, QStringLiteral("8.其他："),
             false, "edit28"},
            // Longer than the 70 bytes after which some kinds move a text to an attachment page.
            {"long enterprise name, no attachment", "Edit1",
             QStringLiteral("上海市浦东新区某某某医疗器械科技发展有限公司张江高科技园区第二分公司（筹）"), 0},
        };
        // Both memos end in 0 and 500; the first names 数据核对码 and the second 申请企业（盖章）.
        p.memos = {{"Edit18", 0, reportHeading, false, QStringLiteral("  数据核对码："), 0, 500},
                   {"edit19", 1, continuedHeading, true, QStringLiteral("申请企业（盖章）："), 0, 500}};
        p.memoCases = {
            {"a letter",
             {{"Edit18", QStringLiteral("关于产品说明书变更的报告\n事由：补充禁忌症。\n日期：2006年2月12日")},
              {"edit19", QStringLiteral("附：变更对照表。")}}},
            {"as long as the notes allow",
             {{"Edit18", QStringLiteral("报").repeated(800)}, {"edit19", QStringLiteral("续").repeated(700)}}},
            {"no continuation", {{"Edit18", QStringLiteral("报告正文")}, {"edit19", QString()}}},
        };

        const auto memos = [](const QString &report, const QString &continued) {
            return QHash<QString, QString>{{"Edit18", report}, {"edit19", continued}};
        };
        const auto fields = [](const QString &kinds, const QString &materials) {
            return QHash<QString, QString>{{"ApplicationKinds", kinds}, {"SubmittedMaterials", materials}};
        };
        const QString other = QStringLiteral("产品检测报告");
        // Numbers restart per list: edit7 and edit9 give kinds 2|$$|4, and edit20, edit22 and
        // edit28 give materials 1|$$|3|$$|8. The report "报告" repeated 400 times is 800 characters.
        t.fills = {
            {"kinds 2 and 4, materials 1, 3 and 8",
             {"edit7", "edit9", "edit20", "edit22", "edit28"},
             memos(QStringLiteral("关于一次性使用无菌注射器说明书变更的报告\n事由：产品说明书中“禁忌症”一项需补充。\n\n"
                                  "日期：2006年2月12日"),
                   QStringLiteral("（续）附件清单见第二页。")),
             {},
             {},
             other,
             fields(QStringLiteral("2|$$|4"), QStringLiteral("1|$$|3|$$|8"))},
            {"every box ticked",
             t.boxes,
             memos(QStringLiteral("报告").repeated(400), QStringLiteral("续").repeated(700)),
             {},
             {},
             other,
             fields(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5"), QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7|$$|8"))},
            {"no box ticked, empty report",
             {},
             memos(QString(), QString()),
             {},
             {},
             other,
             fields(QString(), QString())},
            {"report with markup characters and Latin text",
             {"edit10", "edit26"},
             memos(QStringLiteral("<报告> & \"引号\" 'single' ISO 13485:2003"), QStringLiteral("a < b > c &amp;")),
             {},
             {},
             other,
             fields(QStringLiteral("5"), QStringLiteral("7"))},
        };
        // The enterprise names the data file, never the product.
        const auto name = [](const char *tag, const QString &enterprise, const QString &product) {
            // Each case expects the enterprise text as the file name exactly as typed, spaces
            // included, whatever the product; with no enterprise the name is empty.
            return TNameCase{QString::fromUtf8(tag), {{"Edit1", enterprise}, {"Edit4", product}}, enterprise};
        };
        t.names = {
            name("enterprise and product", QStringLiteral("上海某某医疗器械有限公司"), QStringLiteral("血压计")),
            name("product only", QString(), QStringLiteral("血压计")),
            name("empty form", QString(), QString()),
            name("spaces kept as typed", QStringLiteral(" 北京 医疗 "), QString()),
            name("Latin name", QStringLiteral("Acme Medical Co., Ltd."), QStringLiteral("X-Ray")),
        };
        // The error is shown, and no success claimed.
        t.refused = {
            {"a slash into a folder that does not exist", "Edit1", QStringLiteral("甲公司/乙分公司"), "mnuReport", {}},
            {"a name longer than a file name may be", "Edit1", QStringLiteral("某").repeated(200), "mnuReport", {}},
        };
        return t;
    }();
    return table;
}
