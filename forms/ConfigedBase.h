#pragma once
// TEABaseForm, the base of every application form window: starts a blank form from the kind's
// definition file, opens a saved data file, saves a backup, writes the submission file and
// prints, asks before the window is discarded, and frees the window when it closes. A kind only
// fills the fields below in its FormCreate.

#include <QMdiSubWindow>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class QLineEdit;
class QCloseEvent;
class TUIHelper;
class TfrReport;
class TXmlDocument;
class TFormRecovery;

// The print hook of a form kind: sender, the report (by reference), the attachment text (by
// reference, empty on entry).
using TBeforePrintDocEvent = std::function<void(QObject *sender, TfrReport *&PrnReport, QString &AttachStr)>;

enum class TCloseAction { caNone, caHide, caFree, caMinimize };

class TEABaseForm : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit TEABaseForm(QWidget *parent = nullptr);
    ~TEABaseForm() override;

    // Fields, set by the kind's FormCreate (control references may stay unset).
    TfrReport *Report = nullptr;
    TUIHelper *Helper = nullptr;
    QString ConfigFile;
    QPointer<QLineEdit> VerifyCodeEdit;
    QPointer<QLineEdit> ProductNameEdit;
    QPointer<QLineEdit> SpecEdit;
    QPointer<QLineEdit> ApplicantEdit;
    QPointer<QLineEdit> ClinicalUnitEdit;
    QPointer<QLineEdit> ApplicationNameEdit;
    QString FormTitle;
    // The kind as the user knows it, which names the print job.
    QString KindName;
    QString ConfigType;
    QString KindTag;
    bool SkipCloseQuery = false;
    // Set, before the first load, for a window that is only printed and never shown: the set-up
    // that serves the screen alone (accessible names, page keys, wheel guard, modified marker)
    // is left out. Nothing that prints depends on it.
    bool OffScreen = false;
    // Makes the window one that is only printed (OffScreen), and its line edits show nothing of
    // their values: each value is then kept without being laid out for a screen no one sees.
    // A line edit's text is what prints, never what it shows.
    void SetOffScreen();
    TBeforePrintDocEvent OnBeforePrintDoc;

    void NewApplication();
    void OpenApplication(const QString &fileName);
    void LoadDocument(const QString &fileName);
    // The same for a caller that has already read the file with TUIHelper::ReadDocument: that
    // document is loaded, and the file is not read again.
    void LoadDocument(const QString &fileName, std::unique_ptr<TXmlDocument> parsed);
    void SaveBackup();
    void SaveAndPrint();
    bool ConfirmDiscard();
    // Restores a window from a recovery copy left by a program that ended without saving: the
    // copy's document is loaded, the window shows the data check code it had and belongs to the
    // data file it had (empty for a new form); it is marked as modified, and the data file is not
    // touched until the user saves.
    void RestoreApplication(const QString &copyPath, const QString &code, const QString &documentFile);
    // The data file a save would write now, with the recovery note before its root; empty while
    // the window has no document that could be saved.
    QByteArray RecoveryDocument(const char *target, const QByteArray &note);
    // Prepares the printed form and shows it in the modal preview, from which the user prints.
    void PrintApplication();
    // Prepares the printed form exactly as PrintApplication does and writes it as a PDF file
    // instead of showing it. Raises EError when there is nothing to print or the file cannot be
    // written.
    void ExportApplication(const QString &pdfPath);

    // The data file name: data file folder + KindTag + product name + "_" + code + ".qx". The
    // folder is the executable's when the program runs from a folder of its own, else ~/baopan.
    // Raises EError when the product name or the code holds a character that file names may
    // not contain (\ / : * ? " < > | or a control character): such a name would write outside
    // the data file folder or fail half-way.
    QString DataFileName() const;

    // The definition file of the kind: the folder holding sys (the executable's, or share/shenbao
    // when installed) followed by ConfigFile, whose backslashes become the platform's separator.
    QString DefinitionFileName() const;

    // The field a report object prints, as the user knows it: the label beside its control (for
    // the fixed objects, the control they print); empty when none is found.
    QString FieldLabel(const QString &objectName) const;

    // The text of a control reference; empty when the kind left it unset.
    static QString TextOf(const QLineEdit *edit);

    // Close handlers. A kind's FormClose calls this one, then clears its global reference.
    virtual void FormClose(QObject *sender, TCloseAction &action);
    void FormCloseQuery(QObject *sender, bool &canClose);

    // Places a freshly built window into its frame: a multi-document area takes it as one of
    // its child windows; any other parent simply owns it.
    void PlaceIn(QWidget *parent);

    // The data file the window's content was last saved to or opened from; empty for a new
    // form not saved yet. Its name follows the caption.
    QString DocumentFileName() const { return m_documentFile; }

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The label of the product-name control, "产品名称" when it has none.
    QString ProductNameLabel() const;
    // Refuses a product name that makes the data file's name longer than file systems take,
    // naming the field by its label and saying how long it may be.
    void CheckFileNameLength(const QString &productName, const QString &code) const;
    // Shows the window in front of its siblings as the frame's active child.
    void BringToFront();
    // Fills the report from the document, writes the fixed objects and lets the kind add its
    // attachment page; false when there is no report to print.
    bool PreparePrint();
    // The caption: the given text, the modified marker, then the name of the data file.
    void SetCaption(const QString &caption);
    void SetDocumentFile(const QString &fileName);
    void UpdateCaption();
    // The wheel guard over the window's value controls, and the modified marker set by any
    // change of a control's value.
    void SetUpControls();
    // Gives every input control the accessible name of its label on the window.
    void NameControls();
    // The keys that turn the pages; the scroll boxes out of the Tab order.
    void SetUpKeyboard();
    void MarkModified();

    QString m_caption;
    QString m_documentFile;
    TFormRecovery *m_recovery = nullptr;
    bool m_controlsSetUp = false;
};
