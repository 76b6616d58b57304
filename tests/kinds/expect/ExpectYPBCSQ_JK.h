/*
 * Holds the expected facts for the clinical trial exemption form: an identity record, a two-page
 * screen layout, and a table of edits, memos, material boxes, a dependent pair, printout checks
 * and fill and file-name cases. The screen places rows by fractions of the 749-pixel group rather
 * than by one edit; the comparable-product rows are tied to their heading block and the material
 * boxes to the record heading. KindTableYPBCSQ_JK builds its table once and embeds that screen.
 * Control names recur in the boxes, the dependent entry, the printout marks and the fills, so all
 * of them move together.
 */
#pragma once
// The clinical trial exemption form (临床豁免).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ_JK = {"TFrmYPBCSQ_JK",
                                                 "FrmYPBCSQ_JK",
                                                 "临床试验豁免",
                                                 "临床试验豁免申请",
                                                 ".\\sys\\APPFLCHM.xml",
                                                 "临床试验豁免申请",
                                                 "临床豁免",
                                                 1,
                                                 "Edit4"};

// The screen: the comparable-product block indented under its heading, the memos, the materials
// list with its record column.
inline TKindScreen KindScreenYPBCSQ_JK()
{
    using namespace kx;
    TKindScreen s;
    s.pages = {{"TabSheet1",
                "第一页",
                "ScrollBox1",
                1300,
                {{"GroupBox3", "数据校验", {749, 41}}, {"GroupBox1", "第一页", {749, 806}}},
                "GroupBox1"},
               {"TabSheet2", "第二页", "ScrollBox3", 1300, {{"GroupBox2", "第二页", {749, 749}}}, "GroupBox2"}};
    // Matches the change form's check group except for the trailing true.
    s.check = {"GroupBox3", {749, 41}, "GroupBox3", 109, true};

    // Places in the 749-pixel group.
    const TRel toRight = InGroup(Right, Greater, 1, -30);
    // As fractions of 749: full starts left of about 150 and right reaches past the group's right
    // with the -30 given; left starts before about 250 and ends before about 449; right starts
    // past about 374; quarter starts past about 562.
    const QList<TRel> full = {InGroup(Left, Less, 1 / 5.), toRight};
    const QList<TRel> left = {InGroup(Left, Less, 1 / 3.), InGroup(Right, Less, 3 / 5.)};
    const QList<TRel> right = {InGroup(Left, Greater, 1 / 2.), toRight};
    const QList<TRel> quarter = {InGroup(Left, Greater, 3 / 4.), toRight};
    // Indented under the heading of the comparable product, the block's rows below it.
    const QString block = QStringLiteral("同 类 产 品基 本 情 况");
    // Block rows need their label further right than the block heading's left, with 10 as the
    // extra value, and their box below the heading; a row's place is under joined with + to left
    // or right.
    const QList<TRel> under = {{"@label", Left, Greater, block, Left, 0, 10}, {"@", Top, Greater, block, Bottom}};
    // Under the record column's heading, to the right of the whole item text.
    const QString record = QStringLiteral("企 业 提 交 材 料纪录");
    // A box's centre must fall within the record heading's left and right, while its label's text
    // must end before that heading starts, so a long item text cannot reach into the column.
    const QList<TRel> inRecord = {{"@", Top, Greater, record, Bottom},
                                  {"@", CentreX, AtLeast, record, Left},
                                  {"@", CentreX, AtMost, record, Right},
                                  {"@label", TextEnd, Less, record, Left}};
    // edit27 must be between a quarter and half of the group wide, about 187 to 375 of 749, and
    // end before the record heading.
    const QList<TRel> other
        = {InGroup(Width, Greater, 1 / 4.), InGroup(Width, Less, 1 / 2.), {"@", Right, Less, record, Left}};

    const auto edit = [](const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Edit, label, TLabelAt::Left, false, place};
    };
    const auto material = [&](const char *label, const char *control) {
        return TScreenRow{1, control, TCls::Check, label, TLabelAt::Left, true, inRecord};
    };
    // The block rows alternate left and right columns, so Edit9 comes before Edit8 and Edit11
    // before Edit10.
    s.rows = {
        edit("企 业 名 称", "Edit1", full),
        edit("企业注册地址", "Edit2", left),
        edit("邮政编码", "Edit3", quarter),
        edit("产 品 名 称", "Edit4", full),
        edit("执 行 标 准", "Edit5", full),
        edit("试 产 检 测报 告 编 号", "Edit6", full),
        edit("产品名称", "Edit7", under + left),
        edit("生产单位", "Edit9", under + right),
        edit("规格型号", "Edit8", under + left),
        edit("注册证号", "Edit11", under + right),
        edit("注册标准", "Edit10", under + left),
        edit("联 系 人", "Edit12", left),
        edit("联 系 地 址", "Edit13", left),
        edit("邮政编码", "Edit14", right),
        edit("联 系 电 话", "Edit15", left),
        edit("传     真", "Edit16", right),
        edit("电 子 信 箱", "Edit17", left),
        {0, "Edit18", TCls::Memo, {}, TLabelAt::None, false, full},
        {1, "edit19", TCls::Memo, {}, TLabelAt::None, false, full},
        material("1.\t医疗器械产品临床试验豁免申请表", "edit20"),
        material("2.\t产品注册标准", "edit21"),
        material("3.\t注册标准技术复核报告", "edit22"),
        material("4.\t产品使用说明书（含产品实物照片）", "edit23"),
        material("5.\t已上市同类产品的综述", "edit24"),
        material("6.\t要求豁免临床试验的医疗器械与上市的器械进行实质性等同对比", "edit25"),
        {1, "edit27", TCls::Edit, "7.\t其他：", TLabelAt::Left, false, other},
        material("7.\t其他：", "edit26"),
    };

    const QString report = QStringLiteral("申 请 报 告：（按照医疗器械产品豁免临床试验要求编写申请报告）");
    const QString reportNote
        = QStringLiteral("(注意：由于打印原因，此处填写字数不要超过700，超过部分请在第二页中填写。)");
    const QString continued = QStringLiteral("申 请 报 告（续）：");
    const QString continuedNote = QStringLiteral("(注意：由于打印原因，此处填写字数不要超过700。)");
    // The notes set 700 characters for each memo, the limit that the first memo case fills
    // exactly.
    s.memos = {{"Edit18", 181, {report, reportNote}, {}, "Edit17"}, {"edit19", 181, {continued}, continuedNote}};

    // Headings stand between the controls they come after and before.
    const QString materials = QStringLiteral("企 业 提 交 材 料");
    // Page 0 headings: the block heading lies between Edit6 and Edit7, the report heading between
    // Edit17 and Edit18, and its note between that heading and Edit18 and below Edit17.
    for (const TRel &rel : Between(block, "Edit6", "Edit7") + Between(report, "Edit17", "Edit18")
                               + Between(reportNote, report, "Edit18") + Between(reportNote, "Edit17", {}))
        s.relations.append({0, rel});
    // The continuation's heading and its note share one line above the memo; one heading line
    // over the materials: the items' heading over the item texts, the record's over the boxes.
    const QString first = QStringLiteral("1.\t医疗器械产品临床试验豁免申请表");
    // Page 1: both material headings lie between edit19 and edit20 on one line; the continued
    // heading and its note share a line above edit19, and the materials heading starts near the
    // first item's left, within 9.
    for (const TRel &rel : Between(materials, "edit19", "edit20") + Between(record, "edit19", "edit20")
                               + OnLineOf(continuedNote, continued) + OnLineOf(record, materials)
                               + QList<TRel>{{continued, Right, Less, continuedNote, Left},
                                             {continuedNote, Bottom, Less, "edit19", Top},
                                             {materials, Left, Near, first, Left, 0, 0, 9},
                                             {materials, Right, Less, record, Left}})
        s.relations.append({1, rel});
    s.looks = {{materials, "仿宋_GB2312", 12}, {record, "仿宋_GB2312", 10.5}};
    return s;
}

inline const TKindTable &KindTableYPBCSQ_JK()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        // Each edit's value names its control, so Edit5 gets 内容·Edit5（临床豁免）, and every value is
        // distinct.
        const auto text
            = [](const QString &control) { return QStringLiteral("内容·") + control + QStringLiteral("（临床豁免）"); };
        const QList<QPair<const char *, const char *>> edits = {
            {"Edit1", "EnterpriseName"},
            {"Edit2", "EnterpriseAddress"},
            {"Edit3", "EnterprisePostcode"},
            {"Edit4", "ProductName"},
            {"Edit5", "ExecutiveStandard"},
            {"Edit6", "TrialTestReportNo"},
            {"Edit7", "SimilarProductName"},
            {"Edit8", "SimilarProductModel"},
            {"Edit9", "SimilarProductManufacturer"},
            {"Edit10", "SimilarProductStandard"},
            {"Edit11", "SimilarProductRegNo"},
            {"Edit12", "ContactPerson"},
            {"Edit13", "ContactAddress"},
            {"Edit14", "ContactPostcode"},
            {"Edit15", "ContactPhone"},
            {"Edit16", "ContactFax"},
            {"Edit17", "ContactEmail"},
        };
        for (const auto &[edit, field] : edits)
            t.edits.append({QString::fromLatin1(edit), QString::fromLatin1(field), text(QString::fromLatin1(edit))});
        t.memos = {{QStringLiteral("Edit18"), QStringLiteral("ApplicationReport"), {}},
                   {QStringLiteral("edit19"), QStringLiteral("ApplicationReportContinued"), {}}};
        // The submitted materials 1 to 7 (SubmittedMaterials); edit26 is "其他", named in edit27.
        t.boxes = QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25", "edit26"};
        // Ties the other-material box edit26 to edit27 and its field OtherMaterial, together with
        // SubmittedMaterials and the six other boxes; the last value is those six joined as
        // 1|$$|2|$$|3|$$|4|$$|5|$$|6, without 7 for edit26.
        t.dependent = {QStringLiteral("edit26"),
                       QStringLiteral("edit27"),
                       QStringLiteral("OtherMaterial"),
                       QStringLiteral("SubmittedMaterials"),
                       QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25"},
                       QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6")};
        t.printedPages = 2;
        t.screen = KindScreenYPBCSQ_JK();

        // The printout: the materials' record marks on page 2, each after its item and its sign, the
        // values in the rows of their labels, the report and its continuation.
        TKindPrintout &p = t.printout;
        p.pageNames = QStringList{QString(), QStringLiteral("Page4")};
        p.staticTexts[0] = 24;
        p.staticTexts[1] = 26;
        // These printed captions are separate strings from the screen's item texts and are not
        // copied from them.
        const QList<QPair<const char *, const char *>> printedMaterials
            = {{"edit20", "1、医疗器械产品临床试验豁免申请表"},
               {"edit21", "2、产品注册标准"},
               {"edit22", "3、注册标准技术复核报告"},
               {"edit23", "4、产品使用说明书（含产品实物照片）"},
               {"edit24", "5、已上市同类产品的概述"},
               {"edit25", "6、要求豁免临床试验的医疗器械与上市的器械进行实质性等同对比"},
               {"edit26", "7、其他："}};
        // Every material mark is on page 1 with the sign "+", except edit26, which has "±" and
        // also names edit27.
        for (const auto &[box, caption] : printedMaterials) {
            const QString name = QString::fromLatin1(box);
            p.marks.append({name,
                            1,
                            QString::fromUtf8(caption),
                            name == QLatin1String("edit26") ? QStringLiteral("±") : QStringLiteral("+"),
                            name == QLatin1String("edit26") ? QStringLiteral("edit27") : QString(),
                            {},
                            true});
        }
        // The heading row has its "+" too.
        p.signs = {{1, QStringLiteral("+"), 7, 14}, {1, QStringLiteral("±"), 1, 0}};
        p.markCases = {{"none", {}, {}},
                       {"all", t.boxes, {}},
                       {"first and other", {"edit20", "edit26"}, {}},
                       {"third and sixth", {"edit22", "edit25"}, {}}};
        const QString reportHeading = QStringLiteral("申 请 报 告：（按照医疗器械产品豁免临床试验要求编写申请报告）");
        const QString continuedHeading = QStringLiteral("申 请 报 告（续）:");
        p.texts = {{0, QStringLiteral("医疗器械产品临床试验豁免申请表"), {}, -11},
                   {0, reportHeading},
                   {1, continuedHeading, {}, 0, true}};
        // Typical values, each in the row of its label; the other material with its box ticked.
        const struct {
            // Each case gives a typical value and the printed label it belongs in; Edit6's printed
            // label contains a CR LF line break, which its screen label lacks.
            const char *tag, *edit, *value, *label;
        } values[] = {
            {"enterprise", "Edit1", "上海某某医疗器械科技股份有限公司第一分公司", "企 业 名 称"},
            {"enterprise address", "Edit2", "上海市浦东新区张江高科技园区科苑路 88 号 5 幢", "企 业 地 址"},
            {"postcode", "Edit3", "201203", "邮政编码"},
            {"product", "Edit4", "一次性使用无菌注射器（带针）", "产 品 名 称"},
            {"standard", "Edit5", "YZB/沪 0123-2005《一次性使用无菌注射器》", "执 行 标 准"},
            {"test report", "Edit6", "（2005）沪械检字第 SH-2005-01234 号", "试 产 检 测\r\n报 告 编 号"},
            {"comparable product", "Edit7", "一次性使用无菌注射器", "产品名称"},
            {"model, one line", "Edit8", "1ml、2ml、5ml、10ml、20ml、50ml", "规格型号"},
            {"manufacturer", "Edit9", "江苏某某医疗用品有限公司", "生产单位"},
            {"registered standard", "Edit10", "GB 15810-2001", "注册标准"},
            {"registration number", "Edit11", "苏食药监械（准）字2004第2660123号", "注册证号"},
            {"contact", "Edit12", "张三", "联 系 人"},
            {"contact address", "Edit13", "上海市浦东新区科苑路 88 号", "联 系 地 址"},
            {"contact postcode", "Edit14", "201203", "邮政编码"},
            {"phone", "Edit15", "021-58881234 转 8001", "联 系 电 话"},
            {"fax", "Edit16", "021-58881235", "传   真"},
            {"e-mail", "Edit17", "regulatory@example-medical.com.cn", "电 子 信 箱"},
        };
        for (const auto &v : values)
            p.values.append({QString::fromUtf8(v.tag), QString::fromLatin1(v.edit), QString::fromUtf8(v.value), 0,
                             QString::fromUtf8(v.label)});
        // The other material is checked on page 1 after 7、其他：, with edit26 given as its box.
        p.values.append({"other material", "edit27", QStringLiteral("产品型式检验报告及临床文献资料"), 1,
                         QStringLiteral("7、其他："), false, "edit26"});
        p.memos = {{"Edit18", 0, reportHeading}, {"edit19", 1, continuedHeading, true}};
        const QString reportSentence
            = QStringLiteral("本产品与已上市同类产品在结构组成、主要材料、性能指标和预期用途上实质性等同。");
        // reportSentence has 38 characters, so repeated(20) yields 760: left(700) takes exactly
        // 700 for page 1, and mid(3, 700) takes another 700, starting three characters in, for
        // page 2.
        p.memoCases = {
            {"700 characters on each page, the limit the notes give",
             {{"Edit18", reportSentence.repeated(20).left(700)}, {"edit19", reportSentence.repeated(20).mid(3, 700)}}},
            {"paragraphs with empty lines",
             {{"Edit18", QStringLiteral("一、申请理由\n\n") + reportSentence + QStringLiteral("\n二、等同性对比\n")
                             + reportSentence},
              {"edit19", QStringLiteral("三、结论 [附表1]\n") + reportSentence}}},
            {"first page only", {{"Edit18", reportSentence}, {"edit19", QString()}}},
        };
        t.firstPagePrints = QStringLiteral("医疗器械产品临床试验豁免申请表");
        t.printedPageNames = QStringList{QString(), QStringLiteral("Page4")};

        // Lines with an empty one between, brackets, a slash and a percent sign.
        const auto lines = [](const char *memo) {
            return QStringLiteral("一、产品概述：") + QString::fromLatin1(memo)
                   + QStringLiteral("\n本产品与已上市同类产品在结构、材料、性能和预期用途上实质性等同；\n\n"
                                    "二、对比结论 (A/B) [见附件] 100% 一致。");
        };
        const QHash<QString, QString> memos = {{"Edit18", lines("Edit18")}, {"edit19", lines("edit19")}};
        const auto materials = [](const QString &value) {
            return QHash<QString, QString>{{"SubmittedMaterials", value}};
        };
        // The other material's fill value comes from the same text lambda, giving 内容·edit27（临床豁免）.
        const QString other = text(QStringLiteral("edit27"));
        // Only SubmittedMaterials is joined here, numbered by position in t.boxes: every box gives
        // 1 to 7, and edit20, edit22 and edit26 give 1|$$|3|$$|7.
        t.fills = {
            {"every material",
             t.boxes,
             memos,
             {},
             {},
             other,
             materials(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7"))},
            {"no material", {}, memos, {}, {}, other, materials(QString())},
            {"first, third and other",
             {"edit20", "edit22", "edit26"},
             memos,
             {},
             {},
             other,
             materials(QStringLiteral("1|$$|3|$$|7"))},
            {"sixth only", {"edit25"}, memos, {}, {}, other, materials(QStringLiteral("6"))},
        };
        // Edit4, the product, names the file: with only Edit1 set the name is empty, and with both
        // set the product wins.
        t.names = {
            {"no product name", {{"Edit1", QStringLiteral("上海某医疗器械有限公司")}}, {}},
            {"Chinese product name",
             {{"Edit4", QStringLiteral("一次性使用无菌注射器")}},
             QStringLiteral("一次性使用无菌注射器")},
            {"product with model and spaces",
             {{"Edit4", QStringLiteral("电子血压计 BP-100")}, {"Edit1", QStringLiteral("某公司")}},
             QStringLiteral("电子血压计 BP-100")},
        };
        return t;
    }();
    return table;
}
