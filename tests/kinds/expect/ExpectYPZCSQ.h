/*
 * Builds the test expectations for the import herbal-material inspection form kind: a constant
 * identity record, a screen description and a table description. KindScreenYPZCSQ sets out two
 * pages, the data-check group, page 1's rows with their placement relations, and page 2's notes
 * with their fonts. KindTableYPZCSQ maps each control to a field name and a sample text, and lists
 * the date pickers and check boxes. It embeds that screen and adds fill cases with their expected
 * field values, plus file-name cases. The table is built once and shared by reference.
 */
#pragma once
// The import herbal-material inspection form (注册).

#include "KindExpect.h"

// A constant record of the form's class and object names, titles, definition file and kind text.
// Its last entry is empty, in step with the names cases below, which expect no typed text in the
// file name.
inline constexpr TKindExpect kExpectYPZCSQ = {"TFrmYPZCSQ",
                                              "FrmYPZCSQ",
                                              "注册申请表",
                                              "进口药材报验申请表",
                                              ".\\sys\\APPFZCSQ.xml",
                                              "医疗器械出口证明申请",
                                              "注册",
                                              2,
                                              ""};

// The screen: the registration group of page 1 in reading order, page 2's notes.
inline TKindScreen KindScreenYPZCSQ()
{
    using namespace kx;
    TKindScreen s;
    // Page 1 stacks the 41-high data-check group over the 1017-high registration group, both 749
    // wide. Page 2 holds only GroupBox3, the group that the notes below also name.
    s.pages = {{"TabSheet1",
                "第一页",
                "ScrollBox1",
                1070,
                {{"GroupBox1", "数据校验", {749, 41}}, {"GroupBox2", "基  本  情  况  登  记", {749, 1017}}},
                "GroupBox2",
                {"GroupBox4", "GroupBox2"}},
               {"TabSheet2",
                "第二页",
                "ScrollBox3",
                1300,
                {{"GroupBox3", "基  本  情  况  登  记", {749, 749}}},
                "GroupBox3"}};
    // The check uses the same GroupBox1 and size as page 1 and refers to GroupBox4, the group that
    // s.cover names next.
    s.check = {"GroupBox1", {749, 41}, "GroupBox4", 87, true};
    s.cover = {"GroupBox4", "提醒", "Label36", "进口药材报验申请提示：第一次使用前请仔细阅读填写说明"};
    // This is the same date that the first fill case expects in Edit114.
    s.pickerDate = QDate(2006, 2, 12);

    // Places in the 749-pixel group.
    const QList<TRel> full = {InGroup(Left, Less, 1 / 3.), InGroup(Right, Greater, 1, -30)};
    // left and full share the same left-edge bound, so a left row starts where a full row starts.
    // right has only a left-edge bound past the middle, so it can stretch to the group's edge.
    const QList<TRel> left = {InGroup(Left, Less, 1 / 3.), InGroup(Right, Less, 3 / 5.)};
    const QList<TRel> right = {InGroup(Left, Greater, 1 / 2.)};
    // Indented under the heading "所附资料：".
    const QList<TRel> list
        = {{"@", Left, Greater, "所附资料：", Left, 0, 10}, {"@", Top, Greater, "所附资料：", Bottom}};
    // Every row is on page index 0, the first page. The edit, date and check builders differ only
    // in the control class, and check also puts its label on the right.
    const auto edit = [](const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Edit, label, TLabelAt::Left, false, place};
    };
    const auto date = [](const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Date, label, TLabelAt::Left, false, place};
    };
    // A check box with its text on its right.
    const auto check = [](const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Check, label, TLabelAt::Right, false, place};
    };
    // Rows follow reading order. A left row followed by a right row shares a line (E_1 with
    // edit208, Edit111 with Edit112, Edit117 with Edit118, Edit127 with Edit128). The seven
    // attachment boxes all take the list placement under their heading.
    s.rows = {
        edit("         HS商品编码：", "E_1", left),
        edit("药材名称     中文：", "Edit101", full),
        edit("                     英文：", "Edit102", full),
        edit("                     别名：", "Edit103", full),
        edit("拉丁学名：", "Edit104", full),
        edit("包装规格：", "Edit105", full),
        edit("批件号 ：", "Edit106", left),
        check("是一次性批件", "edit208", right),
        edit("合同号／唛头：", "Edit107", full),
        edit("检验标准：", "Edit108", full),
        edit("    索赔期：", "Edit109", full),
        edit("货物数量：", "Edit110", full),
        edit("　货    值：", "Edit111", left),
        edit("提运单号：", "Edit112", right),
        edit("发货港（地）：", "Edit113", full),
        date("发货日期：", "Edit114", left),
        edit("运输工具（航／班次）：", "Edit115", full),
        edit("负责海关：", "Edit116", full),
        edit("到岸港（地）：", "Edit117", left),
        date("到货日期：", "Edit118", right),
        edit("存货地点：", "Edit119", full),
        edit(" 出口商 ：", "Edit120", full),
        edit(" 国家：", "Edit121", left),
        edit("发货单位：", "Edit122", left),
        edit(" 国家：", "Edit123", right),
        edit("名     称：", "Edit124", full),
        edit(" 地    址：", "Edit125", full),
        edit("药品经营或生产许可证证号：", "Edit126", full),
        edit("联系人：", "Edit127", left),
        edit("电　话：", "Edit128", right),
        check("1、《进口药材批件》复印件（和《进口药材补充申请批件》复印件）。", "edit201", list),
        check("2、申请人的《药品经营许可证》或者《药品生产许可证》复印件。", "edit202", list),
        check("3、原产地证明复印件。", "edit203", list),
        check("4、购货合同复印件。", "edit204", list),
        check("5、装箱单、提运单和货运发票复印件。 ", "edit205", list),
        check("6、经其他国家或者地区转口的进口药材，应当同时提交从原产地到各转口地的全部购货合同、装\n"
              "      箱单、提运单和货运发票。",
              "edit206", list),
        check("7、涉及濒危物种的药材，应当提供进出口双方国家濒危物种进出口管理机构证明文件复印件。", "edit207", list),
        edit("其他资料：", "Edit129", full),
    };
    // The headings stand between the rows they introduce.
    for (const TRel &rel :
         Between("申请人（报验单位）", "Edit123", "Edit124") + Between("所附资料：", "Edit128", "edit201"))
        s.relations.append({0, rel});

    // Label36 (the cover text named in s.cover) and the notes heading get size 10 in dark red.
    const QColor darkRed(128, 0, 0);
    s.looks = {{"Label36", {}, 10, 1, darkRed}, {"注   意   事   项", {}, 10, 1, darkRed}};
    // The notes live in GroupBox3 on page 2. Continuation lines start with spaces so that each
    // reads on from the numbered line above it.
    s.notes
        = {"GroupBox3",
           1,
           "注   意   事   项",
           {"1．本表由申请人填写，一式两份。一份由口岸或边境口岸(食品)药品监督管理局存档，一份交药品",
            "     检验所。申请人应当在指定“公章”处盖章。",
            "2．经其它国家或者地区转口的进口药材，应当同时呈报从原产地到各转口地的全部购货合同、装箱",
            "     单、提运单和货运发票。", "3．“检验标准”指《进口药材批件》载明的质量标准及其编号。",
            "4．“货物数量”指以《进口药材批件》载明的包装规格为基本单位的货物总量，如瓶数、盒数、公斤数等。",
            "5．存货地点为办结海关手续后货物拟储存仓库的具体地点，应注明名称和地址。",
            "6．“所附资料”项，应当逐一注明《进口药材批件》规定资料的编号。", "7．如本报验单空间不够，可另附纸说明。"}};
    // This loop must run after s.notes is assigned, because it reads the note lines. Each of the
    // nine lines gets size 9 in black, so looks ends with 2 + 9 = 11 entries.
    for (const QString &line : s.notes.lines)
        s.looks.append({line, {}, 9, 1, QColor(Qt::black)});
    return s;
}

// The lambda runs only on the first call. Every later call returns a reference to the same table.
inline const TKindTable &KindTableYPZCSQ()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        // Edit114 and Edit118 are missing here because they are listed as pickers. The check boxes
        // are listed in t.boxes instead.
        const QList<QPair<const char *, const char *>> edits = {{"E_1", "HSCode"},
                                                                {"Edit101", "HerbNameChinese"},
                                                                {"Edit102", "HerbNameEnglish"},
                                                                {"Edit103", "HerbAlias"},
                                                                {"Edit104", "LatinName"},
                                                                {"Edit105", "PackageSpec"},
                                                                {"Edit106", "ApprovalNo"},
                                                                {"Edit107", "ContractNoMarks"},
                                                                {"Edit108", "InspectionStandard"},
                                                                {"Edit109", "ClaimPeriod"},
                                                                {"Edit110", "Quantity"},
                                                                {"Edit111", "GoodsValue"},
                                                                {"Edit112", "BillOfLadingNo"},
                                                                {"Edit113", "ShippingPort"},
                                                                {"Edit115", "Conveyance"},
                                                                {"Edit116", "CustomsOffice"},
                                                                {"Edit117", "ArrivalPort"},
                                                                {"Edit119", "StorageLocation"},
                                                                {"Edit120", "Exporter"},
                                                                {"Edit121", "ExporterCountry"},
                                                                {"Edit122", "Shipper"},
                                                                {"Edit123", "ShipperCountry"},
                                                                {"Edit124", "ApplicantName"},
                                                                {"Edit125", "ApplicantAddress"},
                                                                {"Edit126", "ApplicantLicenceNo"},
                                                                {"Edit127", "ContactPerson"},
                                                                {"Edit128", "ContactPhone"},
                                                                {"Edit129", "OtherDocuments"}};
        // Each sample text is built from its control name, so no two are equal; for example,
        // Edit101 gives 中文内容·Edit101（进口药材）.
        for (const auto &[edit, field] : edits)
            t.edits.append({QString::fromLatin1(edit), QString::fromLatin1(field),
                            QStringLiteral("中文内容·") + QString::fromLatin1(edit) + QStringLiteral("（进口药材）")});
        t.pickers = {{QStringLiteral("Edit114"), QStringLiteral("ShippingDate"), {}},
                     {QStringLiteral("Edit118"), QStringLiteral("ArrivalDate"), {}}};
        // edit201 to edit207 are the attachments 1 to 7, edit208 the one-time approval.
        t.boxes = QStringList{"edit201", "edit202", "edit203", "edit204", "edit205", "edit206", "edit207", "edit208"};
        t.cryptCode = QStringLiteral("VerifyCryptCode");
        t.printedPages = 2;
        // The screen is built inside this initializer, so KindScreenYPZCSQ runs once for the
        // table.
        t.screen = KindScreenYPZCSQ();

        // Builds the expected values: the ticked attachment numbers joined by |$$|, and the
        // one-time flag as -1 or 0. For example, the boxes edit201, edit203 and edit208 give
        // 1|$$|3 and -1.
        const auto fields = [](const QString &attachments, bool oneTime) {
            return QHash<QString, QString>{{"Attachments", attachments},
                                           {"OneTimeApproval", oneTime ? QStringLiteral("-1") : QStringLiteral("0")}};
        };
        // The first case ticks all of t.boxes, edit208 included, so OneTimeApproval is -1 and the
        // attachments run 1 to 7. The empty case expects an empty attachment string and 0. The
        // last ticks only edit207, which gives 7 and 0.
        t.fills = {
            {"every box ticked, both dates",
             t.boxes,
             {},
             {},
             {{"Edit114", QDate(2006, 2, 12)}, {"Edit118", QDate(2026, 12, 31)}},
             {},
             fields(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7"), true)},
            {"no box ticked, no dates", {}, {}, {}, {}, {}, fields(QString(), false)},
            {"first and third attachment, one-time approval, shipping date",
             {"edit201", "edit203", "edit208"},
             {},
             {},
             {{"Edit114", QDate(1999, 1, 2)}},
             {},
             fields(QStringLiteral("1|$$|3"), true)},
            {"last attachment only, arrival date",
             {"edit207"},
             {},
             {},
             {{"Edit118", QDate(2010, 10, 10)}},
             {},
             fields(QStringLiteral("7"), false)},
        };
        // The kind has no product name: no text reaches the file name.
        t.names = {
            {"empty form", {}, {}},
            {"herb name with characters file names refuse", {{"Edit101", QStringLiteral("甘草/当归:黄芪?*")}}, {}},
            {"applicant with a backslash", {{"Edit124", QStringLiteral("北京\\药材公司")}}, {}},
            {"HS code", {{"E_1", QStringLiteral("1211.90.39")}}, {}},
        };
        // The finished table, with its screen, fills and names, becomes the one static instance.
        return t;
    }();
    return table;
}
