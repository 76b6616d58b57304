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
