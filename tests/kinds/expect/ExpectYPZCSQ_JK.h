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
        t.printout.pageNames = QStringList{QString(), QStringLiteral("Page4"), QStringLiteral("Page1"), QStringLiteral("Page2")};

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
