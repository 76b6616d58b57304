// Print preparation of a form window: fills the report, writes the fixed objects, adds the
// attachment page; then the prepared report goes to the preview or to a PDF file.
#include "ConfigedBase.h"

#include "Components.h"
#include "Errors.h"
#include "FieldLabel.h"
#include "Prompts.h"
#include "UIHelper.h"
#include "frAttachment.h"
#include "frReport.h"

#include <QLineEdit>

#include <memory>

namespace {
// The fixed report objects, in the order they are written, each with the control whose text it
// prints.
struct TFixedObject {
    const char *name;
    QPointer<QLineEdit> TEABaseForm::*source;
};
const TFixedObject kFixedObjects[] = {
    {"VerifyCode1", &TEABaseForm::VerifyCodeEdit},   {"VerifyCode2", &TEABaseForm::VerifyCodeEdit},
    {"VerifyCode3", &TEABaseForm::VerifyCodeEdit},   {"VerifyCode4", &TEABaseForm::VerifyCodeEdit},
    {"VerifyCode5", &TEABaseForm::VerifyCodeEdit},   {"scpmc", &TEABaseForm::ProductNameEdit},
    {"ssqdw", &TEABaseForm::ApplicantEdit},          {"sedtguige", &TEABaseForm::SpecEdit},
    {"sedtsqmc", &TEABaseForm::ApplicationNameEdit}, {"slcdw", &TEABaseForm::ClinicalUnitEdit},
};

// Writes a text into the report object of that name, if the report has a text object of it.
void writeFixed(TfrReport *report, const char *name, const QString &text)
{
    if (auto *memo = dynamic_cast<TfrMemoView *>(report->FindObject(QString::fromLatin1(name))))
        memo->SetText(text);
}

}  // namespace

QString TEABaseForm::FieldLabel(const QString &objectName) const
{
    // The fixed objects print the text of a control of the window.
    for (const TFixedObject &fixed : kFixedObjects)
        if (objectName.compare(QLatin1String(fixed.name), Qt::CaseInsensitive) == 0)
            return FieldLabelOf(this->*fixed.source);
    return FieldLabelOf(FindComponent(this, objectName));
}

bool TEABaseForm::PreparePrint()
{
    if (!Report)
        return false;
    // The problems of filling and of the kind's hook are one print's messages, told before the
    // preview opens.
    auto batch = std::make_unique<TMessageBatch>();
    // Page 1's code object bears the name of the code edit and prints only what the document
    // binds to it: nothing, not the template's placeholder, when the document has no such entry.
    writeFixed(Report, "VerifyCode", QString());
    if (Helper) {
        Helper->SetReport(Report);
        Helper->FillReport();
    }

    for (const TFixedObject &fixed : kFixedObjects)
        writeFixed(Report, fixed.name, TextOf(this->*fixed.source));

    QString attachStr;
    if (OnBeforePrintDoc)
        OnBeforePrintDoc(this, Report, attachStr);
    // The hook may replace the report; without one there is nothing to print.
    if (!Report)
        return false;

    if (!attachStr.isEmpty()) {
        TfrPages &pages = Report->Pages();
        for (int i = pages.Count() - 1; i >= 0; --i)
            if (pages[i]->Name == TfrAttachment::PageName())
                pages.Delete(i);
        TfrAttachment::AddPage(*Report, attachStr);
    }

    batch.reset();

    // The fields whose texts the paper cannot hold whole are named as the user knows them.
    Report->FieldLabel = [form = QPointer<TEABaseForm>(this)](const QString &objectName) {
        return form ? form->FieldLabel(objectName) : QString();
    };

    // The preview's caption and the print job carry the kind's title.
    if (Report->Title.isEmpty())
        Report->Title = FormTitle;
    // In the printer's queue the job is known by its kind and its code.
    const QString kindName = KindName.isEmpty() ? FormTitle : KindName;
    Report->DocName = (kindName + QLatin1Char(' ') + TextOf(VerifyCodeEdit)).trimmed();
    if (Helper)
        Helper->SetReport(Report);
    return true;
}

void TEABaseForm::PrintApplication()
{
    if (!PreparePrint())
        return;
    if (Helper)
        Helper->ShowReport();
    else
        Report->ShowReport();
}

void TEABaseForm::ExportApplication(const QString &pdfPath)
{
    if (!PreparePrint())
        throw EError(QStringLiteral("该申请表没有可打印的报表。"));
    Report->PrepareReport();
    Report->ExportPdf(pdfPath);
}
