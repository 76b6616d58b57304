/*
 * Builds the catalogue of form kinds once, from one row of plain values per kind, and answers
 * lookups by class, config-type, operation or name. Each row derives its unit, form name and
 * template path from the window class name, and carries closures over the kind's global reference
 * that create, read and clear it. StoreKindValues, called from each kind window's FormCreate,
 * copies a row into the TEABaseForm and resolves the row's control names to line edits in the
 * finished layout. Every lookup scans the rows in table order and returns the first match.
 */
#include "Kinds.h"

#include "ConfigedBase.h"
#include "Errors.h"
#include "frReport.h"

#include <QLineEdit>

#include "YPBCSQ.h"
#include "YPBCSQ_JK.h"
#include "YPBCSQ_N.h"
#include "YPZCSQ.h"
#include "YPZCSQ_JK.h"
#include "YPZZCSQ.h"

namespace {
// The control names a kind's FormCreate stores references to; nullptr for a reference left unset.
struct TKindControls {
    const char *verifyCode;
    const char *productName;
    // The trailing names default to nullptr, so a row's brace list can stop after the last control
    // it uses.
    const char *applicant = nullptr;
    const char *clinicalUnit = nullptr;
    const char *spec = nullptr;
    const char *applicationName = nullptr;
};

// Filled positionally by the brace lists in AllKinds, so the order of these members must match the
// order of the values in every row.
struct TKindValues {
    const char *caption;
    const char *formTitle;
    const char *kindTag;
    const char *configType;
    const char *configFile;
    // The rows use 1 or 2.
    int defaultCopies;
    const char *newOperation;
    const char *openOperation;
    TKindControls controls;
};

QString Latin1OrEmpty(const char *text)
{
    // A nullptr name becomes an empty QString, which ControlOf later turns into a null reference.
    return text ? QString::fromLatin1(text) : QString();
}

// A row of the catalogue: the window class Form ("TFrmYPZCSQ") names the unit ("YPZCSQ"), the
// form name and global reference ("FrmYPZCSQ") and the template (":/reports/YPZCSQ.frt").
template <class Form>
TKindInfo Kind(Form *&globalReference, const TKindValues &v)
{
    TKindInfo kind;
    kind.className = QString::fromLatin1(Form::staticMetaObject.className());
    // Drops the first four characters: "TFrmYPBCSQ" gives "YPBCSQ", which then yields "FrmYPBCSQ"
    // and ":/reports/YPBCSQ.frt".
    kind.unit = kind.className.mid(4);
    kind.formName = QStringLiteral("Frm") + kind.unit;
    // Captions, titles, tags and config-types are Chinese, so they are read as UTF-8; file names
    // and operation names are read as Latin-1.
    kind.caption = QString::fromUtf8(v.caption);
    kind.formTitle = QString::fromUtf8(v.formTitle);
    kind.kindTag = QString::fromUtf8(v.kindTag);
    kind.configType = QString::fromUtf8(v.configType);
    kind.configFile = QString::fromLatin1(v.configFile);
    kind.templateResource = QStringLiteral(":/reports/") + kind.unit + QStringLiteral(".frt");
    kind.defaultCopies = v.defaultCopies;
    kind.newOperation = QString::fromLatin1(v.newOperation);
    kind.openOperation = QString::fromLatin1(v.openOperation);
    kind.verifyCodeControl = Latin1OrEmpty(v.controls.verifyCode);
    kind.productNameControl = Latin1OrEmpty(v.controls.productName);
    kind.applicantControl = Latin1OrEmpty(v.controls.applicant);
    kind.clinicalUnitControl = Latin1OrEmpty(v.controls.clinicalUnit);
    kind.specControl = Latin1OrEmpty(v.controls.spec);
    kind.applicationNameControl = Latin1OrEmpty(v.controls.applicationName);
    // The closures keep the address of the global variable, not its value, so they always see and
    // change the current reference rather than the nullptr it held when the table was built.
    Form **ref = &globalReference;
    // The global is assigned only after the constructor returns, so it still holds its previous
    // value while FormCreate and PlaceIn run; if construction throws, it is left unchanged.
    kind.create = [ref](QWidget *parent) -> TEABaseForm * {
        *ref = new Form(parent);
        return *ref;
    };
    kind.current = [ref]() -> TEABaseForm * { return *ref; };
    // The comparison means that closing a window that is no longer the kind's reference leaves a
    // newer window's reference in place.
    kind.release = [ref](const TEABaseForm *form) {
        if (*ref == form)
            *ref = nullptr;
    };
    return kind;
}
}  // namespace

// A function-local static, built on the first call and never changed afterwards, so references to
// its rows stay valid for the whole run; TKindForm::Kind keeps such a reference.
const std::vector<TKindInfo> &AllKinds()
{
    // Global reference; caption, FormTitle, KindTag, ConfigType, ConfigFile, copies; new and open
    // operations; controls: VerifyCode, product name[, applicant, clinical unit].
    static const std::vector<TKindInfo> kinds = {
        Kind(FrmYPZCSQ, {"注册申请表",
                         "进口药材报验申请表",
                         "注册",
                         "医疗器械出口证明申请",
                         ".\\sys\\APPFZCSQ.xml",
                         2,
                         "N2Click",
                         "N6Click",
                         {"VerifyCode", nullptr}}),
        Kind(FrmYPZCSQ_JK, {"临床试验方案",
                            "临床试验方案申请表",
                            "临床",
                            "临床试验方案",
                            ".\\sys\\APPFLC.xml",
                            2,
                            "N12Click",
                            "N14Click",
                            {"VerifyCode", "Edit5", "Edit1", "Edit15"}}),
        Kind(FrmYPBCSQ, {"变更/补办申请",
                         "医疗器械变更补办申请表",
                         "变更",
                         "医疗器械变更申请",
                         ".\\sys\\APPFBCSQ.xml",
                         2,
                         "N3Click",
                         "N5Click",
                         {"VerifyCode", "Edit1"}}),
        Kind(FrmYPBCSQ_JK, {"临床试验豁免",
                            "临床试验豁免申请",
                            "临床豁免",
                            "临床试验豁免申请",
                            ".\\sys\\APPFLCHM.xml",
                            1,
                            "N13Click",
                            "N16Click",
                            {"VerifyCode", "Edit4"}}),
        Kind(FrmYPZZCSQ, {"第三方检测豁免申请",
                          "医疗器械产品第三方检测豁免申请",
                          "第三方豁免",
                          "医疗器械3申请",
                          ".\\sys\\APPF3SQ.xml",
                          1,
                          "N4Click",
                          "N7Click",
                          {"VerifyCode", "Edit4"}}),
        // The product-name reference of this kind is the enterprise-name edit Edit1, not the
        // product-name edit Edit4: its data files are named after the enterprise.
        Kind(FrmYPBCSQ_N, {"各类报告申请",
                           "其他",
                           "其他",
                           "各类报告",
                           ".\\sys\\APPFQTSQ.xml",
                           2,
                           "N_NClick",
                           "N17Click",
                           {"VerifyCode", "Edit1"}}),
    };
    return kinds;
}

const TKindInfo &KindOfClass(const QString &className)
{
    for (const TKindInfo &kind : AllKinds())
        if (kind.className == className)
            return kind;
    // TKindForm's constructor looks up its row through here, so a window class missing from the
    // table fails while it is being built.
    throw EError(QStringLiteral("未知的申请表类型：") + className);
}

// Exact comparison: a config-type matching no row gives nullptr.
const TKindInfo *KindOfConfigType(const QString &configType)
{
    for (const TKindInfo &kind : AllKinds())
        if (kind.configType == configType)
            return &kind;
    return nullptr;
}

const TKindInfo *KindOfOperation(const QString &operation)
{
    for (const TKindInfo &kind : AllKinds())
        if (kind.newOperation == operation || kind.openOperation == operation)
            return &kind;
    return nullptr;
}

// The three keys are tried row by row, so an earlier row's unit beats a later row's tag.
const TKindInfo *FindKind(const QString &name)
{
    for (const TKindInfo &kind : AllKinds())
        if (kind.kindTag == name || kind.className == name || kind.unit == name)
            return &kind;
    return nullptr;
}

namespace {
// The line edit the row names, among the form's widgets; nullptr for an empty name.
QLineEdit *ControlOf(const TEABaseForm &form, const QString &name)
{
    // This is how a nullptr in the table's control list ends up as a null reference in the form.
    if (name.isEmpty())
        return nullptr;
    // findChild searches the whole widget tree below the form, which reaches the client widget
    // that TKindForm installs with setWidget.
    auto *edit = form.findChild<QLineEdit *>(name);
    if (!edit)
        throw EError(QStringLiteral("申请表窗口中没有控件：") + name);
    return edit;
}
}  // namespace

TfrReport *StoreKindValues(TEABaseForm &form, const TKindInfo &kind)
{
    // Parented to the form, so the form's destruction deletes it.
    auto *report = new TfrReport(&form);
    report->setObjectName(QStringLiteral("frReport1"));
    report->DefaultCopies = kind.defaultCopies;
    report->LoadFromFile(kind.templateResource);
    form.Report = report;
    form.ConfigFile = kind.configFile;
    form.FormTitle = kind.formTitle;
    // A title that is only the kind's tag ("其他") says less than the caption.
    form.KindName = kind.formTitle == kind.kindTag ? kind.caption : kind.formTitle;
    form.KindTag = kind.kindTag;
    form.ConfigType = kind.configType;
    // A name the row leaves unset gives a null reference: FrmYPZCSQ, for example, has no
    // ProductNameEdit. A name missing from the layout raises EError here.
    form.VerifyCodeEdit = ControlOf(form, kind.verifyCodeControl);
    form.ProductNameEdit = ControlOf(form, kind.productNameControl);
    form.SpecEdit = ControlOf(form, kind.specControl);
    form.ApplicantEdit = ControlOf(form, kind.applicantControl);
    form.ClinicalUnitEdit = ControlOf(form, kind.clinicalUnitControl);
    form.ApplicationNameEdit = ControlOf(form, kind.applicationNameControl);
    return report;
}
