#include "mainform.h"
// The generated layout names its window parameter as the window's global reference is named.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_mainform.h"
#pragma GCC diagnostic pop

#include "ConfigedBase.h"
#include "Errors.h"
#include "Folders.h"
#include "Kinds.h"
#include "Pictures.h"
#include "Prompts.h"
#include "Recovery.h"
#include "UIHelper.h"
#include "YJAbout.h"
#include "YJHelp.h"
#include "YJProc.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QUrl>

#include <algorithm>
#include <utility>

TFrmMain *FrmMain = nullptr;

TFrmMain::TFrmMain(QWidget *parent) : QMainWindow(parent), ui(new Ui::TFrmMain)
{
    ui->setupUi(this);
    // The download address is a setting of the build (SHENBAO_DOWNLOAD_URL).
    ui->StatusPanel2->setText(ui->StatusPanel2->text().arg(QStringLiteral(SHENBAO_DOWNLOAD_URL)));
    // Where the window stands when the user restores it from maximised; the layout keeps its
    // size but a top-level window's place has to be given here.
    move(185, 109);
    setWindowIcon(ApplicationIcon());
    ui->StatusBar1->addWidget(ui->StatusPanel1);
    // The long panel is 700 pixels wide where the window leaves room for it; in a narrower window
    // its end is cut off instead of the panel holding the whole window wider than asked.
    ui->StatusBar1->addWidget(ui->StatusPanel2, 1);
    SetUpPictures();
    SetUpToolBar();
    setAcceptDrops(true);

    // The separators of the menu carry their names too.
    const auto fileItems = ui->F1->actions();
    for (QAction *a : fileItems)
        if (a->isSeparator())
            a->setObjectName(QStringLiteral("N8"));
    const auto helpItems = ui->H1->actions();
    for (QAction *a : helpItems)
        if (a->isSeparator())
            a->setObjectName(QStringLiteral("N15"));

    // Every command runs under the default error handler.
    const auto bind = [this](QAction *action, void (TFrmMain::*command)(QObject *)) {
        connect(action, &QAction::triggered, this,
                [this, action, command] { Guarded([&] { (this->*command)(action); }); });
    };
    bind(ui->N2, &TFrmMain::N2Click);
    bind(ui->N6, &TFrmMain::N6Click);
    bind(ui->mnuSaveNoExit, &TFrmMain::mnuSaveNoExitClick);
    bind(ui->mnuReport, &TFrmMain::mnuReportClick);
    bind(ui->Q1, &TFrmMain::Q1Click);
    bind(ui->N10, &TFrmMain::N10Click);
    bind(ui->N9, &TFrmMain::N9Click);
    bind(ui->mnuHelp, &TFrmMain::mnuHelpClick);
    bind(ui->N11, &TFrmMain::N11Click);
}

TFrmMain::~TFrmMain()
{
    if (FrmMain == this)
        FrmMain = nullptr;
}

void TFrmMain::SetUpPictures()
{
    ui->N1->setIcon(ShellIcon(picNew));
    ui->mnuOpen->setIcon(ShellIcon(picOpen));
    ui->mnuSaveNoExit->setIcon(ShellIcon(picSaveAs));
    ui->mnuReport->setIcon(ShellIcon(picPrintSave));
    ui->mnuHelp->setIcon(ShellIcon(picHelp));
}

void TFrmMain::SetUpToolBar()
{
    struct Button {
        QAction *action;
        const char *name;
    };
    const Button buttons[] = {
        {ui->N1->menuAction(), "ToolButton6"}, {ui->mnuOpen->menuAction(), "ToolButton1"},
        {ui->mnuSaveNoExit, "ToolButton4"},    {ui->mnuReport, "ToolButton3"},
        {ui->mnuHelp, "ToolButton11"},
    };
    for (const Button &b : buttons) {
        auto *button = qobject_cast<QToolButton *>(ui->ToolBar1->widgetForAction(b.action));
        if (!button)
            continue;
        button->setObjectName(QString::fromLatin1(b.name));
        button->setToolTip(b.action->text().remove(QLatin1Char('&')));
        // The buttons of the two submenus drop their submenu down below them when pressed.
        if (b.action->menu())
            button->setPopupMode(QToolButton::InstantPopup);
    }
    const char *separatorNames[] = {"ToolButton2", "ToolButton7", "ToolButton5", "ToolButton8", "ToolButton9"};
    int next = 0;
    const auto actions = ui->ToolBar1->actions();
    for (QAction *a : actions)
        if (a->isSeparator() && next < 5)
            a->setObjectName(QString::fromLatin1(separatorNames[next++]));
}

QMdiArea *TFrmMain::ClientArea() const
{
    return ui->MDIClient;
}

QList<QMdiSubWindow *> TFrmMain::MDIChildren() const
{
    QList<QMdiSubWindow *> children = ui->MDIClient->subWindowList(QMdiArea::StackingOrder);
    std::reverse(children.begin(), children.end());
    return children;
}

int TFrmMain::MDIChildCount() const
{
    return int(ui->MDIClient->subWindowList().size());
}

QString TFrmMain::OpenDialogInitialDir()
{
#ifdef Q_OS_WIN
    const QString baopan = QStringLiteral("c:\\baopan");
#else
    const QString baopan = QDir::home().filePath(QStringLiteral("baopan"));
#endif
    // A data folder the program was told to use is where its files are, whatever else exists.
    if (!DataFileDirIsTold() && QFileInfo(baopan).isDir())
        return baopan;
    // Where the program writes its data files, so that a file just saved is found at once.
    return QDir::toNativeSeparators(QDir::cleanPath(DataFileDir()));
}

QString TFrmMain::OpenDialogFilter()
{
    return QStringLiteral("医疗器械出口证明申请表报盘文件(*.qx)");
}

void TFrmMain::KindOperation(const QString &operation)
{
    const TKindInfo *kind = KindOfOperation(operation);
    if (!kind)
        throw EError(QStringLiteral("未知的操作：") + operation);
    if (operation == kind->newOperation)
        NewForm(*kind);
    else
        OpenForm(*kind);
}

void TFrmMain::NewForm(const TKindInfo &kind)
{
    if (TEABaseForm *open = kind.current())
        if (!open->ConfirmDiscard())
            return;
    TEABaseForm *form = kind.create(ui->MDIClient);
    form->NewApplication();
}

void TFrmMain::OpenForm(const TKindInfo &kind)
{
    // The dialog, preset with the kind tag, comes before the question: cancelling it never asks
    // anything.
    const QString fileName = Prompt::OpenFile(kind.kindTag, OpenDialogFilter(), OpenDialogInitialDir());
    if (fileName.isEmpty())
        return;
    OpenFileAs(kind, fileName);
}

void TFrmMain::OpenFileAs(const TKindInfo &kind, const QString &fileName)
{
    if (TEABaseForm *open = kind.current())
        if (!open->ConfirmDiscard())
            return;
    TEABaseForm *form = kind.create(ui->MDIClient);
    form->OpenApplication(QDir::toNativeSeparators(QFileInfo(fileName).absoluteFilePath()));
}

void TFrmMain::OpenDataFile(const QString &fileName)
{
    // The texts are the ones the binding engine shows when the menu's open meets such a file.
    if (TUIHelper::IsBlankValue(fileName) || !QFileInfo(fileName).isFile()) {
        Prompt::Message(QStringLiteral("配置文件名不正确，请检查！"));
        return;
    }
    const TKindInfo *kind = KindOfConfigType(TUIHelper::ReadConfigType(fileName));
    if (!kind) {
        Prompt::Message(QStringLiteral("该文件类型不匹配，凭重新选取"));
        return;
    }
    // The file is open already: its window comes to the front, nothing is asked or read again.
    if (TEABaseForm *open = kind->current()) {
        const QFileInfo wanted(fileName);
        const QFileInfo shown(open->DocumentFileName());
        if (!open->DocumentFileName().isEmpty() && shown.exists()
            && wanted.canonicalFilePath() == shown.canonicalFilePath()) {
            ui->MDIClient->setActiveSubWindow(open);
            return;
        }
    }
    OpenFileAs(*kind, fileName);
}

void TFrmMain::NewFormOfKind(const QString &name)
{
    const TKindInfo *kind = FindKind(name);
    if (!kind)
        throw EError(QStringLiteral("未知的申请表类型：") + name);
    NewForm(*kind);
}

void TFrmMain::HandleRequests(const QList<TRequest> &requests, bool toFront)
{
    m_pendingRequests += requests;
    m_toFront = m_toFront || toFront;
    HandlePendingRequests();
}

void TFrmMain::HandlePendingRequests()
{
    // Not under a message, a question or the preview: they wait until it is closed.
    if (QApplication::activeModalWidget()) {
        if (!m_requestsWaiting) {
            m_requestsWaiting = true;
            QTimer::singleShot(200, this, [this] {
                m_requestsWaiting = false;
                HandlePendingRequests();
            });
        }
        return;
    }
    const QList<TRequest> requests = std::exchange(m_pendingRequests, {});
    if (std::exchange(m_toFront, false)) {
        if (isMinimized())
            setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
        show();
        raise();
        activateWindow();
    }
    for (const TRequest &request : requests) {
        if (request.verb == QLatin1String("new"))
            Guarded([&] { NewFormOfKind(request.argument); });
        else if (request.verb == QLatin1String("open"))
            Guarded([&] { OpenDataFile(request.argument); });
    }
}

void TFrmMain::OpenDataFiles(const QStringList &fileNames)
{
    for (const QString &fileName : fileNames)
        Guarded([&] { OpenDataFile(fileName); });
}

namespace {
// The local files among the URLs a drag carries.
QStringList DroppedFiles(const QMimeData *data)
{
    QStringList files;
    if (!data || !data->hasUrls())
        return files;
    const auto urls = data->urls();
    for (const QUrl &url : urls)
        if (url.isLocalFile())
            files << url.toLocalFile();
    return files;
}
}  // namespace

void TFrmMain::dragEnterEvent(QDragEnterEvent *event)
{
    if (!DroppedFiles(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void TFrmMain::dropEvent(QDropEvent *event)
{
    const QStringList files = DroppedFiles(event->mimeData());
    if (files.isEmpty())
        return;
    event->acceptProposedAction();
    // The drag source waits until the drop returns: the files open once it has.
    QTimer::singleShot(0, this, [this, files] { OpenDataFiles(files); });
}

// The new and open operations of the kinds, under the names the catalogue gives them.
void TFrmMain::N2Click(QObject *)
{
    KindOperation(QStringLiteral("N2Click"));
}
void TFrmMain::N6Click(QObject *)
{
    KindOperation(QStringLiteral("N6Click"));
}
void TFrmMain::N3Click(QObject *)
{
    KindOperation(QStringLiteral("N3Click"));
}
void TFrmMain::N5Click(QObject *)
{
    KindOperation(QStringLiteral("N5Click"));
}
void TFrmMain::N12Click(QObject *)
{
    KindOperation(QStringLiteral("N12Click"));
}
void TFrmMain::N14Click(QObject *)
{
    KindOperation(QStringLiteral("N14Click"));
}
void TFrmMain::N13Click(QObject *)
{
    KindOperation(QStringLiteral("N13Click"));
}
void TFrmMain::N16Click(QObject *)
{
    KindOperation(QStringLiteral("N16Click"));
}
void TFrmMain::N4Click(QObject *)
{
    KindOperation(QStringLiteral("N4Click"));
}
void TFrmMain::N7Click(QObject *)
{
    KindOperation(QStringLiteral("N7Click"));
}
void TFrmMain::N_NClick(QObject *)
{
    KindOperation(QStringLiteral("N_NClick"));
}
void TFrmMain::N17Click(QObject *)
{
    KindOperation(QStringLiteral("N17Click"));
}

void TFrmMain::SaveActive(bool andPrint)
{
    QMdiSubWindow *active = ui->MDIClient->currentSubWindow();
    if (!active)
        return;
    // The class test order of the kinds; at most one window of a kind is open, so the kind's
    // global reference is the active window itself.
    for (const TKindInfo &kind : AllKinds()) {
        if (!active->inherits(kind.className.toLatin1().constData()))
            continue;
        if (TEABaseForm *form = kind.current()) {
            if (andPrint)
                form->SaveAndPrint();
            else
                form->SaveBackup();
        }
        return;
    }
}

void TFrmMain::OfferRecovery()
{
    struct Found {
        TRecoveryCopy copy;
        const TKindInfo *kind;
    };
    QList<Found> found;
    const QList<TRecoveryCopy> copies = TRecovery::LeftBehind();
    for (const TRecoveryCopy &copy : copies) {
        const TKindInfo *kind = FindKind(copy.className);
        if (!kind) {
            TRecovery::Discard(copy);
            continue;
        }
        found.append({copy, kind});
    }
    if (found.isEmpty())
        return;
    QString text = QStringLiteral("上次未正常退出，以下申请表有未保存的内容，是否恢复？\r\n");
    for (const Found &f : std::as_const(found)) {
        // A kind without a product-name control is known by its kind alone.
        QString product;
        if (f.copy.named)
            product = f.copy.productName.trimmed().isEmpty()
                          ? QStringLiteral("（未填写名称）　")
                          : QStringLiteral("“%1”　").arg(Prompt::Excerpt(f.copy.productName, 40));
        text += QStringLiteral("\r\n%1　%2数据核对码：%3").arg(f.kind->formTitle, product, f.copy.code);
    }
    if (!Prompt::Question(text)) {
        for (const Found &f : std::as_const(found))
            TRecovery::Discard(f.copy);
        return;
    }
    // Newest first: of two copies of one kind, the newer comes back and the other waits.
    for (const Found &f : std::as_const(found)) {
        if (f.kind->current())
            continue;
        Guarded([&] {
            QPointer<TEABaseForm> form = f.kind->create(ui->MDIClient);
            form->RestoreApplication(f.copy.path, f.copy.code, f.copy.documentFile);
            // The window has written its own copy; the old one has served.
            if (form && form->Helper && form->Helper->Document())
                TRecovery::Discard(f.copy);
        });
    }
}

void TFrmMain::mnuSaveNoExitClick(QObject *)
{
    SaveActive(false);
}
void TFrmMain::mnuReportClick(QObject *)
{
    SaveActive(true);
}

void TFrmMain::Q1Click(QObject *)
{
    if (!Prompt::Question(QStringLiteral("你确定要退出系统吗?")))
        return;
    CloseAllChildren(this);
}

void TFrmMain::N10Click(QObject *)
{
    ui->StatusBar1->setVisible(ui->N10->isChecked());
}

void TFrmMain::N9Click(QObject *)
{
    ui->ToolBar1->setVisible(ui->N9->isChecked());
}

void TFrmMain::mnuHelpClick(QObject *)
{
    FrmYJHelp = new TFrmYJHelp(this);
    FrmYJHelp->exec();
}

void TFrmMain::N11Click(QObject *)
{
    FrmYJAbout = new TFrmYJAbout(this);
    FrmYJAbout->exec();
}

void TFrmMain::closeEvent(QCloseEvent *event)
{
    QList<QPointer<TEABaseForm>> forms;
    const auto children = MDIChildren();
    for (QMdiSubWindow *child : children)
        if (auto *form = qobject_cast<TEABaseForm *>(child))
            forms << form;
    for (const QPointer<TEABaseForm> &form : std::as_const(forms)) {
        bool canClose = true;
        if (form)
            form->FormCloseQuery(form, canClose);
        if (!canClose) {
            event->ignore();
            return;
        }
    }
    // Everyone agreed: close the forms without asking a second time.
    for (const QPointer<TEABaseForm> &form : std::as_const(forms)) {
        if (!form)
            continue;
        form->SkipCloseQuery = true;
        form->close();
    }
    QMainWindow::closeEvent(event);
}
