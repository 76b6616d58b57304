#pragma once
// The clinical trial exemption form (临床豁免).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ_JK = {"TFrmYPBCSQ_JK", "FrmYPBCSQ_JK", "临床试验豁免", "临床试验豁免申请",
                                             ".\\sys\\APPFLCHM.xml", "临床试验豁免申请", "临床豁免", 1, "Edit4"};

inline const TKindTable &KindTableYPBCSQ_JK()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        const auto text = [](const QString &control) {
            return QStringLiteral("内容·") + control + QStringLiteral("（临床豁免）");
        };
        const QList<QPair<const char *, const char *>> edits = {
            {"Edit1", "EnterpriseName"},          {"Edit2", "EnterpriseAddress"},
            {"Edit3", "EnterprisePostcode"},      {"Edit4", "ProductName"},
            {"Edit5", "ExecutiveStandard"},       {"Edit6", "TrialTestReportNo"},
            {"Edit7", "SimilarProductName"},      {"Edit8", "SimilarProductModel"},
            {"Edit9", "SimilarProductManufacturer"}, {"Edit10", "SimilarProductStandard"},
            {"Edit11", "SimilarProductRegNo"},    {"Edit12", "ContactPerson"},
            {"Edit13", "ContactAddress"},         {"Edit14", "ContactPostcode"},
            {"Edit15", "ContactPhone"},           {"Edit16", "ContactFax"},
            {"Edit17", "ContactEmail"},
        };
        for (const auto &[edit, field] : edits)
            t.edits.append({QString::fromLatin1(edit), QString::fromLatin1(field), text(QString::fromLatin1(edit))});
        t.memos = {{QStringLiteral("Edit18"), QStringLiteral("ApplicationReport"), {}},
                   {QStringLiteral("edit19"), QStringLiteral("ApplicationReportContinued"), {}}};
        // The submitted materials 1 to 7 (SubmittedMaterials); edit26 is "其他", named in edit27.
        t.boxes = QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25", "edit26"};
        t.dependent = {QStringLiteral("edit26"), QStringLiteral("edit27"), QStringLiteral("OtherMaterial"),
                       QStringLiteral("SubmittedMaterials"),
                       QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25"},
                       QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6")};
        t.printedPages = 2;

        // The printout: the materials' record marks on page 2, each after its item and its sign, the
        // values in the rows of their labels, the report and its continuation.
        TKindPrintout &p = t.printout;
        p.pageNames = QStringList{QString(), QStringLiteral("Page4")};
        p.staticTexts[0] = 24;
        p.staticTexts[1] = 26;
        const QList<QPair<const char *, const char *>> printedMaterials = {
            {"edit20", "1、医疗器械产品临床试验豁免申请表"}, {"edit21", "2、产品注册标准"},
            {"edit22", "3、注册标准技术复核报告"},           {"edit23", "4、产品使用说明书（含产品实物照片）"},
            {"edit24", "5、已上市同类产品的概述"},
            {"edit25", "6、要求豁免临床试验的医疗器械与上市的器械进行实质性等同对比"},
            {"edit26", "7、其他："}};
        for (const auto &[box, text] : printedMaterials) {
            const QString name = QString::fromLatin1(box);
            p.marks.append({name, 1, QString::fromUtf8(text),
                            name == QLatin1String("edit26") ? QStringLiteral("±") : QStringLiteral("+"),
                            name == QLatin1String("edit26") ? QStringLiteral("edit27") : QString(), {}, true});
        }
        // The heading row has its "+" too.
        p.signs = {{1, QStringLiteral("+"), 7, 14}, {1, QStringLiteral("±"), 1, 0}};
        p.markCases = {{"none", {}, {}},
                       {"all", t.boxes, {}},
                       {"first and other", {"edit20", "edit26"}, {}},
                       {"third and sixth", {"edit22", "edit25"}, {}}};
        const QString reportHeading = QStringLiteral("申 请 报 告：（按照医疗器械产品豁免临床试验要求编写申请报告）");
        const QString continuedHeading = QStringLiteral("申 请 报 告（续）:");
        p.texts = {{0, QStringLiteral("医疗器械产品临床试验豁免申请表"), {}, -11}, {0, reportHeading},
                   {1, continuedHeading, {}, 0, true}};
        // Typical values, each in the row of its label; the other material with its box ticked.
        const struct { const char *tag, *edit, *value, *label; } values[] = {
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
        p.values.append({"other material", "edit27", QStringLiteral("产品型式检验报告及临床文献资料"), 1,
                         QStringLiteral("7、其他："), false, "edit26"});
        p.memos = {{"Edit18", 0, reportHeading}, {"edit19", 1, continuedHeading, true}};
        const QString reportSentence = QStringLiteral("本产品与已上市同类产品在结构组成、主要材料、性能指标和预期用途上实质性等同。");
        p.memoCases = {
            {"700 characters on each page, the limit the notes give",
             {{"Edit18", reportSentence.repeated(20).left(700)}, {"edit19", reportSentence.repeated(20).mid(3, 700)}}},
            {"paragraphs with empty lines",
             {{"Edit18", QStringLiteral("一、申请理由\n\n") + reportSentence + QStringLiteral("\n二、等同性对比\n") + reportSentence},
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
        const QString other = text(QStringLiteral("edit27"));
        t.fills = {
            {"every material", t.boxes, memos, {}, {}, other, materials(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7"))},
            {"no material", {}, memos, {}, {}, other, materials(QString())},
            {"first, third and other", {"edit20", "edit22", "edit26"}, memos, {}, {}, other,
             materials(QStringLiteral("1|$$|3|$$|7"))},
            {"sixth only", {"edit25"}, memos, {}, {}, other, materials(QStringLiteral("6"))},
        };
        t.names = {
            {"no product name", {{"Edit1", QStringLiteral("上海某医疗器械有限公司")}}, {}},
            {"Chinese product name", {{"Edit4", QStringLiteral("一次性使用无菌注射器")}}, QStringLiteral("一次性使用无菌注射器")},
            {"product with model and spaces", {{"Edit4", QStringLiteral("电子血压计 BP-100")}, {"Edit1", QStringLiteral("某公司")}},
             QStringLiteral("电子血压计 BP-100")},
        };
        return t;
    }();
    return table;
}
