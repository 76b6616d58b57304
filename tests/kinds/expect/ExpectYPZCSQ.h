#pragma once
// The import herbal-material inspection form (注册).

#include "KindExpect.h"

inline constexpr TKindExpect kExpectYPZCSQ = {"TFrmYPZCSQ", "FrmYPZCSQ", "注册申请表", "进口药材报验申请表", ".\\sys\\APPFZCSQ.xml",
                                          "医疗器械出口证明申请", "注册", 2, ""};

inline const TKindTable &KindTableYPZCSQ()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        const QList<QPair<const char *, const char *>> edits = {
            {"E_1", "HSCode"}, {"Edit101", "HerbNameChinese"}, {"Edit102", "HerbNameEnglish"},
            {"Edit103", "HerbAlias"}, {"Edit104", "LatinName"}, {"Edit105", "PackageSpec"},
            {"Edit106", "ApprovalNo"}, {"Edit107", "ContractNoMarks"}, {"Edit108", "InspectionStandard"},
            {"Edit109", "ClaimPeriod"}, {"Edit110", "Quantity"}, {"Edit111", "GoodsValue"},
            {"Edit112", "BillOfLadingNo"}, {"Edit113", "ShippingPort"}, {"Edit115", "Conveyance"},
            {"Edit116", "CustomsOffice"}, {"Edit117", "ArrivalPort"}, {"Edit119", "StorageLocation"},
            {"Edit120", "Exporter"}, {"Edit121", "ExporterCountry"}, {"Edit122", "Shipper"},
            {"Edit123", "ShipperCountry"}, {"Edit124", "ApplicantName"}, {"Edit125", "ApplicantAddress"},
            {"Edit126", "ApplicantLicenceNo"}, {"Edit127", "ContactPerson"}, {"Edit128", "ContactPhone"},
            {"Edit129", "OtherDocuments"}};
        for (const auto &[edit, field] : edits)
            t.edits.append({QString::fromLatin1(edit), QString::fromLatin1(field),
                            QStringLiteral("中文内容·") + QString::fromLatin1(edit) + QStringLiteral("（进口药材）")});
        t.pickers = {{QStringLiteral("Edit114"), QStringLiteral("ShippingDate"), {}},
                     {QStringLiteral("Edit118"), QStringLiteral("ArrivalDate"), {}}};
        // edit201 to edit207 are the attachments 1 to 7, edit208 the one-time approval.
        t.boxes = QStringList{"edit201", "edit202", "edit203", "edit204", "edit205", "edit206", "edit207", "edit208"};
        t.cryptCode = QStringLiteral("VerifyCryptCode");
        t.printedPages = 2;

        const auto fields = [](const QString &attachments, bool oneTime) {
            return QHash<QString, QString>{{"Attachments", attachments},
                                           {"OneTimeApproval", oneTime ? QStringLiteral("-1") : QStringLiteral("0")}};
        };
        t.fills = {
            {"every box ticked, both dates", t.boxes, {}, {},
             {{"Edit114", QDate(2006, 2, 12)}, {"Edit118", QDate(2026, 12, 31)}}, {},
             fields(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7"), true)},
            {"no box ticked, no dates", {}, {}, {}, {}, {}, fields(QString(), false)},
            {"first and third attachment, one-time approval, shipping date", {"edit201", "edit203", "edit208"}, {}, {},
             {{"Edit114", QDate(1999, 1, 2)}}, {}, fields(QStringLiteral("1|$$|3"), true)},
            {"last attachment only, arrival date", {"edit207"}, {}, {}, {{"Edit118", QDate(2010, 10, 10)}}, {},
             fields(QStringLiteral("7"), false)},
        };
        // The kind has no product name: no text reaches the file name.
        t.names = {
            {"empty form", {}, {}},
            {"herb name with characters file names refuse", {{"Edit101", QStringLiteral("甘草/当归:黄芪?*")}}, {}},
            {"applicant with a backslash", {{"Edit124", QStringLiteral("北京\\药材公司")}}, {}},
            {"HS code", {{"E_1", QStringLiteral("1211.90.39")}}, {}},
        };
        return t;
    }();
    return table;
}
