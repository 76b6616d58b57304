#pragma once
// The attachment page of a printed application: the last page, "newadd", holding the attachment
// text that a form kind's print hook builds, as long as it is, on as many pages as it takes.

#include <QString>

class TfrMemoView;
class TfrReport;

class TfrAttachment {
public:
    // Appends the attachment page "newadd" to the report: a master-data band that breaks across
    // pages and stretches, holding one text-only memo of the whole text. Returns the memo.
    static TfrMemoView *AddPage(TfrReport &report, const QString &text);

    // The name that marks the attachment page; compared exactly.
    static QString PageName() { return QStringLiteral("newadd"); }
};
