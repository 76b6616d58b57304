/*
 * Holds the expected values for the third-party testing exemption form kind, which tests compare
 * against the catalogue. There are three parts: the catalogue row constant, the screen layout
 * rules built by KindScreenYPZZCSQ, and the table of controls, saved fields, printout and fill
 * cases built once by KindTableYPZZCSQ. The table embeds the screen, so callers only need the row
 * and the table. Controls are matched by object name exactly as written, including the mixed-case
 * names such as edit6 and Edit8.
 */
#pragma once
// The testing exemption form (第三方豁免).

#include "KindExpect.h"

// The values follow TKindExpect's field order, so the final two are copies (1) and productEdit.
// Edit4 is the control whose text the name cases below expect in the data file name.
inline constexpr TKindExpect kExpectYPZZCSQ = {"TFrmYPZZCSQ",
                                               "FrmYPZZCSQ",
                                               "第三方检测豁免申请",
                                               "医疗器械产品第三方检测豁免申请",
                                               ".\\sys\\APPF3SQ.xml",
                                               "医疗器械3申请",
                                               "第三方豁免",
                                               1,
                                               "Edit4"};

// The screen: the combo boxes that wait for the definition file's lists, the registered products
// indented under their heading, the guidance wrapped over two lines, the materials list with its
// record column.
inline TKindScreen KindScreenYPZZCSQ()
{
    using namespace kx;
    TKindScreen s;
    // Both pages have a scroll range of 1300. On page 0 the 749×41 data-check group sits above the
    // 749×806 input group, and the last entry names the group that holds each page's input
    // controls.
    s.pages = {{"TabSheet1",
                "第一页",
                "ScrollBox1",
                1300,
                {{"GroupBox3", "数据校验", {749, 41}}, {"GroupBox1", "第一页", {749, 806}}},
                "GroupBox1"},
               {"TabSheet2", "第二页", "ScrollBox3", 1300, {{"GroupBox2", "第二页", {749, 749}}}, "GroupBox2"}};
    // The code edit's parent is the check group itself, the edit is 109 px wide, and fixedWidth
    // requires that width whatever the layout.
    s.check = {"GroupBox3", {749, 41}, "GroupBox3", 109, true};

    // Places in the 749-pixel group.
    const TRel toRight = InGroup(Right, Greater, 1, -30);
    // The left edge must lie before 749 / 4 ≈ 187 and the right edge beyond 719, so the control
    // spans the row.
    const QList<TRel> full = {InGroup(Left, Less, 1 / 4.), toRight};
    // The right edge must fall between 749 × 3/5 ≈ 449 and 749 × 4/5 ≈ 599.
    const QList<TRel> leftTwoThirds
        = {InGroup(Left, Less, 1 / 4.), InGroup(Right, Greater, 3 / 5.), InGroup(Right, Less, 4 / 5.)};
    // For Width, InGroup compares against Zero, so this is the width itself: between about 94 and
    // 150 px, ending near the right edge.
    const QList<TRel> rightSixth = {toRight, InGroup(Width, Greater, 1 / 8.), InGroup(Width, Less, 1 / 5.)};
    // The right edge must fall between about 300 and 449, which is the left half of the row.
    const QList<TRel> leftHalf
        = {InGroup(Left, Less, 1 / 4.), InGroup(Right, Greater, 2 / 5.), InGroup(Right, Less, 3 / 5.)};
    // The left edge must fall between about 499 and 599, with the control reaching the right edge.
    const QList<TRel> rightQuarter = {InGroup(Left, Greater, 2 / 3.), InGroup(Left, Less, 4 / 5.), toRight};
    // The left edge must lie past the middle (about 374), with the control reaching the right
    // edge.
    const QList<TRel> rightPart = {InGroup(Left, Greater, 1 / 2.), toRight};
    // The sub-rows of the registered products stand indented under their heading.
    const QString products = QStringLiteral("本企业同类已注册产品基本情况");
    // The heading is named by its label text, so this string must match the screen's label
    // exactly. Each sub-row lies below it, and its label's text starts more than 10 px right of
    // the heading's text.
    const QList<TRel> indented = full
                                 + QList<TRel>{{"@", Top, Greater, products, Bottom},
                                               {"@label", TextLeft, Greater, products, TextLeft, 0, 10}};
    // Memos start within 30 px of the group's left edge and reach beyond 719.
    const QList<TRel> memo = {InGroup(Left, Less, 0, 30), toRight};
    // The width of the edit that names the "other" material must lie between about 187 and 300 px.
    const QList<TRel> afterItem = {InGroup(Width, Greater, 1 / 4.), InGroup(Width, Less, 2 / 5.)};
    const QString record = QStringLiteral("企 业 提 交 材 料纪录");
    // A material box lies below the record heading, with its horizontal centre between that
    // heading's left and right edges.
    const QList<TRel> inRecord = {{"@", Top, Greater, record, Bottom},
                                  {"@", CentreX, Greater, record, Left},
                                  {"@", CentreX, Less, record, Right}};

    // Plain rows have their label on the same line to the left, directly beside the control.
    const auto row = [](int page, const char *label, const char *control, TCls cls, const QList<TRel> &place) {
        return TScreenRow{page, control, cls, label, TLabelAt::Left, false, place};
    };
    // Material boxes are marked apart because each one sits in the record column, away from its
    // item text.
    const auto material = [&](const char *label, const char *control) {
        return TScreenRow{1, control, TCls::Check, label, TLabelAt::Left, true, inRecord};
    };
    // The rows are listed in reading order. The two memos carry no label here because their
    // headings are checked through s.memos.
    s.rows = {
        row(0, "企 业 名 称", "Edit1", TCls::Edit, full),
        row(0, "企业注册地址", "Edit2", TCls::Edit, leftTwoThirds),
        row(0, "邮政编码", "Edit3", TCls::Edit, rightSixth),
        row(0, "产 品 名 称", "Edit4", TCls::Edit, full),
        row(0, "规格型号", "Edit5", TCls::Edit, full),
        row(0, "产 品 分 类", "edit6", TCls::Combo, leftHalf),
        row(0, "执 行 标 准", "Edit7", TCls::Edit, full),
        row(0, "本次申请注册种类", "Edit8", TCls::Combo, leftHalf),
        row(0, "本次申请豁免情况", "Edit9", TCls::Combo, rightQuarter),
        row(0, "企业质量保证体系认证", "Edit10", TCls::Edit, leftHalf),
        row(0, "产品质量认证", "Edit11", TCls::Edit, rightQuarter),
        row(0, "产品名称", "Edit12", TCls::Edit, indented),
        row(0, "注册标准", "Edit13", TCls::Edit, indented),
        row(0, "注册证号", "Edit14", TCls::Edit, indented),
        row(0, "联 系 人", "Edit15", TCls::Edit, leftHalf),
        row(0, "联 系 地 址", "Edit16", TCls::Edit, rightPart),
        row(0, "邮 政 编 码", "Edit17", TCls::Edit, leftHalf),
        row(0, "联 系 电 话", "Edit18", TCls::Edit, rightPart),
        row(0, "传     真", "Edit19", TCls::Edit, leftHalf),
        row(0, "电 子 信 箱", "Edit20", TCls::Edit, rightPart),
        {0, "Edit21", TCls::Memo, {}, TLabelAt::None, false, memo},
        {1, "edit22", TCls::Memo, {}, TLabelAt::None, false, memo},
        material("1.医疗器械产品第三方检测豁免申请表", "edit23"),
        material("2.产品注册标准", "edit24"),
        material("3.产品使用说明书（含产品实物照片）", "edit25"),
        material("4.本企业同类已注册产品注册证及认可表", "edit26"),
        material("5.企业质量保证体系认证证明", "edit27"),
        material("6.产品质量认证证明", "edit28"),
        row(1, "7.其他：", "edit30", TCls::Edit, afterItem),
        material("7.其他：", "edit29"),
    };

    // The same string serves as the memo heading and as the wrapped-label entry below, and both
    // are found by their text.
    const QString guidance = QStringLiteral(
        "（报告中应包含以下内容：1。所申请产品的名称、结构组成、机械结构或电气原理图、作用机理、预期使用目的和"
        "对产品的风险分析；2。所申请产品与已注册产品结构组成和性能的比较）");
    // Edit21 has three headings ending right above it and follows Edit20. edit22 has one heading,
    // with its length note beside it on that line.
    s.memos
        = {{"Edit21",
            163,
            {"申 请 报 告：", guidance, "(注意：由于打印原因，此处填写字数不要超过350，超过部分请在第二页中填写。)"},
            {},
            "Edit20"},
           {"edit22", 229, {"申 请 报 告（续）："}, "(注意：由于打印原因，此处填写字数不要超过800)"}};
    // The guidance wraps over two lines, both shown in full.
    s.lines = {{guidance, true, 1, 3}};

    // One heading line above the list: the items' heading over the item texts, the record
    // column's over the boxes.
    const QString materials = QStringLiteral("企 业 提 交 材 料");
    // This must equal the first material's label so the heading relation can find it.
    const QString first = QStringLiteral("1.医疗器械产品第三方检测豁免申请表");
    // On page 1, the record heading stands on the materials heading's line and to its right. That
    // line sits below edit22 and above the first item, whose text must start within 19 px of the
    // heading's text.
    for (const TRel &rel : OnLineOf(record, materials)
                               + QList<TRel>{{materials, Right, Less, record, Left},
                                             {materials, Top, Greater, "edit22", Bottom},
                                             {materials, Bottom, Less, first, Top},
                                             {first, TextLeft, Near, materials, TextLeft, 0, 0, 19}})
        s.relations.append({1, rel});
    // The list items keep the window's font.
    s.looks = {{materials, "仿宋_GB2312", 12}, {record, "仿宋_GB2312", 10.5}, {first, "MS Sans Serif"}};
    // The screen is returned by value, and KindTableYPZZCSQ stores it in the table.
    return s;
}

// Returns a function-local static that an immediately invoked lambda builds on the first call.
// Later calls return the same object without rebuilding it.
inline const TKindTable &KindTableYPZZCSQ()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        // These are only the plain edits. The combos, the memos and the dependent edit30 are
        // listed separately.
        const QList<QPair<const char *, const char *>> edits = {
            {"Edit1", "EnterpriseName"},
            {"Edit2", "EnterpriseAddress"},
            {"Edit3", "EnterprisePostcode"},
            {"Edit4", "ProductName"},
            {"Edit5", "ModelSpecification"},
            {"Edit7", "ProductStandard"},
            {"Edit10", "QualitySystemCertification"},
            {"Edit11", "ProductCertification"},
            {"Edit12", "RegisteredProductName"},
            {"Edit13", "RegisteredProductStandard"},
            {"Edit14", "RegisteredCertificateNo"},
            {"Edit15", "ContactPerson"},
            {"Edit16", "ContactAddress"},
            {"Edit17", "ContactPostcode"},
            {"Edit18", "ContactPhone"},
            {"Edit19", "Fax"},
            {"Edit20", "Email"},
        };
        // Each edit's typed text wraps its own control name, for example Edit3 gives
        // 第三方·Edit3（检测豁免）, so every saved field can be traced to its control.
        for (const auto &[edit, field] : edits)
            t.edits.append({QString::fromLatin1(edit), QString::fromLatin1(field),
                            QStringLiteral("第三方·") + QString::fromLatin1(edit) + QStringLiteral("（检测豁免）")});
        // No comboItems are set, so the combos' lists come only from the definition file.
        t.combos = {{QStringLiteral("edit6"), QStringLiteral("ProductClass"), {}},
                    {QStringLiteral("Edit8"), QStringLiteral("RegistrationKind"), {}},
                    {QStringLiteral("Edit9"), QStringLiteral("ExemptionRequested"), {}}};
        t.memos = {{QStringLiteral("Edit21"), QStringLiteral("ApplicationReport"), {}},
                   {QStringLiteral("edit22"), QStringLiteral("ApplicationReportContinued"), {}}};
        // The submitted materials 1 to 7 (SubmittedMaterials); edit29 is "其他", named in edit30.
        t.boxes = QStringList{"edit23", "edit24", "edit25", "edit26", "edit27", "edit28", "edit29"};
        // edit30 is tied to box edit29 and saved in OtherMaterials. The group field joins the
        // 1-based positions of ticked boxes with "|$$|", so ticking the other six gives 1 through
        // 6.
        t.dependent = {QStringLiteral("edit29"),
                       QStringLiteral("edit30"),
                       QStringLiteral("OtherMaterials"),
                       QStringLiteral("SubmittedMaterials"),
                       QStringList{"edit23", "edit24", "edit25", "edit26", "edit27", "edit28"},
                       QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6")};
        // This must agree with the two entries of printout.pageNames.
        t.printedPages = 2;
        t.screen = KindScreenYPZZCSQ();

        // The printout: the materials' marks each after its sign on page 2, the two-line labels,
        // the combo boxes' texts, the report and its continuation, a whole form that fits.
        TKindPrintout &p = t.printout;
        p.pageNames = QStringList{QString(), QStringLiteral("Page4")};
        // Every box prints its mark on page 1 (the second page). edit29 carries the "±" sign and
        // the rest carry "+".
        for (const QString &box : t.boxes)
            p.marks.append({box, 1, {}, box == QLatin1String("edit29") ? QStringLiteral("±") : QStringLiteral("+")});
        // The heading row's "+" and one before each record but the last.
        p.signs = {{1, QStringLiteral("+"), 7, 0}, {1, QStringLiteral("±"), 1, 0}};
        // edit30's text is only typed in cases that tick edit29, the box it depends on.
        p.markCases = {{"none", {}, {{"edit30", QString()}}},
                       {"all", t.boxes, {{"edit30", QStringLiteral("产品风险分析报告")}}},
                       {"1, 4 and 7", {"edit23", "edit26", "edit29"}, {{"edit30", QStringLiteral("产品风险分析报告")}}},
                       {"only 6", {"edit28"}, {{"edit30", QString()}}}};
        // These two-line and three-line labels split at "\r\n" exactly as listed. The first two
        // must share a line with the data objects they label.
        p.texts = {{0, QStringLiteral("本次申请\r\n注册种类"), {}, 0, false, {"本次申请", "注册种类"}, "edit8"},
                   {0, QStringLiteral("本次申请\r\n豁免情况"), {}, 0, false, {"本次申请", "豁免情况"}, "edit9"},
                   {0, QStringLiteral("企业质量保证\r\n体系认证"), {}, 0, false, {"企业质量保证", "体系认证"}},
                   {0,
                    QStringLiteral("本企业同类\r\n已注册产品\r\n基本情况"),
                    {},
                    0,
                    false,
                    {"本企业同类", "已注册产品", "基本情况"}}};
        p.blankOnNew = {{0, "edit1"},  {0, "edit4"},  {0, "edit6"},  {0, "Edit8"}, {0, "edit9"},
                        {0, "edit17"}, {0, "edit21"}, {1, "edit22"}, {1, "edit30"}};
        p.combos = QStringList{"edit6", "Edit8", "Edit9"};
        // Entries 0 and 1 pick the same list index in every combo. With -1 the prefix is typed and
        // followed by the combo's name; an empty prefix leaves the combo unchosen.
        p.comboCases = {{"first entries chosen", 0, {}},
                        {"second entries chosen", 1, {}},
                        {"texts typed", -1, QStringLiteral("企业自定：")},
                        {"nothing chosen", -1, {}}};
        // This heading text is the printout template's own and is compared separately from the
        // screen's guidance string.
        p.memos = {
            {"Edit21", 0,
             QStringLiteral("申 请 报 "
                            "告：\r\n（报告中应包含以下内容：1、所申请产品的名称、结构组成、器械结构或电气原理图、作用"
                            "机理、预期使用目的和对产品的风险分析；2、所申请产品与已注册产品结构组成和性能的比较）")},
            {"edit22", 1, QStringLiteral("申 请 报 告（续）:")}};
        // The notes beside the memos promise room for 350 and 800 characters.
        const QString sentence = QStringLiteral("本产品由主机、探头和电源适配器组成，预期用于临床体温测量。");
        // Each text is cut by left() to at most the 350 or 800 characters the notes state. The
        // later cases test '\n' breaks, including an empty line, and bracket and Latin characters.
        p.memoCases = {
            {"the lengths the notes allow",
             {{"Edit21", sentence.repeated(12).left(350)}, {"edit22", sentence.repeated(27).left(800)}}},
            {"paragraphs",
             {{"Edit21", QStringLiteral("一、产品概述\n二、结构组成\n\n三、风险分析")},
              {"edit22", QStringLiteral("四、与已注册产品的比较\n五、结论")}}},
            {"brackets and Latin",
             {{"Edit21", QStringLiteral("[型号] DT-100 (A)")}, {"edit22", QStringLiteral("{附件1} <电气原理图>")}}},
        };
        const QList<QPair<const char *, const char *>> full = {{"Edit1", "上海市某某医疗器械股份有限公司"},
                                                               {"Edit2", "上海市浦东新区张江高科技园区某某路1234号"},
                                                               {"Edit3", "201203"},
                                                               {"Edit4", "医用电子体温计"},
                                                               {"Edit5", "MT-101、MT-102、MT-103"},
                                                               {"Edit7", "YZB/沪 1234-2006《医用电子体温计》"},
                                                               {"Edit10", "ISO 13485:2003 质量管理体系认证"},
                                                               {"Edit11", "CE 认证"},
                                                               {"Edit12", "医用红外耳温计"},
                                                               {"Edit13", "YZB/沪 0987-2005"},
                                                               {"Edit14", "沪食药监械（准）字2005第2201234号"},
                                                               {"Edit15", "王小明"},
                                                               {"Edit16", "上海市浦东新区张江路100号"},
                                                               {"Edit17", "201203"},
                                                               {"Edit18", "021-58881234"},
                                                               {"Edit19", "021-58885678"},
                                                               {"Edit20", "wangxm@example.com.cn"},
                                                               {"edit30", "临床评价资料"}};
        // qstrcmp returns 0 only for edit30, so edit30 prints on page 1 and every other value on
        // page 0. The values are converted with fromUtf8 because the literals are UTF-8 char
        // arrays.
        for (const auto &[edit, value] : full)
            p.fullForm.values.append(
                {{}, QString::fromLatin1(edit), QString::fromUtf8(value), qstrcmp(edit, "edit30") ? 0 : 1});
        p.fullForm.comboEntries = {{"edit6", 1}, {"Edit8", 0}, {"Edit9", 1}};
        // Every box is ticked, including edit29, so edit30's value is kept and printed.
        p.fullForm.ticked = t.boxes;
        // These texts are 12 × 20 = 240 and 16 × 30 = 480 characters, which is within the 350 and
        // 800 the notes allow.
        p.fullForm.memos = {{"Edit21", QStringLiteral("本产品由主机和探头组成。").repeated(20)},
                            {"edit22", QStringLiteral("与已注册产品相比，结构组成相同。").repeated(30)}};

        // Every fill case shares these memo texts, including a blank line between paragraphs.
        const QHash<QString, QString> memos
            = {{"Edit21",
                QStringLiteral(
                    "一、产品名称：一次性使用无菌注射器。\n二、结构组成：外套、芯杆、活塞。\n\n三、风险分析见附件。")},
               {"edit22", QStringLiteral("续：与已注册产品相比，结构组成相同，\n性能指标一致。")}};
        // Builds the combo fill for the three combo boxes, taking the product class, registration
        // kind and exemption in that order.
        const auto combos = [](const TComboFill &productClass, const TComboFill &kind, const TComboFill &exemption) {
            return QHash<QString, TComboFill>{{"edit6", productClass}, {"Edit8", kind}, {"Edit9", exemption}};
        };
        const auto materials = [](const QString &value) {
            return QHash<QString, QString>{{"SubmittedMaterials", value}};
        };
        // Each case gives the ticked boxes, memos, combo choices, no dates, the dependent text and
        // the expected group field. For example, ticking edit23, edit25 and edit29 yields
        // 1|$$|3|$$|7, and the dependent text is only given where edit29 is ticked.
        t.fills = {
            {"entries chosen, every material",
             t.boxes,
             memos,
             combos({1, {}}, {0, {}}, {1, {}}),
             {},
             QStringLiteral("企业自检报告（含检验仪器清单）"),
             materials(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7"))},
            {"texts typed, no material",
             {},
             memos,
             combos({-1, QStringLiteral("第二类（有源器械）")}, {-1, QStringLiteral("延续注册")},
                    {-1, QStringLiteral("豁免电磁兼容项目")}),
             {},
             {},
             materials(QString())},
            {"last entries, materials 1, 3 and 7",
             {"edit23", "edit25", "edit29"},
             memos,
             combos({2, {}}, {1, {}}, {0, {}}),
             {},
             QStringLiteral("其他：生产场地证明"),
             materials(QStringLiteral("1|$$|3|$$|7"))},
            {"a typed text equal to an entry, material 6",
             {"edit28"},
             memos,
             combos({-1, QStringLiteral("第三类")}, {0, {}}, {-1, QStringLiteral("全部项目豁免")}),
             {},
             {},
             materials(QStringLiteral("6"))},
        };
        // Another field typed as well does not count.
        const QPair<QString, QString> enterprise{QStringLiteral("Edit1"), QStringLiteral("上海某医疗器械有限公司")};
        // The name part is Edit4's text unchanged, spaces and Latin letters included, because
        // productEdit is Edit4. Edit1 is typed in every case to show that it never enters the
        // name.
        t.names = {
            {"no product name", {enterprise}, {}},
            {"product name",
             {{"Edit4", QStringLiteral("医用电子体温计")}, enterprise},
             QStringLiteral("医用电子体温计")},
            {"product name with spaces and Latin",
             {{"Edit4", QStringLiteral("B型 超声诊断仪 DC-3")}, enterprise},
             QStringLiteral("B型 超声诊断仪 DC-3")},
        };
        return t;
    }();
    return table;
}
