// Report filling: the document's values, and the memos' and check boxes' own texts, copied into
// the report's objects of the same names; groups print as marks.
#include "BindingNames.h"
#include "Components.h"
#include "ControlTypes.h"
#include "Errors.h"
#include "Prompts.h"
#include "UIHelper.h"
#include "UIHelperImpl.h"
#include "frReport.h"

#include <QWidget>

using namespace Binding;

// FillReport and ShowReport do nothing until a report is set here.
void TUIHelper::SetReport(TfrReport *report)
{
    Report = report;
}

// Each top-level entry of the data section fills report objects according to its type. With no
// report nothing happens, and with no bound document or no data section it throws.
void TUIHelper::FillReport()
{
    if (!Report)
        return;
    if (!d->index.Document() || d->index.Data().IsNull())
        throw EError(QStringLiteral("无法找到\"ui-data\"元素，请检查xml文件，或者可能未装载xml文件。"));
    TComponentLookupPass pass(Form);
    TMessageBatch batch;
    for (TXmlElement e = d->index.Data().FirstChildElement(); e; e = e.NextSiblingElement())
        FillEntry(e);
}

// An entry without a type is skipped, and any type other than the two groups is filled as a plain
// entry.
void TUIHelper::FillEntry(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kType))
        return;
    const QString type = entry.Attribute(kType);
    if (type == QLatin1String("RadioGroup"))
        FillRadioGroup(entry);
    else if (type == QLatin1String("CheckGroup"))
        FillCheckGroup(entry);
    else
        FillPlainEntry(entry);
}

namespace {
// A missing report object gives a message; a found object that is not a memo is left unchanged.
void writeMark(TfrReport *report, const TXmlElement &item, const QString &mark)
{
    const QString name = item.Attribute(kName);
    TfrView *view = report->FindObject(name);
    if (!view) {
        Prompt::Message(QStringLiteral("控件未找到！ ") + Prompt::Excerpt(name));
        return;
    }
    if (auto *memo = dynamic_cast<TfrMemoView *>(view))
        memo->SetText(mark);
}
}  // namespace

// The key is compared exactly with the field value. With value 2 and keys 1 and 2, the second item
// prints the filled circle and the first prints the hollow one.
void TUIHelper::FillRadioGroup(const TXmlElement &entry)
{
    if (!entry.HasAttribute(kField))
        return;
    const QString value = FindFieldValue(entry.Attribute(kField));
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
        if (!item.HasAttribute(kKey))
            continue;
        const QString mark = item.Attribute(kKey) == value ? QStringLiteral("●") : QStringLiteral("○");
        if (!item.HasAttribute(kName))
            continue;
        writeMark(Report, item, mark);
    }
}

// The field value is split on the group separator, and each key is looked up ignoring case. With
// pieces a and B, the item keyed b prints the filled square.
void TUIHelper::FillCheckGroup(const TXmlElement &entry)
{
    const QString value = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    QStringList pieces;
    SplitText(value, kGroupSeparator, pieces);
    for (TXmlElement item = entry.FirstChildElement(); item; item = item.NextSiblingElement()) {
        if (!item.HasAttribute(kKey))
            continue;
        const QString mark
            = pieces.contains(item.Attribute(kKey), Qt::CaseInsensitive) ? QStringLiteral("■") : QStringLiteral("□");
        if (!item.HasAttribute(kName))
            continue;
        writeMark(Report, item, mark);
    }
}

// The report object and the form control of the entry's name must both exist. When the control's
// type has a printed text, that text replaces the field value.
void TUIHelper::FillPlainEntry(const TXmlElement &entry)
{
    QString text = entry.HasAttribute(kField) ? FindFieldValue(entry.Attribute(kField)) : QString();
    if (!entry.HasAttribute(kName))
        return;
    const QString name = entry.Attribute(kName);
    TfrView *view = Report->FindObject(name);
    if (!view) {
        Prompt::Message(QStringLiteral("报表控件未找到！ ") + Prompt::Excerpt(name));
        return;
    }
    QWidget *control = FindControl(name);
    if (!control) {
        Prompt::Message(QStringLiteral("控件未找到！ ") + Prompt::Excerpt(name));
        return;
    }
    const TControlType *controlType = ControlTypeOf(control);
    if (controlType && controlType->printed)
        text = controlType->printed(control);
    view->SetProp(QStringLiteral("TEXTONLY"), 16);
    if (auto *memoView = dynamic_cast<TfrMemoView *>(view))
        memoView->SetText(text);
}

void TUIHelper::ShowReport()
{
    if (Report)
        Report->ShowReport();
}
