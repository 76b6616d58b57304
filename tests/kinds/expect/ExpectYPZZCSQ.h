#pragma once
// The testing exemption form (第三方豁免).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPZZCSQ = {"TFrmYPZZCSQ", "FrmYPZZCSQ", "第三方检测豁免申请",
                                           "医疗器械产品第三方检测豁免申请", ".\\sys\\APPF3SQ.xml", "医疗器械3申请",
                                           "第三方豁免", 1, "Edit4"};

inline const TKindTable &KindTableYPZZCSQ()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        const QList<QPair<const char *, const char *>> edits = {
            {"Edit1", "EnterpriseName"},           {"Edit2", "EnterpriseAddress"},
            {"Edit3", "EnterprisePostcode"},       {"Edit4", "ProductName"},
            {"Edit5", "ModelSpecification"},       {"Edit7", "ProductStandard"},
            {"Edit10", "QualitySystemCertification"}, {"Edit11", "ProductCertification"},
            {"Edit12", "RegisteredProductName"},   {"Edit13", "RegisteredProductStandard"},
            {"Edit14", "RegisteredCertificateNo"}, {"Edit15", "ContactPerson"},
            {"Edit16", "ContactAddress"},          {"Edit17", "ContactPostcode"},
            {"Edit18", "ContactPhone"},            {"Edit19", "Fax"},
            {"Edit20", "Email"},
        };
        for (const auto &[edit, field] : edits)
            t.edits.append({QString::fromLatin1(edit), QString::fromLatin1(field),
                            QStringLiteral("第三方·") + QString::fromLatin1(edit) + QStringLiteral("（检测豁免）")});
        t.combos = {{QStringLiteral("edit6"), QStringLiteral("ProductClass"), {}},
                    {QStringLiteral("Edit8"), QStringLiteral("RegistrationKind"), {}},
                    {QStringLiteral("Edit9"), QStringLiteral("ExemptionRequested"), {}}};
        t.memos = {{QStringLiteral("Edit21"), QStringLiteral("ApplicationReport"), {}},
                   {QStringLiteral("edit22"), QStringLiteral("ApplicationReportContinued"), {}}};
        // The submitted materials 1 to 7 (SubmittedMaterials); edit29 is "其他", named in edit30.
        t.boxes = QStringList{"edit23", "edit24", "edit25", "edit26", "edit27", "edit28", "edit29"};
        t.dependent = {QStringLiteral("edit29"), QStringLiteral("edit30"), QStringLiteral("OtherMaterials"),
                       QStringLiteral("SubmittedMaterials"),
                       QStringList{"edit23", "edit24", "edit25", "edit26", "edit27", "edit28"},
                       QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6")};
        t.printedPages = 2;

        const QHash<QString, QString> memos = {
            {"Edit21", QStringLiteral("一、产品名称：一次性使用无菌注射器。\n二、结构组成：外套、芯杆、活塞。\n\n三、风险分析见附件。")},
            {"edit22", QStringLiteral("续：与已注册产品相比，结构组成相同，\n性能指标一致。")}};
        const auto combos = [](const TComboFill &productClass, const TComboFill &kind, const TComboFill &exemption) {
            return QHash<QString, TComboFill>{{"edit6", productClass}, {"Edit8", kind}, {"Edit9", exemption}};
        };
        const auto materials = [](const QString &value) {
            return QHash<QString, QString>{{"SubmittedMaterials", value}};
        };
        t.fills = {
            {"entries chosen, every material", t.boxes, memos, combos({1, {}}, {0, {}}, {1, {}}), {},
             QStringLiteral("企业自检报告（含检验仪器清单）"), materials(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7"))},
            {"texts typed, no material", {}, memos,
             combos({-1, QStringLiteral("第二类（有源器械）")}, {-1, QStringLiteral("延续注册")},
                    {-1, QStringLiteral("豁免电磁兼容项目")}),
             {}, {}, materials(QString())},
            {"last entries, materials 1, 3 and 7", {"edit23", "edit25", "edit29"}, memos,
             combos({2, {}}, {1, {}}, {0, {}}), {}, QStringLiteral("其他：生产场地证明"),
             materials(QStringLiteral("1|$$|3|$$|7"))},
            {"a typed text equal to an entry, material 6", {"edit28"}, memos,
             combos({-1, QStringLiteral("第三类")}, {0, {}}, {-1, QStringLiteral("全部项目豁免")}), {}, {},
             materials(QStringLiteral("6"))},
        };
        // Another field typed as well does not count.
        const QPair<QString, QString> enterprise{QStringLiteral("Edit1"), QStringLiteral("上海某医疗器械有限公司")};
        t.names = {
            {"no product name", {enterprise}, {}},
            {"product name", {{"Edit4", QStringLiteral("医用电子体温计")}, enterprise}, QStringLiteral("医用电子体温计")},
            {"product name with spaces and Latin", {{"Edit4", QStringLiteral("B型 超声诊断仪 DC-3")}, enterprise},
             QStringLiteral("B型 超声诊断仪 DC-3")},
        };
        return t;
    }();
    return table;
}
