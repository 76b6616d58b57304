#pragma once
// The change and re-issue form (变更).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ = {"TFrmYPBCSQ", "FrmYPBCSQ", "变更/补办申请", "医疗器械变更补办申请表",
                                          ".\\sys\\APPFBCSQ.xml", "医疗器械变更申请", "变更", 2, "Edit1"};

inline const TKindTable &KindTableYPBCSQ()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        const QList<QPair<const char *, const char *>> edits = {
            {"Edit1", "ProductName"},           {"Edit2", "CertificateNo"},
            {"Edit7", "OtherChangeItem"},       {"Edit8", "EnterpriseName"},
            {"Edit9", "RegisteredAddress"},     {"Edit10", "RegisteredPostcode"},
            {"Edit11", "ProductionSiteAddress"}, {"Edit12", "ProductionSitePostcode"},
            {"Edit13", "ContactPerson"},        {"Edit14", "ContactAddress"},
            {"Edit15", "ContactPostcode"},      {"Edit16", "ContactPhone"},
            {"Edit17", "ContactFax"},           {"Edit18", "ContactEmail"},
            {"Edit26", "OtherMaterial"},
        };
        for (const auto &[edit, field] : edits) {
            const QString name = QString::fromLatin1(edit);
            QString text = QStringLiteral("变更内容·") + name + QStringLiteral("（上海）");
            if (name == QLatin1String("Edit1"))  // the product name becomes part of the file name
                text = QStringLiteral("一次性使用无菌注射器（带针）");
            else if (name == QLatin1String("Edit10") || name == QLatin1String("Edit12") || name == QLatin1String("Edit15"))
                text = QStringLiteral("2000") + name.mid(4);
            t.edits.append({name, QString::fromLatin1(field), text});
        }
        t.memos = {{QStringLiteral("Edit19"), QStringLiteral("ChangeDescription"), {}},
                   {QStringLiteral("edit20"), QStringLiteral("ChangeDescriptionContinued"), {}}};
        // The change items 1 to 4 (ChangeItems), the submitted materials 1 to 6 (SubmittedMaterials).
        t.boxes = QStringList{"edit3", "edit4", "edit5", "edit6", "edit21", "edit22", "edit23", "edit24", "edit30", "edit25"};
        t.printedPages = 2;

        const auto memos = [](const QString &description, const QString &continued) {
            return QHash<QString, QString>{{"Edit19", description}, {"edit20", continued}};
        };
        const auto fields = [](const QString &items, const QString &materials) {
            return QHash<QString, QString>{{"ChangeItems", items}, {"SubmittedMaterials", materials}};
        };
        t.fills = {
            {"every box, memos with line breaks", t.boxes,
             memos(QStringLiteral("生产企业名称由“甲公司”变更为“乙公司”。\n注册产品规格型号增加 5ml、10ml。"),
                   QStringLiteral("续：\n\n变更原因：企业改制[2024]第3号文。\n")),
             {}, {}, {}, fields(QStringLiteral("1|$$|2|$$|3|$$|4"), QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6"))},
            {"no box, empty memos", {}, memos(QString(), QString()), {}, {}, {}, fields(QString(), QString())},
            {"items 2 and 4, materials 1, 5 and other", {"edit4", "edit6", "edit21", "edit30", "edit25"},
             memos(QStringLiteral("一行说明"), QStringLiteral("第一行\n第二行\n第三行")), {}, {}, {},
             fields(QStringLiteral("2|$$|4"), QStringLiteral("1|$$|5|$$|6"))},
            {"only the last of each list", {"edit6", "edit25"},
             memos(QStringLiteral("\n前有空行"), QStringLiteral("后有空行\n\n")), {}, {}, {},
             fields(QStringLiteral("4"), QStringLiteral("6"))},
        };
        t.names = {
            {"no product name", {}, {}},
            {"Chinese product name", {{"Edit1", QStringLiteral("医用电子体温计")}}, QStringLiteral("医用电子体温计")},
            {"spaces, brackets and a dot", {{"Edit1", QStringLiteral("X 射线机 (移动式) v2.1")}},
             QStringLiteral("X 射线机 (移动式) v2.1")},
            {"full-width slash and colon", {{"Edit1", QStringLiteral("注射器／针：一次性")}},
             QStringLiteral("注射器／针：一次性")},
        };
        const auto refused = [](const char *tag, const QString &product, const char *command) {
            return TRefusedName{QString::fromUtf8(tag), QStringLiteral("Edit1"), product, QString::fromLatin1(command),
                                QStringLiteral("产品名称“") + product + QStringLiteral("”中含有文件名不能使用的字符")};
        };
        t.refused = {refused("slash, backup", QStringLiteral("注射器/针"), "mnuSaveNoExit"),
                     refused("colon, save and print", QStringLiteral("型号:A"), "mnuReport"),
                     refused("question mark, save and print", QStringLiteral("哪种?"), "mnuReport")};
        return t;
    }();
    return table;
}
