/*
 * Builds the test expectations for the clinical trial plan form kind: a constant identity record,
 * a three-page screen description and a table description. KindScreenYPZCSQ_JK builds the
 * two-column application rows, the ruled materials list with its check boxes, the equipment and
 * staff grids, the memos and the date line, all tied together by placement relations.
 * KindTableYPZCSQ_JK maps every edit, memo, combo and box to a field name. It builds grid field
 * names row by row from fixed starting numbers, embeds the screen, and describes the printout with
 * its marks, cover values, date parts and memo cases. Fill cases and file-name cases close the
 * table, which is built once and shared by reference.
 */
#pragma once
// The clinical trial plan form (临床).

#include "KindExpect.h"

// The last entry is Edit5, the product name control. The names cases below expect that control's
// text, and only it, in the file name.
inline constexpr TKindExpect kExpectYPZCSQ_JK = {"TFrmYPZCSQ_JK",
                                                 "FrmYPZCSQ_JK",
                                                 "临床试验方案",
                                                 "临床试验方案申请表",
                                                 ".\\sys\\APPFLC.xml",
                                                 "临床试验方案",
                                                 "临床",
                                                 2,
                                                 "Edit5"};

// The screen: three pages; the application's two columns, each edit the buddy of its label; the
// ruled list of materials; the equipment and staff grids; the memos under their headings; the date
// edits over the blanks of the date line.
inline TKindScreen KindScreenYPZCSQ_JK()
{
    using namespace kx;
    TKindScreen s;
    // Page 1 carries three groups, and GroupBox6, the materials list, is 761 wide rather than 749.
    // Pages 2 and 3 each hold one group.
    s.pages
        = {{"TabSheet1",
            "第一页",
            "ScrollBox1",
            1070,
            {{"GroupBox1", "数据校验", {749, 41}},
             {"GroupBox2", "临床试验申请", {749, 429}},
             {"GroupBox6", "申报资料一览表", {761, 430}}},
            "GroupBox2"},
           {"TabSheet2", "第二页", "ScrollBox3", 1300, {{"GroupBox3", "临床试验机构信息表", {749, 701}}}, "GroupBox3"},
           {"TabSheet3", "第三页", "ScrollBox4", 1300, {{"GroupBox4", "临床试验人员信息", {749, 621}}}, "GroupBox4"}};
    // Here the check refers back to GroupBox1 itself with 109, and this kind sets no cover.
    s.check = {"GroupBox1", {749, 41}, "GroupBox1", 109};

    // The application group in two columns; the labelled edits of pages 2 and 3 in three.
    const TRel labelAtLeft = {"@label", Left, Less, {}, Left, 1 / 6.};
    const TRel labelInRightHalf = {"@label", Left, Greater, {}, Left, 1 / 2.};
    const TRel toRight = InGroup(Right, Greater, 1, -30);
    const QList<TRel> full = {labelAtLeft, toRight};
    // Each column adds its own width bound, 150 on the left and 100 on the right, beside its edge
    // bounds.
    const QList<TRel> left = {labelAtLeft, InGroup(Right, Less, 3 / 5.), InGroup(Width, Greater, 0, 150)};
    const QList<TRel> right = {labelInRightHalf, toRight, InGroup(Width, Greater, 0, 100)};
    const TRel wideEnough = InGroup(Width, Greater, 0, 60);
    const QList<TRel> first = {labelAtLeft, wideEnough};
    // These are three columns for pages 2 and 3: labels left of 1/6, past 1/4 with the control
    // ending before 3/4, and past 1/2. Each control must also meet wideEnough.
    const QList<TRel> middle = {{"@label", Left, Greater, {}, Left, 1 / 4.}, InGroup(Right, Less, 3 / 4.), wideEnough};
    const QList<TRel> third = {labelInRightHalf, wideEnough};

    const auto application = [](const char *label, const char *control, const QList<TRel> &place) {
        // Only edit8 becomes a combo. The match is exact, so the lower-case name matters, and the
        // table's combos entry uses the same name.
        const bool combo = QByteArray(control) == "edit8";
        return TScreenRow{0, control, combo ? TCls::Combo : TCls::Edit, label, TLabelAt::Buddy, false, place};
    };
    // Rows pair left and right on one line. Fields 7, 14, 15 and 16 take the full width, so the
    // pairing shifts after them.
    s.rows = {
        application("1.生产企业名称", "Edit1", left),       application("2.企 业 代 码", "Edit2", right),
        application("3.企业注册地址", "Edit3", left),       application("4.邮政编码", "Edit4", right),
        application("5.产品名称", "Edit5", left),           application("6.商品名称", "Edit6", right),
        application("7.注册标准", "Edit7", full),           application("8.产品分类", "edit8", left),
        application("9.联 系 人", "Edit9", right),          application("10.联系地址", "Edit10", left),
        application("11.邮政编码", "Edit11", right),        application("12.联系电话", "Edit12", left),
        application("13.传   真", "Edit13", right),         application("14.电子信箱", "Edit14", full),
        application("15.临床试验机构名称", "Edit15", full), application("16.机构地址", "Edit16", full),
        application("17.邮政编码", "Edit17", left),         application("18.机构电话", "Edit18", right),
        application("19.传   真", "Edit19", left),          application("20.临床试验负责人", "Edit20", right),
    };

    // The materials table: the items under the items' heading, each box in the boxes' column on
    // its item's row, the rows top to bottom.
    const QString items = QStringLiteral("l 临 床 试 验 申 报 材 料");
    const QString boxes = QStringLiteral("企业提交材料记录");
    // These strings serve both as row labels and as anchors in the relations below, so each must
    // be the text exactly as it appears on the screen.
    const QStringList materials = {
        "1．产品注册标准",
        "2．产品试产检测报告",
        "3．评估本产品安全性、有效性的文献综述（附有关国内外文献资料）",
        "．实验室试验报告/动物试验报告",
        "5．医疗器械产品临床试验方案（一式二份）",
        "6. 产品说明（包括每个重要组份及各自的成分和特性说明；工作原理；在试验期内预计的样品变化说明；"
        "充分说明试验过程中的信息，如有关禁忌、危险、不良作用、干扰物以及警告和注意事项）",
        "7．制造信息（包括制造过程；制造工艺；包装；储存；安装）",
        "8．临床试验机构信息表",
        "9．临床试验人员信息表",
        "10．病人知情通知书（与患者直接接触的产品）",
    };
    // The items heading must end before the boxes heading begins, which splits the table into two
    // columns.
    s.relations.append({0, {items, Right, Less, boxes, Left}});
    // Item i gets box edit(21+i): i = 0 gives edit21, and i = 9 gives edit30. The label starts
    // within 2 of the items heading and ends before the boxes column. The box lies inside the
    // boxes column and within its label's top and bottom, with 1 of slack at the bottom.
    for (int i = 0; i < int(materials.size()); ++i) {
        const QString &item = materials.at(i);
        const QList<TRel> place
            = {{"@label", Left, AtMost, items, Left, 0, 2}, {"@label", Right, Less, boxes, Left},
               {"@", Left, AtLeast, boxes, Left},           {"@", Right, AtMost, boxes, Right},
               {"@", Top, AtLeast, "@label", Top},          {"@", Bottom, AtMost, "@label", Bottom, 0, 1}};
        s.rows.append(
            {0, QStringLiteral("edit%1").arg(21 + i), TCls::Check, item, TLabelAt::Left, true, place, "GroupBox6"});
        // The first item sits below both headings, and each later one sits below the item before
        // it. Together this forces the top-to-bottom order.
        if (i == 0) {
            s.relations.append({0, {item, Top, Greater, items, Bottom}});
            s.relations.append({0, {item, Top, Greater, boxes, Bottom}});
        } else {
            s.relations.append({0, {item, Top, Greater, materials.at(i - 1), Bottom}});
        }
        // Each item's text and the whole group use 仿宋_GB2312 at size 9.
        s.looks.append({item, "仿宋_GB2312", 9});
    }
    s.relations.append({0, {materials.last(), Bottom, Less, "GroupBox6", Bottom}});  // the table ends inside its group
    s.looks.append({"GroupBox6", "仿宋_GB2312", 9});
    // The items heading is size 12 and the boxes heading size 9, neither with a named font.
    s.looks.append({items, {}, 12});
    s.looks.append({boxes, {}, 9});
    // The sixth item needs more than two lines in its cell.
    s.lines = {{materials.at(5), true, 2, 0, 2}};

    // Rows built here have no label and no placement. The page argument counts from 0, so 1 is
    // page 2 and 2 is page 3.
    const auto edit = [](int page, const QString &control) {
        return TScreenRow{page, control, TCls::Edit, {}, TLabelAt::None};
    };
    const auto memo = [](int page, const char *control) {
        return TScreenRow{page, control, TCls::Memo, {}, TLabelAt::None};
    };
    const auto labelled = [](int page, const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{page, control, TCls::Edit, label, TLabelAt::Buddy, false, place};
    };
    // Page 2: the equipment grid, the patients' figures, the two memos.
    for (int n = 31; n <= 42; ++n)
        s.rows.append(edit(1, QStringLiteral("Edit%1").arg(n)));
    // All three patient figures use first, so they stack in the left column. Both memos of page 2
    // follow them.
    s.rows += QList<TScreenRow>{labelled(1, "门诊量（平均人次/天）", "Edit43", first),
                                labelled(1, "住院人数（人次/年）", "Edit44", first),
                                labelled(1, "床 位 数", "Edit45", first), memo(1, "Edit46"), memo(1, "Edit47")};
    // Page 3: the person in charge, the memo, the staff grid, the date.
    s.rows += QList<TScreenRow>{labelled(2, "姓   名", "Edit48", first),
                                labelled(2, "年  龄", "Edit49", middle),
                                labelled(2, "性  别", "Edit50", third),
                                labelled(2, "任职部门", "Edit51", first),
                                labelled(2, "职  称 ", "Edit52", middle),
                                labelled(2, "职  务", "Edit53", third),
                                labelled(2, "通讯地址邮政编码", "Edit54", first),
                                labelled(2, "电   话", "Edit55", middle),
                                labelled(2, "传   真", "Edit56", third),
                                labelled(2, "电子信箱", "Edit57", first),
                                memo(2, "Edit58")};
    // Controls 59 to 77 make 19 edits: the staff grid's 16, from Edit59 to Edit74, and the date
    // parts Edit75 to Edit77.
    for (int n = 59; n <= 77; ++n)
        s.rows.append(edit(2, QStringLiteral("Edit%1").arg(n)));
    // The date parts show their own name until the definition file fills them.
    s.initialTexts = {{"Edit75", "Edit75"}, {"Edit76", "Edit75"}, {"Edit77", "Edit75"}};

    // Edit46 and Edit47 are the memos of page 2, and Edit58 the memo of page 3. Each carries the
    // heading text printed above it.
    s.memos = {{"Edit46",
                217,
                {"3．\t临床试验出现意外不良反映，是否有相应的应急抢救能力的说明：(字数不要超过1000)"},
                {},
                {},
                true},
               {"Edit47", 137, {"4．\t临床试验单位意见：（字数不要超过500）"}, {}, {}, true},
               {"Edit58", 77, {"承担该临床试验具有的专业特长和资格能力说明：（字数不要超过800）"}, {}, {}, true}};
    // The equipment grid starts at Edit31 with three columns, and the staff grid at Edit59 with
    // four. At four rows each they cover Edit31 to Edit42 and Edit59 to Edit74, the same ranges
    // the table's row loops name.
    s.grids = {{1, "GroupBox3", "1．临床试验所需仪器设备：", {"仪 器 名 称", "规 格 型 号", "制  造  商"}, 31, 4},
               {2, "GroupBox4", "2．参加临床试验人员名单：", {"姓  名", "职  务", "职  称", "专  业"}, 59, 4}};

    // Each date part sits between two words of this line: Edit75 between 期 and 年, Edit76 between 年
    // and 月, and Edit77 between 月 and 日.
    const QString dateLine = QStringLiteral("申报日期                   年           月            日");
    s.dateLine = {
        2, "GroupBox4", dateLine, {{"Edit75", 73, "期", "年"}, {"Edit76", 41, "年", "月"}, {"Edit77", 41, "月", "日"}}};
    // The date edits lie over the date line's blanks by design.
    s.overlaps = {{"Edit75", dateLine}, {"Edit76", dateLine}, {"Edit77", dateLine}};

    // The question on the patients between the figures and the grid; on page 3 the leader's
    // heading above the leader, the pledges after the grid, each below the one before, indented
    // under their heading, and the date line last.
    for (const TRel &rel : Between("2．是否有足够的临床试验所需病员的说明：", "Edit42", "Edit43"))
        s.relations.append({1, rel});
    // The pledges heading and the two pledges are anchors for the page-3 relations below. pledge1
    // must also start right of the heading's left edge.
    const QString pledges = QStringLiteral("5．\t临床试验人员对下列承诺的声明：");
    const QString pledge1 = QStringLiteral("* 参与按照协议、审查批准临床试验计划和其他适用的法规进行临床试验；");
    const QString pledge2 = QStringLiteral("* 确保受试者获得知情同意。");
    for (const TRel &rel : Between("1．\t临床试验负责人信息：", {}, "Edit48") + Between(pledges, "Edit74", pledge1)
                               + Between(pledge2, pledge1, dateLine)
                               + QList<TRel>{{pledge1, Left, Greater, pledges, Left}})
        s.relations.append({2, rel});

    // A field that does not print whole is named by its label: the label to its left, the words
    // before the blanks of a date line it lies over, a table's heading with the row, a long
    // question above cut short; a fixed object by the field it prints; the code of a later page.
    s.fieldLabels = {{"edit5", "5.产品名称"},
                     {"edit76", "申报日期"},
                     {"Edit64", "职务（第2行）"},
                     {"edit42", "制造商（第4行）"},
                     {"Edit46", "3．临床试验出现意外不良反映，是否有相应的应急抢…"},
                     {"scpmc", "5.产品名称"},
                     {"VerifyCode3", "数据核对码"}};
    // The screen is complete: rows, relations, looks, memos, grids, date line, overlaps and field
    // labels.
    return s;
}

// The lambda runs only on the first call. Every later call returns a reference to the same table.
inline const TKindTable &KindTableYPZCSQ_JK()
{
    static const TKindTable table = [] {
        TKindTable t;
        // The page control here is PageControl2, not the PageControl1 of the inspection form.
        t.pages = QStringLiteral("PageControl2");
        // edit8 is a combo and Edit46, Edit47 and Edit58 are memos, so they are listed elsewhere.
        // The grid edits are appended by the loops below.
        QList<QPair<QString, QString>> edits = {
            {"Edit1", "ManufacturerName"},
            {"Edit2", "EnterpriseCode"},
            {"Edit3", "RegisteredAddress"},
            {"Edit4", "RegisteredPostcode"},
            {"Edit5", "ProductName"},
            {"Edit6", "TradeName"},
            {"Edit7", "RegistrationStandard"},
            {"Edit9", "ContactPerson"},
            {"Edit10", "ContactAddress"},
            {"Edit11", "ContactPostcode"},
            {"Edit12", "ContactPhone"},
            {"Edit13", "ContactFax"},
            {"Edit14", "ContactEmail"},
            {"Edit15", "ClinicalInstitution"},
            {"Edit16", "InstitutionAddress"},
            {"Edit17", "InstitutionPostcode"},
            {"Edit18", "InstitutionPhone"},
            {"Edit19", "InstitutionFax"},
            {"Edit20", "TrialLeader"},
            {"Edit43", "OutpatientsPerDay"},
            {"Edit44", "InpatientsPerYear"},
            {"Edit45", "Beds"},
            {"Edit48", "LeaderName"},
            {"Edit49", "LeaderAge"},
            {"Edit50", "LeaderSex"},
            {"Edit51", "LeaderDepartment"},
            {"Edit52", "LeaderProfessionalTitle"},
            {"Edit53", "LeaderPosition"},
            {"Edit54", "LeaderAddressPostcode"},
            {"Edit55", "LeaderPhone"},
            {"Edit56", "LeaderFax"},
            {"Edit57", "LeaderEmail"},
            {"Edit75", "ApplicationYear"},
            {"Edit76", "ApplicationMonth"},
            {"Edit77", "ApplicationDay"},
        };
        // The equipment table (Edit31 to Edit42) and the staff table (Edit59 to Edit74), row by row.
        int n = 31;
        // Names run row by row from Edit31. Edit31 to Edit33 are row 1's Name, Model and Maker,
        // Edit34 starts row 2, and Edit42 is Equipment4Maker.
        for (int row = 1; row <= 4; ++row)
            for (const char *part : {"Name", "Model", "Maker"})
                edits.append({QStringLiteral("Edit%1").arg(n++),
                              QStringLiteral("Equipment%1%2").arg(row).arg(QLatin1String(part))});
        n = 59;
        // The staff grid runs from Edit59 with four parts per row. Edit63 starts row 2, so Edit64
        // is Staff2Position, and Edit74 is Staff4Speciality.
        for (int row = 1; row <= 4; ++row)
            for (const char *part : {"Name", "Position", "ProfessionalTitle", "Speciality"})
                edits.append(
                    {QStringLiteral("Edit%1").arg(n++), QStringLiteral("Staff%1%2").arg(row).arg(QLatin1String(part))});
        // A distinct text for each edit; the product name stays fit for a file name, the date parts are numbers.
        const QHash<QString, QString> own = {{"Edit5", QStringLiteral("一次性使用无菌注射器")},
                                             {"Edit75", QStringLiteral("2024")},
                                             {"Edit76", QStringLiteral("5")},
                                             {"Edit77", QStringLiteral("18")}};
        // A control found in own keeps its own text; any other gets a text built from its name.
        // For example, Edit1 gives 内容·Edit1（临床试验）, while Edit5 gives the product name.
        for (const auto &[edit, field] : edits)
            t.edits.append(
                {edit, field, own.value(edit, QStringLiteral("内容·") + edit + QStringLiteral("（临床试验）"))});
        t.memos = {{QStringLiteral("Edit46"), QStringLiteral("EmergencyCapability"), {}},
                   {QStringLiteral("Edit47"), QStringLiteral("InstitutionOpinion"), {}},
                   {QStringLiteral("Edit58"), QStringLiteral("LeaderQualifications"), {}}};
        t.combos = {{QStringLiteral("edit8"), QStringLiteral("ProductClass"), {}}};
        // The three listed classes are the items the fill cases choose among or type over.
        t.comboItems
            = {{"edit8", QStringList{QStringLiteral("第一类"), QStringLiteral("第二类"), QStringLiteral("第三类")}}};
        // The submitted materials 1 to 10 (SubmittedMaterials).
        for (int box = 21; box <= 30; ++box)
            t.boxes << QStringLiteral("edit%1").arg(box);
        // Four printed pages, matching the four entries of pageNames below, whose first entry is
        // empty.
        t.printedPages = 4;
        t.screen = KindScreenYPZCSQ_JK();
        // The printout: the cover with the product, applicant and clinical unit on their fill-in
        // rules, a mark for every materials box with its "+" or "±", the date parts before their
        // words, the notes with their quotation marks, the memos' lines.
        {
            // The printout is filled through this reference, in place inside t.
            TKindPrintout &p = t.printout;
            p.pageNames
                = QStringList{QString(), QStringLiteral("Page4"), QStringLiteral("Page1"), QStringLiteral("Page2")};
            p.minRules = 5;
            p.rulesAtLeftEdge = {{3, 1}};  // the staff sheet's rule at the paper's edge
            // These are the cover's names for product, applicant and clinical unit, plus edit75,
            // all on page 0. The first three are the same names the cover values print under.
            p.underlined = {{0, "scpmc"}, {0, "ssqdw"}, {0, "slcdw"}, {0, "edit75"}};
            p.texts
                = {{0, QStringLiteral("医疗器械产品临床试验方案")},
                   {1, QStringLiteral(
                           "2.表中\"+\"符号表示必须提交的资料，\"±\"符号表示根据实际情况和审查需要而提交的资料。")},
                   {1, QStringLiteral("4.III类产品申请\"可供临床试验用证明\"，需提交第1、2、3、6、7、8、9项资料。")}};
            // These item texts follow the printout's wording, not the screen's labels. The sign is
            // printed with each item's mark.
            const struct {
                const char *box, *item, *sign;
            } materials[] = {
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
            // Each box yields one mark with its item and sign on page index 1, the second printed
            // page.
            for (const auto &m : materials)
                p.marks.append({QString::fromLatin1(m.box),
                                1,
                                QString::fromUtf8(m.item),
                                QString::fromUtf8(m.sign),
                                {},
                                {},
                                false,
                                {},
                                true});
            const QStringList all{"edit21", "edit22", "edit23", "edit24", "edit25",
                                  "edit26", "edit27", "edit28", "edit29", "edit30"};
            // The third case is exactly the boxes whose sign is "+": every one except edit22 and
            // edit24.
            p.markCases = {{"none ticked", {}, {}},
                           {"all ticked", all, {}},
                           {"those that must be submitted",
                            {"edit21", "edit23", "edit25", "edit26", "edit27", "edit28", "edit29", "edit30"},
                            {}},
                           {"the second and the last", {"edit22", "edit30"}, {}},
                           {"the first, fields of the tables",
                            {"edit21"},
                            {{"Edit31", QStringLiteral("心电监护仪")}, {"Edit74", QStringLiteral("心血管内科")}}}};
            // Fields 5, 1 and 15 of the application table print on the cover as well; an empty one
            // prints an empty line.
            const auto cover = [](const char *tag, const char *edit, const QString &value, const char *onCover) {
                // Each value ties a screen edit to the cover name it also prints under on page 0,
                // so one entered text is checked in two places.
                return TPrintedValue{QString::fromUtf8(tag),
                                     QString::fromLatin1(edit),
                                     value,
                                     1,
                                     {},
                                     false,
                                     {},
                                     {{0, QString::fromLatin1(onCover)}}};
            };
            // The first three cases fill the three cover fields, and the last three leave the same
            // fields empty.
            p.values = {cover("product on the cover", "Edit5", QStringLiteral("一次性使用血液透析器"), "scpmc"),
                        cover("applicant on the cover", "Edit1", QStringLiteral("上海某某医疗器械有限公司"), "ssqdw"),
                        cover("clinical unit on the cover", "Edit15", QStringLiteral("复旦大学附属中山医院"), "slcdw"),
                        cover("no product name", "Edit5", QString(), "scpmc"),
                        cover("no applicant", "Edit1", QString(), "ssqdw"),
                        cover("no clinical unit", "Edit15", QString(), "slcdw")};
            // Two product names for the same cover field, given one after the other.
            p.reprint = {cover("", "Edit5", QStringLiteral("导管"), "scpmc"),
                         cover("", "Edit5", QStringLiteral("球囊"), "scpmc")};
            // Sample texts for the three date parts on page 0, printed before the words of the
            // given date text.
            p.date = {0,
                      QStringLiteral(" 年      月       日"),
                      {{"Edit75", QStringLiteral("2024")},
                       {"Edit76", QStringLiteral("12")},
                       {"Edit77", QStringLiteral("31")}}};
            p.memos = {{"Edit46", 2}, {"Edit47", 2}, {"Edit58", 3}};
            // The memo text contains a line break, so this case checks that Edit46 prints over two
            // lines.
            p.memoCases = {{"emergency capability in two lines",
                            {{"Edit46", QStringLiteral("急诊科二十四小时值班\n配备除颤仪 [2台]")}},
                            {"Edit46"}}};
        }

        // Builds the expected memo texts, keyed by control name.
        const auto memos = [](const QString &emergency, const QString &opinion, const QString &leader) {
            return QHash<QString, QString>{{"Edit46", emergency}, {"Edit47", opinion}, {"Edit58", leader}};
        };
        // The value lists the ticked box numbers joined by |$$|, where box edit(20+k) stands for
        // k. For example, edit21, edit24 and edit30 give 1|$$|4|$$|10.
        const auto materials = [](const QString &value) {
            return QHash<QString, QString>{{"SubmittedMaterials", value}};
        };
        // Each combo entry pairs an index with a typed text. Index 2 picks the third listed class.
        // The -1 entries carry a text instead: one not in the list, and one that matches the first
        // item.
        t.fills = {
            {"every box, a listed class, memos of several lines",
             t.boxes,
             memos(QStringLiteral("具备急救室\n配备除颤仪、呼吸机\n\n二十四小时值班"), QStringLiteral("同意承担"),
                   QStringLiteral("主任医师\n从事心血管介入二十年")),
             {{"edit8", {2, {}}}},
             {},
             {},
             materials(QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6|$$|7|$$|8|$$|9|$$|10"))},
            {"no box, a class of the applicant's own words, empty memos",
             {},
             memos(QString(), QString(), QString()),
             {{"edit8", {-1, QStringLiteral("第二类（体外诊断试剂）")}}},
             {},
             {},
             materials(QString())},
            {"first, fourth and last box, a class typed as listed",
             {"edit21", "edit24", "edit30"},
             memos(QStringLiteral("见附件"), QString(), QStringLiteral("一行")),
             {{"edit8", {-1, QStringLiteral("第一类")}}},
             {},
             {},
             materials(QStringLiteral("1|$$|4|$$|10"))},
        };
        // Only the product name reaches the file name, with its spaces kept. A filled applicant
        // alone gives no name text.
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
