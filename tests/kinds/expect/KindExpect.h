#pragma once
// What a kind is expected to be, one table per kind in a header of its own (ExpectYPZCSQ.h, ...):
// the values its catalogue row and its window must hold (TKindExpect), and the kind's own controls
// with the fields they are saved in, the cases the kind tests run over them, its printout and its
// screen (TKindTable). Tests compare the catalogue against these; everything else reads the
// catalogue row itself.

#include <QColor>
#include <QDate>
#include <QHash>
#include <QList>
#include <QSize>
#include <QString>
#include <QStringList>

struct TKindExpect {
    const char *className;
    const char *formName;
    const char *caption;
    const char *formTitle;
    const char *configFile;
    const char *configType;
    const char *kindTag;
    int copies;
    const char *productEdit;  // "" when the kind sets no product-name control
};

// A control, the field of the definition file it is saved in, and for an edit the text typed
// into it in a filled form.
struct TControlField {
    QString control;
    QString field;
    QString text;
};

// A text that belongs to a check box: enabled, and kept, only while the box is ticked.
struct TDependentText {
    QString box;  // empty: the kind has none
    QString edit;
    QString field;
    QString groupField;  // the field of the box's group
    QStringList otherBoxes;  // the other boxes of the group, which govern nothing
    QString groupWithOthers;  // the group's field with every other box ticked
};

// How a combo box is filled: an entry of its list chosen with the arrow keys, or a text typed.
struct TComboFill {
    int entry = -1;  // index in the list, or -1 for the typed text
    QString typed;
};

// One way of filling the whole form.
struct TFillCase {
    QString tag;
    QStringList ticked;
    QHash<QString, QString> memos;  // memo -> text, lines parted by '\n'
    QHash<QString, TComboFill> combos;  // combo boxes left out stay empty
    QHash<QString, QDate> dates;  // pickers left out keep no date
    QString dependentText;  // typed into the dependent text when its box is ticked
    QHash<QString, QString> fields;  // what the boxes' fields must hold
};

// Texts typed before a backup, and the part of the data file name they give.
struct TNameCase {
    QString tag;
    QList<QPair<QString, QString>> typed;  // control -> text
    QString namePart;  // between the kind tag and "_" + code
};

// A name that no data file name can hold: refused when saving, with one message.
struct TRefusedName {
    QString tag;
    QString control;
    QString text;
    QString command;  // the main window's action
    QString messageStart;  // how the message begins; empty: only that it claims no success
};

// ---- The printout ----

// A check box's mark on the printout (its object is named like the box): "■" when ticked, "□"
// when not, after the static text it belongs to, on its line; sign: a text that stands once on
// that line before the mark ("+"), or empty.
struct TPrintedMark {
    QString box = {};
    int page = 0;
    QString label = {};  // empty: the mark stands on no text of its own
    QString sign = {};
    QString between = {};  // a data object that stands between the text and the mark, or empty
    QString column = {};  // the static text heading the column the mark stands in, or empty
    bool ruled = false;  // the sign's column ruled off on both sides
    QString row = {};  // a static text whose height holds the mark's text (a table row), or empty
    // The mark stands first on its line: right of it only a text beginning with label, then the
    // sign; the marks so placed go down the page in the order listed.
    bool textAfter = false;
};

// Two data objects of a page: on one line, or the first above the second.
struct TPrintedPair {
    int page = 0;
    QString first = {};
    QString second = {};
    bool sameLine = true;
};

// A static text of the printout, once on its page, whole.
struct TPrintedText {
    int page = 0;
    QString text = {};
    QString font = {};  // empty: any
    double size = 0;  // 0: any; < 0: larger than its absolute value
    bool bold = false;  // true: must be bold
    QStringList lines = {};  // the printed lines, when stated
    QString sameLineAs = {};  // a data object the text labels, on the text's line
    bool rightOfObject = false;  // the text follows that object on its line
};

// How often a sign prints on a page, and in which size.
struct TPrintedSign {
    int page = 0;
    QString text = {};
    int count = 0;
    double size = 0;  // 0: any
};

// Boxes ticked and texts typed before a print; the marks and the typed texts then print.
struct TMarkCase {
    QString tag = {};
    QStringList ticked = {};
    QHash<QString, QString> typed = {};  // edit -> text, printed in the object of the edit's name
};

// A value typed into an edit and printed in the object of the edit's name on its page.
struct TPrintedValue {
    QString tag = {};
    QString edit = {};
    QString value = {};
    int page = 0;
    QString label = {};  // the static text on the value's line, the nearest left of it; or empty
    bool oneLine = false;  // printed on one line, cut where its box ends
    QString tick = {};  // a box ticked first, or empty
    QList<QPair<int, QString>> alsoIn = {};  // other objects that print the same value, by page
};

// A memo printed in the object of its name, below its heading, with its line breaks.
struct TPrintedMemo {
    QString memo = {};
    int page = 0;
    QString heading = {};  // the static text above it, or empty
    bool boldHeading = false;
    QString above = {};  // the static text below it, or empty
    double minHeight = 0;
    double minWidth = 0;
};

struct TMemoCase {
    QString tag = {};
    QHash<QString, QString> texts = {};  // memo -> text, lines parted by '\n'
    QStringList exactLines = {};  // memos whose typed lines each print as one line
};

// A date typed in parts, each printed right-aligned before its word, in order on one line.
struct TPrintedDate {
    int page = 0;
    QString words = {};  // the static text of the words
    QList<QPair<QString, QString>> parts = {};  // edit -> text, year first
};

// The same choice in every combo box of the printout: the list entry, or the text typed followed
// by the combo box's name when entry is -1.
struct TComboCase {
    QString tag = {};
    int entry = -1;
    QString typed = {};
};

// A whole form filled as an applicant would: every value then prints whole in its object.
struct TFullForm {
    QList<TPrintedValue> values = {};  // tag unused
    QHash<QString, int> comboEntries = {};
    QStringList ticked = {};
    QHash<QString, QString> memos = {};  // memo -> text
};

struct TKindPrintout {
    QStringList pageNames = {};  // the template page of each printed page
    QSize paper = {};  // stated exactly; else A4 within a tenth of a millimetre
    double codeLabelSize = 0;  // the code label's font size, when stated
    bool ruleBelowCode = false;  // a rule of the table may reach below the code line
    QList<TPrintedText> texts = {};
    int staticTexts[4] = {-1, -1, -1, -1};  // static texts per page, when stated
    QList<TPrintedMark> marks = {};
    QList<TPrintedSign> signs = {};
    QList<TMarkCase> markCases = {};
    QList<TPrintedValue> values = {};
    QList<TPrintedMemo> memos = {};
    QList<TMemoCase> memoCases = {};
    QList<QPair<int, QString>> blankOnNew = {};  // data objects that print nothing on a new form, by page
    QStringList combos = {};  // combo boxes printed on the first page
    QList<TComboCase> comboCases = {};
    TFullForm fullForm;  // no values: not stated
    QList<TPrintedPair> pairs = {};
    int templateDataObjects = -1;  // the data objects of the template alone, when stated
    QList<QPair<int, QString>> underlined = {};  // data objects standing on a fill-in rule, by page
    QList<QPair<int, int>> rulesAtLeftEdge = {};  // page -> rules drawn at the paper's left edge
    int minRules = 0;  // rules every page has more than
    TPrintedDate date = {};  // no parts: not stated
    // A value typed, printed, replaced and printed again: the same pages, the new value.
    QList<TPrintedValue> reprint = {};  // the first value and the second
};

// ---- The screen ----

// Edges and measures of a widget, in the coordinates of the group (or page) being checked.
// TextLeft is where a label's text begins after its indent, TextEnd where it ends, TextWidth its
// width; Zero measures nothing, for comparing sizes with a part of a width.
enum class TEdge { Zero, Left, Right, Top, Bottom, CentreX, CentreY, Width, Height, TextLeft, TextEnd, TextWidth };
enum class TCmp { Less, Greater, AtMost, AtLeast, Equal, Near };

// How a widget stands to another: edge a of widget a compared with edge b of widget b, plus part
// of b's width and offset pixels (Near: within tolerance). Widgets are named by object name, or by
// the text of the one label that reads it; in a control's row "@" is the control, "@label" its
// label and "" its group.
struct TRel {
    QString a = {};
    TEdge edgeA = TEdge::Left;
    TCmp cmp = TCmp::Less;
    QString b = {};
    TEdge edgeB = TEdge::Left;
    double part = 0;
    int offset = 0;
    int tolerance = 0;
    QString midwayTo = {};  // b's edge is taken midway between b and this widget
};

// Short names for the tables of the screen.
namespace kx {
constexpr TEdge Zero = TEdge::Zero, Left = TEdge::Left, Right = TEdge::Right, Top = TEdge::Top, Bottom = TEdge::Bottom,
                CentreX = TEdge::CentreX, CentreY = TEdge::CentreY, Width = TEdge::Width, Height = TEdge::Height,
                TextLeft = TEdge::TextLeft, TextEnd = TEdge::TextEnd, TextWidth = TEdge::TextWidth;
constexpr TCmp Less = TCmp::Less, Greater = TCmp::Greater, AtMost = TCmp::AtMost, AtLeast = TCmp::AtLeast,
               Equal = TCmp::Equal, Near = TCmp::Near;
}  // namespace kx

// a stands on b's line: a's middle lies within b's height.
inline QList<TRel> OnLineOf(const QString &a, const QString &b)
{
    return {{a, TEdge::CentreY, TCmp::AtLeast, b, TEdge::Top},
            {a, TEdge::CentreY, TCmp::AtMost, b, TEdge::Bottom, 0, 1}};
}

// a stands below b and above c (either may be empty).
inline QList<TRel> Between(const QString &a, const QString &b, const QString &c)
{
    QList<TRel> rels;
    if (!b.isEmpty())
        rels.append({a, TEdge::Top, TCmp::Greater, b, TEdge::Bottom});
    if (!c.isEmpty())
        rels.append({a, TEdge::Bottom, TCmp::Less, c, TEdge::Top});
    return rels;
}

// The control's edge against a part of its group's width (from the group's left edge; for
// Width, a part of the width itself).
inline TRel InGroup(TEdge edge, TCmp cmp, double part, int offset = 0)
{
    return {QStringLiteral("@"), edge, cmp, QString(), edge == TEdge::Width ? TEdge::Zero : TEdge::Left, part, offset};
}

enum class TCls { Edit, Memo, Check, Combo, Date };

// Where the label that names a control stands: on its line to its left (Buddy: and it is the
// label's buddy), the check box's own caption, right of a check box, or none.
enum class TLabelAt { None, Left, Buddy, Caption, Right };

// An input control of the screen, in reading order.
struct TScreenRow {
    int page = 0;
    QString control = {};
    TCls cls = TCls::Edit;
    QString label = {};
    TLabelAt at = TLabelAt::Left;
    bool apart = false;  // the control stands away from its label (a box in a record column)
    QList<TRel> place = {};  // where it stands
    QString group = {};  // the group holding it; empty: the page's group
};

struct TScreenGroup {
    QString name;
    QString title;
    QSize size;
};

struct TScreenPage {
    QString sheet;
    QString caption;
    QString scroll;
    int range = 0;  // the scroll box's height
    QList<TScreenGroup> groups = {};  // the groups of the scroll box, top to bottom
    QString group = {};  // the group of the page's input controls
    QStringList clipped = {};  // the groups whose contents must show whole; empty: all
};

// The data-check group: the code edit, its parent and its width.
struct TDataCheck {
    QString group;
    QSize size;
    QString codeParent;
    int codeWidth = 0;
    bool fixedWidth = false;  // the code edit keeps its width whatever the layout
};

// A group that covers the data-check group exactly, with a hint of its own and the hidden code.
struct TCoverGroup {
    QString group = {};  // empty: the kind has none
    QString title = {};
    QString hint = {};  // the hint label, first on the line
    QString hintText = {};
};

// A memo with the texts above it.
struct TScreenMemo {
    QString control;
    int height = 0;
    QStringList headings = {};  // top to bottom, the last right above the memo
    QString beside = {};  // a note on the first heading's line, right of it
    QString after = {};  // the control the headings follow
    bool buddy = false;  // the first heading is the memo's buddy
    int gap = 20;  // the memo begins less than this below its texts
};

// How a label or group looks.
struct TLook {
    QString widget;
    QString family = {};  // empty: any
    double size = 0;  // 0: any
    int bold = -1;  // -1: any
    QColor colour = {};  // invalid: any
    bool centred = false;  // its text centred
};

// A label whose text takes several lines, in units of the font's line spacing.
struct TLabelLines {
    QString text;
    bool wraps = false;  // wrapped at the label's width
    double neededOver = 0;  // the height its text needs exceeds this
    double neededUnder = 0;  // 0: no bound
    double heightAtLeast = 0;  // the height it is given
};

// A list of notes under a heading that stands above their middle.
struct TNotes {
    QString group = {};  // empty: the kind has none
    int page = 0;
    QString heading = {};
    QStringList lines = {};
};

// Rows of edits under column headings, numbered row by row.
struct TGrid {
    int page;
    QString group;
    QString heading;
    QStringList columns;
    int first;  // the number of the first edit
    int rows;
};

// Edits lying over the blanks of a printed line of words.
struct TDatePart {
    QString edit;
    int width;
    QString before;  // the word before the blank
    QString after;  // the word after it
};
struct TDateLine {
    int page = 0;
    QString group = {};
    QString text = {};  // empty: the kind has none
    QList<TDatePart> parts = {};
};

struct TKindScreen {
    QList<TScreenPage> pages;
    TDataCheck check;
    TCoverGroup cover;
    QList<TScreenRow> rows;  // every input control but the codes
    QHash<QString, QString> initialTexts;  // edits holding a text at creation
    QDate pickerDate;  // the date pickers show at creation
    QList<QPair<int, TRel>> relations;  // page -> how texts and controls stand
    QList<TScreenMemo> memos;
    QList<TLook> looks;
    QList<TLabelLines> lines;
    TNotes notes;
    QList<TGrid> grids;
    TDateLine dateLine;
    QList<QPair<QString, QString>> fieldLabels;  // object -> the label naming it
    QList<QPair<QString, QString>> overlaps;  // widgets that lie over one another by design
};

struct TKindTable {
    QString pages;  // the tab widget of the form's pages
    QList<TControlField> edits;
    QList<TControlField> memos;
    QList<TControlField> combos;
    QHash<QString, QStringList> comboItems;  // lists the kind states itself, besides the definition file's
    QList<TControlField> pickers;
    QStringList boxes;
    TDependentText dependent;
    QString cryptCode;  // a hidden code control, or empty
    int printedPages = 0;
    QString firstPagePrints;  // a text the first printed page holds, or empty
    QStringList printedPageNames;  // template page names of the printed pages, when stated
    TKindPrintout printout;  // empty: the kind's printout is tested elsewhere
    TKindScreen screen;
    QList<TFillCase> fills;
    QList<TNameCase> names;
    QList<TRefusedName> refused;

    const TControlField *Edit(const QString &control) const
    {
        for (const TControlField &e : edits)
            if (e.control == control)
                return &e;
        return nullptr;
    }
};
