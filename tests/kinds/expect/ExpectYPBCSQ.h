/*
 * Holds the expected facts for the change and re-issue form as data for the kind tests: an
 * identity record, a two-page screen layout, and a table of edits, memos, check boxes, printout
 * checks, fill cases and file-name cases. KindScreenYPBCSQ places most rows by relations measured
 * on the span of the full-width edit Edit8, and places memos and material boxes against their
 * group. KindTableYPBCSQ builds its table once and embeds that screen. The same control names
 * recur in the boxes, the printout marks, the mark cases and the joined field values, so renaming
 * a control means changing every list that names it.
 */
#pragma once
// The change and re-issue form (变更).

#include "KindExpect.h"

// Only literals, so the record is a compile-time constant; each string is compared as written, and
// the doubled backslashes in the path stand for single ones in the compared value.
inline constexpr TKindExpect kExpectYPBCSQ
    = {"TFrmYPBCSQ", "FrmYPBCSQ", "变更/补办申请", "医疗器械变更补办申请表", ".\\sys\\APPFBCSQ.xml", "医疗器械变更申请",
       "变更",       2,           "Edit1"};

// The screen: the change items with their own captions, the submitted-materials list with its
// record column. The field area of page 1 is the span of the full-width edit "企 业 名 称"
// (Edit8); halves and thirds are of that span.
inline TKindScreen KindScreenYPBCSQ()
{
    using namespace kx;
    TKindScreen s;
    const QString title = QStringLiteral("注  册  申  报  产  品  登  记");
    // Each page gives its tab, caption, scroll box, 1300 and its groups with captions and sizes;
    // page 1 stacks the check group over the form group, and each page's last value repeats one of
    // its own group names.
    s.pages = {{"TabSheet1",
                "第一页",
                "ScrollBox1",
                1300,
                {{"GroupBox3", "数据校验", {749, 41}}, {"GroupBox1", title, {749, 692}}},
                "GroupBox1"},
               {"TabSheet2", "第二页", "ScrollBox3", 1300, {{"GroupBox2", title, {749, 749}}}, "GroupBox2"}};
    s.check = {"GroupBox3", {749, 41}, "GroupBox3", 109};

    const QString field = QStringLiteral("Edit8");
    // Every near relation here carries the same trailing 0 and 12. The part defaults to 0, so
    // near("@", Right, CentreX) compares with Edit8's centre itself, while column and the thirds
    // pass fractions measured from Edit8's left edge.
    const auto near = [&](const QString &a, TEdge edge, TEdge fieldEdge, double part = 0) {
        return TRel{a, edge, Near, field, fieldEdge, part, 0, 12};
    };
    const TRel fromLeft = {"@", Left, Equal, field, Left};
    const TRel toRight = {"@", Right, Equal, field, Right};
    const QList<TRel> full = {fromLeft, toRight};
    // The halves meet at Edit8's centre: the left half starts flush with Edit8 and ends near its
    // centre, while the right half lets its "@label" start near the centre and ends flush with
    // Edit8's right.
    const QList<TRel> leftHalf = {fromLeft, near("@", Right, CentreX)};
    const QList<TRel> rightHalf = {near("@label", Left, CentreX), toRight};
    // Column k of three: for k = 2 the left edge is near Edit8's left plus 1/3 of its span and the
    // right stays below the left plus 2/3; k = 3 gives 2/3 and 1. The "3." keeps the division in
    // double, since integer (k - 1) / 3 would be 0 for every k up to 3.
    const auto column = [&](int k) {
        return QList<TRel>{near("@", Left, Left, (k - 1) / 3.), {"@", Right, Less, field, Left, k / 3.}};
    };
    // The span is split at 1/3 and 2/3: columns23 lets the label start at the first third,
    // leftTwoThirds ends near 2/3, and rightThird's label starts there and runs to Edit8's right.
    const QList<TRel> columns23 = {near("@label", Left, Left, 1 / 3.), toRight};
    const QList<TRel> leftTwoThirds = {fromLeft, near("@", Right, Left, 2 / 3.)};
    const QList<TRel> rightThird = {near("@label", Left, Left, 2 / 3.), toRight};
    // Memos must start within the first twentieth of their group and end past nineteen twentieths;
    // for the 749-pixel width that is left below about 37 and right beyond about 712.
    const QList<TRel> memo = {InGroup(Left, Less, 1 / 20.), InGroup(Right, Greater, 19 / 20.)};
    // Under the heading of the record column, at the group's right.
    const QString record = QStringLiteral("企 业 提 交 材 料纪录");
    // A material's box must start past 3/4 of its group, about 562 of 749, stay within the record
    // heading's left and right, have its centre near the heading's centre, and lie below the
    // heading.
    const QList<TRel> inRecord = {InGroup(Left, Greater, 3 / 4.),
                                  {"@", Left, AtLeast, record, Left},
                                  {"@", Right, AtMost, record, Right},
                                  {"@", CentreX, Near, record, CentreX, 0, 0, 12},
                                  {"@", Top, Greater, record, Bottom}};
    // Edit26 must be between a quarter and two fifths of the group wide, about 187 to 300 of 749,
    // and end before edit25, its box, begins.
    const QList<TRel> afterItem
        = {InGroup(Width, Greater, 1 / 4.), InGroup(Width, Less, 2 / 5.), {"@", Right, Less, "edit25", Left}};

    // Edit rows carry their label to the left of the box; item rows are check boxes whose own
    // caption is the label. Both are on page 0 and take their place as an argument.
    const auto edit = [](const char *label, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Edit, label, TLabelAt::Left, false, place};
    };
    const auto item = [](const char *caption, const char *control, const QList<TRel> &place) {
        return TScreenRow{0, control, TCls::Check, caption, TLabelAt::Caption, false, place};
    };
    // Material rows go on page 1 and share inRecord, which the lambda captures by reference
    // instead of taking a place argument.
    const auto material = [&](const char *label, const char *control) {
        return TScreenRow{1, control, TCls::Check, label, TLabelAt::Left, true, inRecord};
    };
    // Edit8's own place is full, which relates it to itself. edit6 reuses column(1), so change
    // items 1 and 4 share the first third. Edit26 is listed before edit25, the box it belongs to.
    s.rows = {
        edit("产 品 名 称", "Edit1", leftHalf),
        edit("注 册 证 号", "Edit2", rightHalf),
        item("1.注册产品名称", "edit3", column(1)),
        item("2.生产企业名称", "edit4", column(2)),
        item("3.生产企业地址", "edit5", column(3)),
        item("4.注册产品规格型号", "edit6", column(1)),
        edit("5.其它：", "Edit7", columns23),
        edit("企 业 名 称", "Edit8", full),
        edit("企业注册地址", "Edit9", leftTwoThirds),
        edit("邮政编码", "Edit10", rightThird),
        edit("生产场所地址", "Edit11", leftTwoThirds),
        edit("邮政编码", "Edit12", rightThird),
        edit("联  系  人", "Edit13", leftTwoThirds),
        edit("联 系 地 址", "Edit14", leftTwoThirds),
        edit("邮政编码", "Edit15", rightThird),
        edit("联 系 电 话", "Edit16", leftTwoThirds),
        edit("传       真", "Edit17", rightThird),
        edit("电 子 信 箱", "Edit18", leftTwoThirds),
        {0, "Edit19", TCls::Memo, {}, TLabelAt::None, false, memo},
        {1, "edit20", TCls::Memo, {}, TLabelAt::None, false, memo},
        material("1.\t上海市医疗器械产品注册证变更申请表", "edit21"),
        material("2.\t原产品注册证及认可表", "edit22"),
        material("3.\t新生产企业许可证或备案表", "edit23"),
        material("4.\t相关的证明文件", "edit24"),
        material("5.          产品使用说明书", "edit30"),
        {1, "Edit26", TCls::Edit, "6\t其他", TLabelAt::Left, false, afterItem},
        material("6\t其他", "edit25"),
    };

    // "变 更 项 目" heads the change items: left of the first line of boxes, below the product.
    const QString items = QStringLiteral("变 更 项 目");
    // The three lists are joined with + and every relation is added for page 0: the heading is on
    // edit3's line, ends left of edit3, and lies between Edit1 and an empty second control.
    for (const TRel &rel :
         OnLineOf("edit3", items) + QList<TRel>{{items, Right, Less, "edit3", Left}} + Between(items, "Edit1", {}))
        s.relations.append({0, rel});
    // The materials' headings side by side, below the memo and above the first item; the item
    // texts under the first, its text over the middle of the item column.
    const QString materials = QStringLiteral("企 业 提 交 材 料");
    const QString first = QStringLiteral("1.\t上海市医疗器械产品注册证变更申请表");
    // All relations go to page 1. The headings share one line, the materials heading first; it
    // lies below edit20 and above the first item, whose text ends left of the record heading. The
    // last relation compares the heading's width with its own text width.
    for (const TRel &rel : OnLineOf(record, materials)
                               + QList<TRel>{{materials, Right, Less, record, Left},
                                             {materials, Top, Greater, "edit20", Bottom},
                                             {materials, Bottom, Less, first, Top},
                                             {first, Right, Less, record, Left},
                                             {materials, CentreX, Near, first, Left, 0, 0, 39, record},
                                             {materials, Width, AtLeast, materials, TextWidth}})
        s.relations.append({1, rel});

    // The headings set the limits the form states: 700 characters in Edit19 on page 1, the rest on
    // page 2, and 900 in edit20.
    s.memos
        = {{"Edit19",
            181,
            {"变更内容及原因(续)：", "(注意：由于打印原因，此处填写字数不要超过700，超过部分请在第二页中填写。)"},
            {},
            "Edit18",
            false,
            30},
           {"edit20", 237, {"变更内容及原因(续)：(注意：由于打印原因，此处填写字数不要超过900)"}, {}, {}, false, 30}};
    s.looks = {{materials, "仿宋_GB2312", 12, -1, {}, true}, {record, "仿宋_GB2312", 10.5}};
    return s;
}

// The lambda runs once, on the first call; every later call returns a reference to the same static
// table, and C++11 guarantees that this first initialisation happens once even when several
// threads call.
inline const TKindTable &KindTableYPBCSQ()
{
    static const TKindTable table = [] {
        TKindTable t;
        t.pages = QStringLiteral("PageControl1");
        const QList<QPair<const char *, const char *>> edits = {
            {"Edit1", "ProductName"},
            {"Edit2", "CertificateNo"},
            {"Edit7", "OtherChangeItem"},
            {"Edit8", "EnterpriseName"},
            {"Edit9", "RegisteredAddress"},
            {"Edit10", "RegisteredPostcode"},
            {"Edit11", "ProductionSiteAddress"},
            {"Edit12", "ProductionSitePostcode"},
            {"Edit13", "ContactPerson"},
            {"Edit14", "ContactAddress"},
            {"Edit15", "ContactPostcode"},
            {"Edit16", "ContactPhone"},
            {"Edit17", "ContactFax"},
            {"Edit18", "ContactEmail"},
            {"Edit26", "OtherMaterial"},
        };
        for (const auto &[edit, field] : edits) {
            const QString name = QString::fromLatin1(edit);
            // Each edit's value names its control, which keeps all values distinct; Edit9, for
            // example, gets 变更内容·Edit9（上海）.
            QString text = QStringLiteral("变更内容·") + name + QStringLiteral("（上海）");
            if (name == QLatin1String("Edit1"))  // the product name becomes part of the file name
                text = QStringLiteral("一次性使用无菌注射器（带针）");
            else if (name == QLatin1String("Edit10") || name == QLatin1String("Edit12")
                     || name == QLatin1String("Edit15"))
                text = QStringLiteral("2000") + name.mid(4);
            t.edits.append({name, QString::fromLatin1(field), text});
        }
        t.memos = {{QStringLiteral("Edit19"), QStringLiteral("ChangeDescription"), {}},
                   {QStringLiteral("edit20"), QStringLiteral("ChangeDescriptionContinued"), {}}};
        // The change items 1 to 4 (ChangeItems), the submitted materials 1 to 6 (SubmittedMaterials).
        t.boxes = QStringList{"edit3",  "edit4",  "edit5",  "edit6",  "edit21",
                              "edit22", "edit23", "edit24", "edit30", "edit25"};
        t.printedPages = 2;
        // The table holds the screen that KindScreenYPBCSQ builds, so a layout change there
        // reaches the table without further edits here.
        t.screen = KindScreenYPBCSQ();

        // The printout: the change items' marks after their texts in the row of "变 更 项 目", the
        // materials' marks in the record column, the description memos, postcodes and the
        // telephone on one line, every value in its object.
        TKindPrintout &p = t.printout;
        p.pageNames = QStringList{QString(), QStringLiteral("Page4")};
        p.paper = QSize(2101, 2969);
        p.templateDataObjects = 29;  // 27 input controls, the code and the second page's code
        const QString items = QStringLiteral("变 更 项 目");
        // The printed record heading has no spaces and uses 记, unlike the screen's heading string,
        // so each layout is matched against its own text.
        const QString record = QStringLiteral("企业提交材料记录");
        p.texts = {{0, QStringLiteral("上海市医疗器械产品注册证变更申请表"), QStringLiteral("黑体"), 18},
                   {0, items},
                   {0, QStringLiteral("简述变更内容及原因：")},
                   {1, record},
                   {1, QStringLiteral("变更内容及原因（续）:"), {}, 0, true}};
        const QList<QPair<const char *, const char *>> changeMarks = {{"edit3", "1. 注册产品名称"},
                                                                      {"edit4", "2. 生产企业名称"},
                                                                      {"edit5", "3. 生产企业地址"},
                                                                      {"edit6", "4. 注册产品规格型号"}};
        // Each change-item mark is on printed page 0 and refers to the 变 更 项 目 heading.
        for (const auto &[box, text] : changeMarks)
            p.marks.append({QString::fromLatin1(box), 0, QString::fromUtf8(text), {}, {}, {}, false, items});
        const QList<QPair<const char *, const char *>> materialMarks
            = {{"edit21", "1、上海市医疗器械产品注册证变更申请表"},
               {"edit22", "2、原产品注册证及认可表"},
               {"edit23", "3、新生产企业许可证或备案表"},
               {"edit24", "4、相关的证明文件"},
               {"edit30", "5、产品使用说明书"},
               {"edit25", "6、其他："}};
        // Material marks are on page 1 and refer to the printed record heading; only edit25, the
        // other material, also names edit26.
        for (const auto &[box, text] : materialMarks)
            p.marks.append({QString::fromLatin1(box),
                            1,
                            QString::fromUtf8(text),
                            {},
                            QString::fromLatin1(box) == QLatin1String("edit25") ? QStringLiteral("edit26") : QString(),
                            record});
        // The first two items on one line, the next two on the line below.
        p.pairs = {{0, "edit3", "edit4", true}, {0, "edit5", "edit6", true}, {0, "edit3", "edit5", false}};
        const QHash<QString, QString> other = {{"Edit7", QStringLiteral("生产场所名称变更")}};
        // Each case ticks the listed boxes; the four change-item cases also set Edit7, and the
        // materials case sets Edit26 instead.
        p.markCases
            = {{"items: none", {}, other},
               {"items 2 and 4", {"edit4", "edit6"}, other},
               {"items 1 and 3", {"edit3", "edit5"}, other},
               {"items: all four", {"edit3", "edit4", "edit5", "edit6"}, other},
               {"materials 2, 5 and other", {"edit22", "edit30", "edit25"}, {{"Edit26", QStringLiteral("产品标准")}}}};
        p.values = {
            {"registered address postcode", "Edit10", QStringLiteral("200000"), 0, {}, true},
            {"production site postcode", "Edit12", QStringLiteral("201203"), 0, {}, true},
            {"contact postcode", "Edit15", QStringLiteral("200040"), 0, {}, true},
            {"telephone with extension", "Edit16", QStringLiteral("021-63581234 转 8001 / 13912345678"), 0, {}, true},
            {"postcode too long for its box", "Edit10", QStringLiteral("200000 200000 200000"), 0, {}, true},
            {"other change item after 5", "Edit7", QStringLiteral("内容Edit7"), 0, QStringLiteral("5. 其他")},
            {"other material after 6", "Edit26", QStringLiteral("内容Edit26"), 1, QStringLiteral("6、其他：")},
        };
        // Every other edit: a typical value of a few characters for the small boxes, a longer one
        // elsewhere.
        for (const TControlField &e : t.edits)
            if (e.control != QLatin1String("Edit7") && e.control != QLatin1String("Edit26"))
                p.values.append({e.control, e.control,
                                 QStringList{"Edit10", "Edit12", "Edit15"}.contains(e.control)
                                     ? QStringLiteral("200") + e.control.mid(4)
                                     : QStringLiteral("内容") + e.control,
                                 0});
        p.memos
            = {{"Edit19", 0, QStringLiteral("简述变更内容及原因："), false, {}, 250},
               {"edit20", 1, QStringLiteral("变更内容及原因（续）:"), true, QStringLiteral("申请企业（盖章）："), 300}};
        // The description keeps an empty line between its two paragraphs, and the continuation has
        // two lines.
        p.memoCases = {
            {"description with an empty line, continuation",
             {{"Edit19", QStringLiteral("一、生产企业名称由“上海甲医疗器械有限公司”变更为“上海乙医疗器械有限公司”。\n\n"
                                        "二、原因：企业改制，见[2024]第3号文件。")},
              {"edit20", QStringLiteral("三、规格型号增加 5ml、10ml 两种。\n四、其余不变。")}},
             {"edit20"}}};

        const auto memos = [](const QString &description, const QString &continued) {
            return QHash<QString, QString>{{"Edit19", description}, {"edit20", continued}};
        };
        // Joined field values give each ticked box's number within its own list, separated by
        // |$$|, and an empty string when none is ticked; ticking edit4 and edit6 gives 2|$$|4.
        const auto fields = [](const QString &changeItems, const QString &materials) {
            return QHash<QString, QString>{{"ChangeItems", changeItems}, {"SubmittedMaterials", materials}};
        };
        // The cases cover all ten boxes, none, a mixed set and only the last of each list, with
        // memo texts that lead or end with empty lines.
        t.fills = {
            {"every box, memos with line breaks",
             t.boxes,
             memos(QStringLiteral("生产企业名称由“甲公司”变更为“乙公司”。\n注册产品规格型号增加 5ml、10ml。"),
                   QStringLiteral("续：\n\n变更原因：企业改制[2024]第3号文。\n")),
             {},
             {},
             {},
             fields(QStringLiteral("1|$$|2|$$|3|$$|4"), QStringLiteral("1|$$|2|$$|3|$$|4|$$|5|$$|6"))},
            {"no box, empty memos", {}, memos(QString(), QString()), {}, {}, {}, fields(QString(), QString())},
            {"items 2 and 4, materials 1, 5 and other",
             {"edit4", "edit6", "edit21", "edit30", "edit25"},
             memos(QStringLiteral("一行说明"), QStringLiteral("第一行\n第二行\n第三行")),
             {},
             {},
             {},
             fields(QStringLiteral("2|$$|4"), QStringLiteral("1|$$|5|$$|6"))},
            {"only the last of each list",
             {"edit6", "edit25"},
             memos(QStringLiteral("\n前有空行"), QStringLiteral("后有空行\n\n")),
             {},
             {},
             {},
             fields(QStringLiteral("4"), QStringLiteral("6"))},
        };
        // The expected file name is the product name as typed, spaces, brackets, dot and
        // full-width ／ and ： included; with no product it is empty.
        t.names = {
            {"no product name", {}, {}},
            {"Chinese product name", {{"Edit1", QStringLiteral("医用电子体温计")}}, QStringLiteral("医用电子体温计")},
            {"spaces, brackets and a dot",
             {{"Edit1", QStringLiteral("X 射线机 (移动式) v2.1")}},
             QStringLiteral("X 射线机 (移动式) v2.1")},
            {"full-width slash and colon",
             {{"Edit1", QStringLiteral("注射器／针：一次性")}},
             QStringLiteral("注射器／针：一次性")},
        };
        // Every refusal is for Edit1 under the menu command given, and it expects a message
        // quoting the product: 注射器/针 gives 产品名称“注射器/针”中含有文件名不能使用的字符.
        const auto refused = [](const char *tag, const QString &product, const char *command) {
            return TRefusedName{QString::fromUtf8(tag), QStringLiteral("Edit1"), product, QString::fromLatin1(command),
                                QStringLiteral("产品名称“") + product + QStringLiteral("”中含有文件名不能使用的字符")};
        };
        // The ASCII slash, colon and question mark, characters that Windows file names cannot
        // hold, are refused, while the full-width forms in the names above are accepted.
        t.refused = {refused("slash, backup", QStringLiteral("注射器/针"), "mnuSaveNoExit"),
                     refused("colon, save and print", QStringLiteral("型号:A"), "mnuReport"),
                     refused("question mark, save and print", QStringLiteral("哪种?"), "mnuReport")};
        return t;
    }();
    return table;
}
