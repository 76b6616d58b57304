#pragma once
// TKindForm, the one implementation of every kind's window. Form is the kind's own class, whose
// name finds the kind's row in the catalogue; UiForm is the class uic makes of the kind's .ui.
// The window lays itself out from UiForm and its FormCreate stores the row's values in
// TEABaseForm, which does all the work.
//
// A kind's unit declares its class as one of these with Q_OBJECT, so that the window carries the
// kind's class name, and instantiates the template in its .cpp, the one place that includes the
// uic header:
//
//     class TFrmYPBCSQ : public TKindForm<TFrmYPBCSQ, Ui::TFrmYPBCSQ> { ... };
//     extern template class TKindForm<TFrmYPBCSQ, Ui::TFrmYPBCSQ>;       // YPBCSQ.h
//     template class TKindForm<TFrmYPBCSQ, Ui::TFrmYPBCSQ>;              // YPBCSQ.cpp

#include "ConfigedBase.h"
#include "Kinds.h"

#include <QWidget>

#include <memory>

class TfrReport;

template <class Form, class UiForm>
class TKindForm : public TEABaseForm {
public:
    explicit TKindForm(QWidget *parent = nullptr);
    ~TKindForm() override;

    void FormCreate(QObject *sender);
    void FormClose(QObject *sender, TCloseAction &action) override;
    void FormBeforePrintDoc(QObject *sender, TfrReport *&PrnReport, QString &AttachStr);

    // The window's controls, as laid out in the kind's .ui.
    UiForm *Controls() const { return ui.get(); }
    // The kind's row in the catalogue.
    static const TKindInfo &Kind();

    TfrReport *frReport1 = nullptr;

private:
    std::unique_ptr<UiForm> ui;
};

// The members are defined here but instantiated only by the explicit instantiation in the kind's
// .cpp: everywhere else the unit's "extern template" keeps the compiler from needing UiForm.

template <class Form, class UiForm>
TKindForm<Form, UiForm>::TKindForm(QWidget *parent) : TEABaseForm(nullptr), ui(new UiForm)
{
    const TKindInfo &kind = Kind();
    setObjectName(kind.formName);
    auto *client = new QWidget;
    ui->setupUi(client);
    setWidget(client);
    setWindowTitle(kind.caption);
    FormCreate(this);
    PlaceIn(parent);
}

template <class Form, class UiForm>
TKindForm<Form, UiForm>::~TKindForm()
{
    Kind().release(this);
}

template <class Form, class UiForm>
const TKindInfo &TKindForm<Form, UiForm>::Kind()
{
    static const TKindInfo &kind = KindOfClass(QString::fromLatin1(Form::staticMetaObject.className()));
    return kind;
}

template <class Form, class UiForm>
void TKindForm<Form, UiForm>::FormCreate(QObject *)
{
    frReport1 = StoreKindValues(*this, Kind());
    OnBeforePrintDoc = [this](QObject *sender, TfrReport *&PrnReport, QString &AttachStr) {
        FormBeforePrintDoc(sender, PrnReport, AttachStr);
    };
}

template <class Form, class UiForm>
void TKindForm<Form, UiForm>::FormClose(QObject *sender, TCloseAction &action)
{
    TEABaseForm::FormClose(sender, action);
    Kind().release(this);
}

template <class Form, class UiForm>
void TKindForm<Form, UiForm>::FormBeforePrintDoc(QObject *, TfrReport *&, QString &)
{
    // Every field of every kind prints in its own place on the template: nothing moves to an
    // attachment page.
}
