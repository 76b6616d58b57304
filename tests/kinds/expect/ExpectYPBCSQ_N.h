#pragma once
// The reports application form (其他).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPBCSQ_N = {"TFrmYPBCSQ_N", "FrmYPBCSQ_N", "各类报告申请", "其他", ".\\sys\\APPFQTSQ.xml",
                                            "各类报告", "其他", 2, "Edit1"};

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
        t.memos = {{QStringLiteral("Edit18"), QStringLiteral("Report"), {}},
                   {QStringLiteral("edit19"), QStringLiteral("ReportContinued"), {}}};
        // The application kinds 1 to 5 (ApplicationKinds), the materials 1 to 8 (SubmittedMaterials);
        // edit28 is "其他", named in Edit27.
        t.boxes = QStringList{"edit6",  "edit7",  "edit8",  "edit9",  "edit10", "edit20", "edit21",
                              "edit22", "edit23", "edit24", "edit25", "edit26", "edit28"};
        t.dependent = {QStringLiteral("edit28"), QStringLiteral("Edit27"), QStringLiteral("OtherMaterials"),
                       QStringLiteral("SubmittedMaterials"),
                       QStringList{"edit20", "edit21", "edit22", "edit23", "edit24", "edit25", "edit26"},
                       QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7")};
        t.printedPages = 2;

        const auto memos = [](const QString &report, const QString &continued) {
            return QHash<QString, QString>{{"Edit18", report}, {"edit19", continued}};
        };
        const auto fields = [](const QString &kinds, const QString &materials) {
            return QHash<QString, QString>{{"ApplicationKinds", kinds}, {"SubmittedMaterials", materials}};
        };
        const QString other = QStringLiteral("产品检测报告");
        t.fills = {
            {"kinds 2 and 4, materials 1, 3 and 8", {"edit7", "edit9", "edit20", "edit22", "edit28"},
             memos(QStringLiteral("关于一次性使用无菌注射器说明书变更的报告\n事由：产品说明书中“禁忌症”一项需补充。\n\n"
                                  "日期：2006年2月12日"),
                   QStringLiteral("（续）附件清单见第二页。")),
             {}, {}, other, fields(QStringLiteral("2|$$|4"), QStringLiteral("1|$$|3|$$|8"))},
            {"every box ticked", t.boxes,
             memos(QStringLiteral("报告").repeated(400), QStringLiteral("续").repeated(700)), {}, {}, other,
             fields(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5"), QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7|$$|8"))},
            {"no box ticked, empty report", {}, memos(QString(), QString()), {}, {}, other, fields(QString(), QString())},
            {"report with markup characters and Latin text", {"edit10", "edit26"},
             memos(QStringLiteral("<报告> & \"引号\" 'single' ISO 13485:2003"), QStringLiteral("a < b > c &amp;")), {},
             {}, other, fields(QStringLiteral("5"), QStringLiteral("7"))},
        };
        // The enterprise names the data file, never the product.
        const auto name = [](const char *tag, const QString &enterprise, const QString &product) {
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
