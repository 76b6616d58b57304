#pragma once
// The clinical trial plan form (临床).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPZCSQ_JK = {"TFrmYPZCSQ_JK", "FrmYPZCSQ_JK", "临床试验方案", "临床试验方案申请表",
                                             ".\\sys\\APPFLC.xml", "临床试验方案", "临床", 2, "Edit5"};

inline const TKindTable &KindTableYPZCSQ_JK()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl2");
        QList<QPair<QString, QString>> edits = {
            {"Edit1", "ManufacturerName"},     {"Edit2", "EnterpriseCode"},
            {"Edit3", "RegisteredAddress"},    {"Edit4", "RegisteredPostcode"},
            {"Edit5", "ProductName"},          {"Edit6", "TradeName"},
            {"Edit7", "RegistrationStandard"}, {"Edit9", "ContactPerson"},
            {"Edit10", "ContactAddress"},      {"Edit11", "ContactPostcode"},
            {"Edit12", "ContactPhone"},        {"Edit13", "ContactFax"},
            {"Edit14", "ContactEmail"},        {"Edit15", "ClinicalInstitution"},
            {"Edit16", "InstitutionAddress"},  {"Edit17", "InstitutionPostcode"},
            {"Edit18", "InstitutionPhone"},    {"Edit19", "InstitutionFax"},
            {"Edit20", "TrialLeader"},         {"Edit43", "OutpatientsPerDay"},
            {"Edit44", "InpatientsPerYear"},   {"Edit45", "Beds"},
            {"Edit48", "LeaderName"},          {"Edit49", "LeaderAge"},
            {"Edit50", "LeaderSex"},           {"Edit51", "LeaderDepartment"},
            {"Edit52", "LeaderProfessionalTitle"}, {"Edit53", "LeaderPosition"},
            {"Edit54", "LeaderAddressPostcode"}, {"Edit55", "LeaderPhone"},
            {"Edit56", "LeaderFax"},           {"Edit57", "LeaderEmail"},
            {"Edit75", "ApplicationYear"},     {"Edit76", "ApplicationMonth"},
            {"Edit77", "ApplicationDay"},
        };
        // The equipment table (Edit31 to Edit42) and the staff table (Edit59 to Edit74), row by row.
        int n = 31;
        for (int row = 1; row <= 4; ++row)
            for (const char *part : {"Name", "Model", "Maker"})
                edits.append({QStringLiteral("Edit%1").arg(n++), QStringLiteral("Equipment%1%2").arg(row).arg(QLatin1String(part))});
        n = 59;
        for (int row = 1; row <= 4; ++row)
            for (const char *part : {"Name", "Position", "ProfessionalTitle", "Speciality"})
                edits.append({QStringLiteral("Edit%1").arg(n++), QStringLiteral("Staff%1%2").arg(row).arg(QLatin1String(part))});
        // A distinct text for each edit; the product name stays fit for a file name, the date parts are numbers.
        const QHash<QString, QString> own = {{"Edit5", QStringLiteral("一次性使用无菌注射器")},
                                             {"Edit75", QStringLiteral("2024")},
                                             {"Edit76", QStringLiteral("5")},
                                             {"Edit77", QStringLiteral("18")}};
        for (const auto &[edit, field] : edits)
            t.edits.append({edit, field, own.value(edit, QStringLiteral("内容·") + edit + QStringLiteral("（临床试验）"))});
        t.memos = {{QStringLiteral("Edit46"), QStringLiteral("EmergencyCapability"), {}},
                   {QStringLiteral("Edit47"), QStringLiteral("InstitutionOpinion"), {}},
                   {QStringLiteral("Edit58"), QStringLiteral("LeaderQualifications"), {}}};
        t.combos = {{QStringLiteral("edit8"), QStringLiteral("ProductClass"), {}}};
        t.comboItems = {{"edit8", QStringList{QStringLiteral("第一类"), QStringLiteral("第二类"), QStringLiteral("第三类")}}};
        // The submitted materials 1 to 10 (SubmittedMaterials).
        for (int box = 21; box <= 30; ++box)
            t.boxes << QStringLiteral("edit%1").arg(box);
        t.printedPages = 4;
        // The printout: the cover with the product, applicant and clinical unit on their fill-in
        // rules, a mark for every materials box with its "+" or "±", the date parts before their
        // words, the notes with their quotation marks, the memos' lines.
        {
            TKindPrintout &p = t.printout;
            p.pageNames = QStringList{QString(), QStringLiteral("Page4"), QStringLiteral("Page1"), QStringLiteral("Page2")};
            p.minRules = 5;
            p.rulesAtLeftEdge = {{3, 1}};  // the staff sheet's rule at the paper's edge
            p.underlined = {{0, "scpmc"}, {0, "ssqdw"}, {0, "slcdw"}, {0, "edit75"}};
            p.texts = {{0, QStringLiteral("医疗器械产品临床试验方案")},
                       {1, QStringLiteral("2.表中\"+\"符号表示必须提交的资料，\"±\"符号表示根据实际情况和审查需要而提交的资料。")},
                       {1, QStringLiteral("4.III类产品申请\"可供临床试验用证明\"，需提交第1、2、3、6、7、8、9项资料。")}};
            const struct { const char *box, *item, *sign; } materials[] = {
                {"edit21", "1.产品注册标准", "+"},
                {"edit22", "2.产品试产检测报告", "±"},
                {"edit23", "3.评估本产品安全性、有效性的文献综述（附有关国内外文献资料）", "+"},
                {"edit24", "4.实验室试验报告/动物试验报告", "±"},
                {"edit25", "5.医疗器械产品临床试验方案（一式二份）", "+"},
                {"edit26", "6.产品说明（包括每个重要组份及各自的成分和特性说明；工作原理；在试验", "+"},
                {"edit27", "7.制造信息（包括制造过程；制造工艺；包装；储存；安装）", "+"},
                {"edit28", "8.临床试验机构申请表", "+"},
                {"edit29", "9.临床试验人员信息表", "+"},
                {"edit30", "10.病人知情通知书（与患者直接接触的产品）", "+"},
            };
            for (const auto &m : materials)
                p.marks.append({QString::fromLatin1(m.box), 1, QString::fromUtf8(m.item), QString::fromUtf8(m.sign),
                                {}, {}, false, {}, true});
            const QStringList all{"edit21", "edit22", "edit23", "edit24", "edit25",
                                  "edit26", "edit27", "edit28", "edit29", "edit30"};
            p.markCases = {{"none ticked", {}, {}},
                           {"all ticked", all, {}},
                           {"those that must be submitted", {"edit21", "edit23", "edit25", "edit26", "edit27", "edit28", "edit29", "edit30"}, {}},
                           {"the second and the last", {"edit22", "edit30"}, {}},
                           {"the first, fields of the tables", {"edit21"},
                            {{"Edit31", QStringLiteral("心电监护仪")}, {"Edit74", QStringLiteral("心血管内科")}}}};
            // Fields 5, 1 and 15 of the application table print on the cover as well; an empty one
            // prints an empty line.
            const auto cover = [](const char *tag, const char *edit, const QString &value, const char *onCover) {
                return TPrintedValue{QString::fromUtf8(tag), QString::fromLatin1(edit), value, 1, {}, false, {},
                                     {{0, QString::fromLatin1(onCover)}}};
            };
            p.values = {cover("product on the cover", "Edit5", QStringLiteral("一次性使用血液透析器"), "scpmc"),
                        cover("applicant on the cover", "Edit1", QStringLiteral("上海某某医疗器械有限公司"), "ssqdw"),
                        cover("clinical unit on the cover", "Edit15", QStringLiteral("复旦大学附属中山医院"), "slcdw"),
                        cover("no product name", "Edit5", QString(), "scpmc"),
                        cover("no applicant", "Edit1", QString(), "ssqdw"),
                        cover("no clinical unit", "Edit15", QString(), "slcdw")};
            p.reprint = {cover("", "Edit5", QStringLiteral("导管"), "scpmc"), cover("", "Edit5", QStringLiteral("球囊"), "scpmc")};
            p.date = {0, QStringLiteral(" 年      月       日"),
                      {{"Edit75", QStringLiteral("2024")}, {"Edit76", QStringLiteral("12")}, {"Edit77", QStringLiteral("31")}}};
            p.memos = {{"Edit46", 2}, {"Edit47", 2}, {"Edit58", 3}};
            p.memoCases = {{"emergency capability in two lines",
                            {{"Edit46", QStringLiteral("急诊科二十四小时值班\n配备除颤仪 [2台]")}}, {"Edit46"}}};
        }

        const auto memos = [](const QString &emergency, const QString &opinion, const QString &leader) {
            return QHash<QString, QString>{{"Edit46", emergency}, {"Edit47", opinion}, {"Edit58", leader}};
        };
        const auto materials = [](const QString &value) {
            return QHash<QString, QString>{{"SubmittedMaterials", value}};
        };
        t.fills = {
            {"every box, a listed class, memos of several lines", t.boxes,
             memos(QStringLiteral("具备急救室\n配备除颤仪、呼吸机\n\n二十四小时值班"), QStringLiteral("同意承担"),
                   QStringLiteral("主任医师\n从事心血管介入二十年")),
             {{"edit8", {2, {}}}}, {}, {}, materials(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7|$$|8|$$|9|$$|10"))},
            {"no box, a class of the applicant's own words, empty memos", {}, memos(QString(), QString(), QString()),
             {{"edit8", {-1, QStringLiteral("第二类（体外诊断试剂）")}}}, {}, {}, materials(QString())},
            {"first, fourth and last box, a class typed as listed", {"edit21", "edit24", "edit30"},
             memos(QStringLiteral("见附件"), QString(), QStringLiteral("一行")), {{"edit8", {-1, QStringLiteral("第一类")}}},
             {}, {}, materials(QStringLiteral("1|$$|4|$$|10"))},
        };
        t.names = {
            {"no product name", {{"Edit1", QStringLiteral("上海医疗器械厂")}}, {}},
            {"product name", {{"Edit5", QStringLiteral("冠状动脉支架")}}, QStringLiteral("冠状动脉支架")},
            {"product name with spaces and Latin letters",
             {{"Edit5", QStringLiteral("PTCA 球囊 扩张导管")}, {"Edit1", QStringLiteral("某公司")}},
             QStringLiteral("PTCA 球囊 扩张导管")},
        };
        return t;
    }();
    return table;
}
