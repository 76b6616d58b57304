#pragma once
// What a kind is expected to be, one table per kind in a header of its own (ExpectYPZCSQ.h, ...):
// the values its catalogue row and its window must hold (TKindExpect), and the kind's own controls
// with the fields they are saved in and the cases the kind tests run over them (TKindTable). Tests
// compare the catalogue against these; everything else reads the catalogue row itself.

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
    QString groupField;        // the field of the box's group
    QStringList otherBoxes;    // the other boxes of the group, which govern nothing
    QString groupWithOthers;   // the group's field with every other box ticked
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
    QHash<QString, QString> memos;        // memo -> text, lines parted by '\n'
    QHash<QString, TComboFill> combos;    // combo boxes left out stay empty
    QHash<QString, QDate> dates;          // pickers left out keep no date
    QString dependentText;                // typed into the dependent text when its box is ticked
    QHash<QString, QString> fields;       // what the boxes' fields must hold
};

// Texts typed before a backup, and the part of the data file name they give.
struct TNameCase {
    QString tag;
    QList<QPair<QString, QString>> typed;  // control -> text
    QString namePart;                      // between the kind tag and "_" + code
};

// A name that no data file name can hold: refused when saving, with one message.
struct TRefusedName {
    QString tag;
    QString control;
    QString text;
    QString command;       // the main window's action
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
    QString column = {};   // the static text heading the column the mark stands in, or empty
    bool ruled = false;  // the sign's column ruled off on both sides
    QString row = {};      // a static text whose height holds the mark's text (a table row), or empty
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
    QString font = {};            // empty: any
    double size = 0;         // 0: any; < 0: larger than its absolute value
    bool bold = false;       // true: must be bold
    QStringList lines = {};       // the printed lines, when stated
    QString sameLineAs = {};      // a data object the text labels, on the text's line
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
    QString label = {};        // the static text on the value's line, the nearest left of it; or empty
    bool oneLine = false; // printed on one line, cut where its box ends
    QString tick = {};         // a box ticked first, or empty
    QList<QPair<int, QString>> alsoIn = {};  // other objects that print the same value, by page
};

// A memo printed in the object of its name, below its heading, with its line breaks.
struct TPrintedMemo {
    QString memo = {};
    int page = 0;
    QString heading = {};       // the static text above it, or empty
    bool boldHeading = false;
    QString above = {};         // the static text below it, or empty
    double minHeight = 0;
    double minWidth = 0;
};

struct TMemoCase {
    QString tag = {};
    QHash<QString, QString> texts = {};  // memo -> text, lines parted by '\n'
    QStringList exactLines = {};         // memos whose typed lines each print as one line
};

// A date typed in parts, each printed right-aligned before its word, in order on one line.
struct TPrintedDate {
    int page = 0;
    QString words = {};                          // the static text of the words
    QList<QPair<QString, QString>> parts = {};   // edit -> text, year first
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
    QList<TPrintedValue> values = {};     // tag unused
    QHash<QString, int> comboEntries = {};
    QStringList ticked = {};
    QHash<QString, QString> memos = {};   // memo -> text
};

struct TKindPrintout {
    QStringList pageNames = {};      // the template page of each printed page
    QSize paper = {};                // stated exactly; else A4 within a tenth of a millimetre
    double codeLabelSize = 0;   // the code label's font size, when stated
    bool ruleBelowCode = false; // a rule of the table may reach below the code line
    QList<TPrintedText> texts = {};
    int staticTexts[4] = {-1, -1, -1, -1};  // static texts per page, when stated
    QList<TPrintedMark> marks = {};
    QList<TPrintedSign> signs = {};
    QList<TMarkCase> markCases = {};
    QList<TPrintedValue> values = {};
    QList<TPrintedMemo> memos = {};
    QList<TMemoCase> memoCases = {};
    QList<QPair<int, QString>> blankOnNew = {};  // data objects that print nothing on a new form, by page
    QStringList combos = {};                     // combo boxes printed on the first page
    QList<TComboCase> comboCases = {};
    TFullForm fullForm;                     // no values: not stated
    QList<TPrintedPair> pairs = {};
    int templateDataObjects = -1;  // the data objects of the template alone, when stated
    QList<QPair<int, QString>> underlined = {};  // data objects standing on a fill-in rule, by page
    QList<QPair<int, int>> rulesAtLeftEdge = {};  // page -> rules drawn at the paper's left edge
    int minRules = 0;                             // rules every page has more than
    TPrintedDate date = {};                       // no parts: not stated
    // A value typed, printed, replaced and printed again: the same pages, the new value.
    QList<TPrintedValue> reprint = {};            // the first value and the second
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
    QString firstPagePrints;         // a text the first printed page holds, or empty
    QStringList printedPageNames;    // template page names of the printed pages, when stated
    TKindPrintout printout;  // empty: the kind's printout is tested elsewhere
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
