#pragma once
// TFrmMain, the multi-document frame of the program: menu, tool bar and status bar, the new and
// open commands of every form kind, save backup and save-and-print of the active form, help,
// About and quitting.

#include "Instance.h"

#include <QList>
#include <QMainWindow>
#include <QString>
#include <QStringList>

#include <memory>

namespace Ui {
class TFrmMain;
}
class QDragEnterEvent;
class QDropEvent;
class QMdiArea;
class QMdiSubWindow;
class QToolButton;
struct TKindInfo;
struct TRequest;

class TFrmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit TFrmMain(QWidget *parent = nullptr);
    ~TFrmMain() override;

    // The window's controls, as laid out in mainform.ui.
    Ui::TFrmMain *Controls() const { return ui.get(); }
    QMdiArea *ClientArea() const;

    // The frame's child windows in the frame's order: the front-most (active) one first.
    QList<QMdiSubWindow *> MDIChildren() const;
    int MDIChildCount() const;

    // Where the open dialog starts: the "baopan" folder ("c:\baopan" on Windows, in the user's
    // home elsewhere) when it exists, else the folder the data files are written to.
    static QString OpenDialogInitialDir();
    // The open dialog's single filter entry.
    static QString OpenDialogFilter();

    // New and open operations, one pair per form kind, each the kind operation of its name.
    void N2Click(QObject *Sender);
    void N6Click(QObject *Sender);
    void N3Click(QObject *Sender);
    void N5Click(QObject *Sender);
    void N12Click(QObject *Sender);
    void N14Click(QObject *Sender);
    void N13Click(QObject *Sender);
    void N16Click(QObject *Sender);
    void N4Click(QObject *Sender);
    void N7Click(QObject *Sender);
    void N_NClick(QObject *Sender);
    void N17Click(QObject *Sender);
    // The catalogue row's new-form or open-file operation of that name ("N2Click"): the new one
    // asks to discard an open window of the kind, then starts a blank form; the open one runs the
    // open dialog preset with the kind tag, then opens the chosen file the same way. Raises
    // EError for a name that no row gives.
    void KindOperation(const QString &operation);

    // Opens a data file given from outside the program (command line, desktop, drop) in a window
    // of its kind, found by its config-type, through that kind's open path: the discard question
    // when a window of the kind is open, then OpenApplication. A file that is missing or of no
    // kind gives the messages the menu's open gives for it; one that cannot be read raises the
    // same error.
    void OpenDataFile(const QString &fileName);
    // Opens each file in turn, every one under the default error handler.
    void OpenDataFiles(const QStringList &fileNames);
    // The new-form operation of a kind named by its tag, class or unit, as the kind's new
    // operation (N2Click and the others) runs it. Raises EError for a name that is no kind.
    void NewFormOfKind(const QString &name);
    // Requests from the command line or handed over by another start, in their order: "new" a
    // kind, "open" a data file (a file already open in its kind's window comes to the front);
    // each under the default error handler. With toFront the window comes to the front first.
    // While a modal window is open they wait until it is closed.
    void HandleRequests(const QList<TRequest> &requests, bool toFront);

    // Offers the forms that a program which ended without saving them left as recovery copies,
    // once: restored, each opens in a window of its kind, marked as modified, with its code;
    // declined, the copies are removed. A copy whose kind already has a window open stays for the
    // next start.
    void OfferRecovery();

    void mnuSaveNoExitClick(QObject *Sender);
    void mnuReportClick(QObject *Sender);
    void Q1Click(QObject *Sender);
    // View toggles: the menu has just inverted the item's tick; the bar follows it.
    void N10Click(QObject *Sender);
    void N9Click(QObject *Sender);
    void mnuHelpClick(QObject *Sender);
    void N11Click(QObject *Sender);

protected:
    // Closing by the frame's own close box: each child's close question, first to last; the
    // first refusal keeps every window open.
    void closeEvent(QCloseEvent *event) override;
    // Files dropped on the window open as from the command line.
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void NewForm(const TKindInfo &kind);
    void OpenForm(const TKindInfo &kind);
    // Steps 2 to 4 of a kind's open operation, once the file is chosen.
    void OpenFileAs(const TKindInfo &kind, const QString &fileName);
    void SaveActive(bool andPrint);
    void SetUpPictures();
    void SetUpToolBar();

    void HandlePendingRequests();

    std::unique_ptr<Ui::TFrmMain> ui;
    QList<TRequest> m_pendingRequests;
    bool m_toFront = false;
    bool m_requestsWaiting = false;
};

// The one main window.
extern TFrmMain *FrmMain;
