#pragma once
// What a kind is expected to be, one table per kind in a header of its own (ExpectYPZCSQ.h, ...):
// the values its catalogue row and its window must hold (TKindExpect), and the kind's own controls
// with the fields they are saved in and the cases the kind tests run over them (TKindTable). Tests
// compare the catalogue against these; everything else reads the catalogue row itself.

#include <QDate>
#include <QHash>
#include <QList>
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
