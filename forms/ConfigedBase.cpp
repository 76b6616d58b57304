#include "ConfigedBase.h"

#include "ControlTypes.h"
#include "DateTimePicker.h"
#include "Errors.h"
#include "FieldLabel.h"
#include "Folders.h"
#include "Prompts.h"
#include "Recovery.h"
#include "UIHelper.h"
#include "WheelGuard.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QShortcut>
#include <QTabWidget>

#include <algorithm>
#include <limits>

namespace {
const QString kCrLf = QStringLiteral("\r\n");

// Characters that no file name may hold on the platforms the data files travel to.
bool IsForbiddenFileNameChar(QChar c)
{
    return c.unicode() < 0x20 || QStringLiteral("\\/:*?\"<>|").contains(c);
}

// The longest file name the file systems take: 255 bytes as the name is stored (a Chinese
// character takes three), 255 UTF-16 units on Windows.
constexpr qsizetype kMaxFileNameLength = 255;

qsizetype FileNameLength(const QString &name)
{
#ifdef Q_OS_WIN
    return name.size();
#else
    return QFile::encodeName(name).size();
#endif
}

bool HasForbiddenFileNameChar(const QString &text)
{
    for (QChar c : text)
        if (IsForbiddenFileNameChar(c))
            return true;
    return false;
}
}  // namespace

TEABaseForm::TEABaseForm(QWidget *parent) : QMdiSubWindow(parent), m_recovery(new TFormRecovery(this))
{
    // A closed form window is freed, never merely hidden.
    setAttribute(Qt::WA_DeleteOnClose);
}

TEABaseForm::~TEABaseForm() = default;

void TEABaseForm::PlaceIn(QWidget *parent)
{
    const QSize declaredClient = widget() ? widget()->size() : QSize();
    if (auto *area = qobject_cast<QMdiArea *>(parent))
        area->addSubWindow(this);
    else if (parent && parentWidget() != parent)
        setParent(parent, windowFlags());
    // The window takes the size its layout declares for its client area, around which the
    // frame has just drawn its borders; it shows that size again when restored from maximised.
    if (declaredClient.isValid())
        resize(declaredClient.grownBy(contentsMargins()));
}

void TEABaseForm::BringToFront()
{
    show();
    raise();
    if (QMdiArea *area = mdiArea())
        area->setActiveSubWindow(this);
}

bool TEABaseForm::event(QEvent *event)
{
    // Polished once, before it is first shown: the kind has laid out its controls by then.
    if (event->type() == QEvent::Polish)
        SetUpControls();
    return QMdiSubWindow::event(event);
}

void TEABaseForm::SetOffScreen()
{
    OffScreen = true;
    const auto edits = findChildren<QLineEdit *>();
    for (QLineEdit *edit : edits) {
        // The edit of a date field or of a combo box is read through what it shows: left as it is.
        QWidget *parent = edit->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent))
            continue;
        edit->setEchoMode(QLineEdit::NoEcho);
    }
}

void TEABaseForm::SetUpControls()
{
    if (m_controlsSetUp || OffScreen)
        return;
    m_controlsSetUp = true;
    GuardWheelScrolling(this);
    NameControls();
    SetUpKeyboard();
    const auto controls = findChildren<QWidget *>();
    for (QWidget *control : controls) {
        // The parts of a combo box, a date field or a date picker report through their whole.
        QWidget *parent = control->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)
            || qobject_cast<TDateTimePicker *>(parent))
            continue;
        // Every control the binding engine binds marks the window modified when its value changes.
        if (const TControlType *type = ControlTypeOf(control))
            type->onChange(control, this, [this] { MarkModified(); });
    }
}

// A screen reader calls each control by the name the user sees beside it, the one that also
// names a field the paper cannot hold whole; without it Qt would name a field by its group's
// title or a combo box by its value.
void TEABaseForm::NameControls()
{
    const auto name = [](QWidget *control, const QString &text) {
        if (control && control->accessibleName().isEmpty() && !text.isEmpty())
            control->setAccessibleName(text);
    };
    if (VerifyCodeEdit)
        name(VerifyCodeEdit, QStringLiteral("数据核对码"));
    const auto controls = findChildren<QWidget *>();
    for (QWidget *control : controls) {
        QWidget *parent = control->parentWidget();
        if (qobject_cast<QComboBox *>(parent) || qobject_cast<QAbstractSpinBox *>(parent)
            || qobject_cast<TDateTimePicker *>(parent))
            continue;
        if (auto *picker = qobject_cast<TDateTimePicker *>(control)) {
            const QString label = FieldLabelOf(picker);
            name(picker, label);
            name(picker->TickBox(), label);
            name(picker->DateEdit(), label);
        } else if (auto *box = qobject_cast<QAbstractButton *>(control); box && box->isCheckable()) {
            // A box is called by its caption; one without a caption by the text of its line.
            QString caption = box->text();
            caption.remove(QLatin1Char('&'));
            if (caption.trimmed().isEmpty()) {
                const QString line = LineLabelOf(box);
                name(box, line.isEmpty() ? FieldLabelOf(box) : line);
            } else {
                name(box, caption.trimmed());
            }
        } else if (auto *combo = qobject_cast<QComboBox *>(control)) {
            const QString label = FieldLabelOf(combo);
            name(combo, label);
            name(combo->lineEdit(), label);
        } else if (qobject_cast<QLineEdit *>(control) || qobject_cast<QPlainTextEdit *>(control)
                   || qobject_cast<QAbstractSpinBox *>(control)) {
            name(control, FieldLabelOf(control));
        }
    }
}

namespace {
// Shows the page step pages on (back for a negative step, round at the ends) and, when the
// focus was on the page left, moves it to the new page's first field.
void TurnPage(QTabWidget *pages, int step)
{
    const int count = pages->count();
    if (count < 2)
        return;
    QWidget *old = pages->currentWidget();
    const bool hadFocus = old && old->isAncestorOf(QApplication::focusWidget());
    pages->setCurrentIndex((pages->currentIndex() + step + count) % count);
    QWidget *page = pages->currentWidget();
    if (!hadFocus || !page)
        return;
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    page->setFocus(Qt::TabFocusReason);
}
}  // namespace

// Ctrl+PgDn and Ctrl+PgUp turn the pages from any field, and a page's scroll box is no stop of
// the Tab key: it scrolls by itself to the field that takes the focus.
void TEABaseForm::SetUpKeyboard()
{
    for (QTabWidget *pages : findChildren<QTabWidget *>()) {
        const auto turn = [pages](const QKeySequence &keys, int step) {
            auto *shortcut = new QShortcut(keys, pages, nullptr, nullptr, Qt::WidgetWithChildrenShortcut);
            connect(shortcut, &QShortcut::activated, pages, [pages, step] { TurnPage(pages, step); });
        };
        turn(QKeySequence(Qt::CTRL | Qt::Key_PageDown), 1);
        turn(QKeySequence(Qt::CTRL | Qt::Key_PageUp), -1);
    }
    for (QScrollArea *box : findChildren<QScrollArea *>())
        box->setFocusPolicy(Qt::NoFocus);
}

void TEABaseForm::MarkModified()
{
    // Only a window whose caption carries the marker shows it.
    if (m_caption.isEmpty())
        return;
    setWindowModified(true);
    m_recovery->Changed();
}

void TEABaseForm::SetCaption(const QString &caption)
{
    m_caption = caption;
    UpdateCaption();
}

void TEABaseForm::SetDocumentFile(const QString &fileName)
{
    m_documentFile = fileName;
    UpdateCaption();
}

void TEABaseForm::UpdateCaption()
{
    if (m_caption.isEmpty())
        m_caption = windowTitle();
    QString title = m_caption + QStringLiteral("[*]");
    if (!m_documentFile.isEmpty())
        title += QStringLiteral(" - ") + QFileInfo(m_documentFile).fileName();
    setWindowTitle(title);
}

void TEABaseForm::NewApplication()
{
    BringToFront();
    SetCaption(QStringLiteral("新建") + FormTitle);
    showMaximized();
    LoadDocument(DefinitionFileName());
    // A new form belongs to no data file yet: the definition file is not the user's.
    SetDocumentFile(QString());
    if (VerifyCodeEdit)
        VerifyCodeEdit->setText(TUIHelper::NewVerifyCode());
    setWindowModified(false);
}

// A data check code as the program makes it: eight digits 0-9 or A-F.
static bool IsDataCheckCode(const QString &text)
{
    if (text.size() != 8)
        return false;
    for (QChar c : text) {
        const bool digit = c >= QLatin1Char('0') && c <= QLatin1Char('9');
        const bool hexLetter = c >= QLatin1Char('A') && c <= QLatin1Char('F');
        if (!digit && !hexLetter)
            return false;
    }
    return true;
}

void TEABaseForm::OpenApplication(const QString &fileName)
{
    BringToFront();
    SetCaption(QStringLiteral("编辑") + FormTitle);
    showMaximized();
    // A data file carries the whole document structure; the definition file is not read.
    LoadDocument(fileName);
    // The code is what matches a paper with its data file, and goes into the file's name: a file
    // that brings none, or a text that is no code, gets a fresh code at once. The file on disk is
    // left as it is until the user saves, so the window now differs from it.
    if (VerifyCodeEdit && Helper && Helper->CheckConfigType() && !IsDataCheckCode(VerifyCodeEdit->text())) {
        VerifyCodeEdit->setText(TUIHelper::NewVerifyCode());
        setWindowModified(true);
    }
}

void TEABaseForm::LoadDocument(const QString &fileName)
{
    LoadDocument(fileName, nullptr);
}

void TEABaseForm::LoadDocument(const QString &fileName, std::unique_ptr<TXmlDocument> parsed)
{
    // A window that the loading closes (missing file, another kind's file) closes silently.
    SkipCloseQuery = true;
    // An edit holds a value of any length, as the data file may carry one; Qt's default limit
    // would cut it on loading and lose the rest on the next save.
    for (QLineEdit *edit : findChildren<QLineEdit *>())
        edit->setMaxLength(std::numeric_limits<int>::max());
    SetUpControls();
    delete Helper;
    Helper = new TUIHelper(this);
    Helper->FileName = fileName;
    Helper->LoadFile(ConfigType, std::move(parsed));
    SkipCloseQuery = false;
    // The window now shows exactly what the file holds.
    SetDocumentFile(fileName);
    setWindowModified(false);
}

void TEABaseForm::RestoreApplication(const QString &copyPath, const QString &code, const QString &documentFile)
{
    BringToFront();
    SetCaption((documentFile.isEmpty() ? QStringLiteral("新建") : QStringLiteral("编辑")) + FormTitle);
    showMaximized();
    LoadDocument(copyPath);
    // The window belongs to its data file, not to the copy it came back from.
    SetDocumentFile(documentFile);
    if (VerifyCodeEdit && !code.isEmpty())
        VerifyCodeEdit->setText(code);
    setWindowModified(true);
    // This program's own copy at once: a second crash keeps the restored content too.
    m_recovery->WriteNow();
}

QByteArray TEABaseForm::RecoveryDocument(const char *target, const QByteArray &note)
{
    // A window whose loading failed holds no document that would open again.
    if (!Helper || !Helper->Document() || SkipCloseQuery)
        return QByteArray();
    return Helper->DocumentAsSaved(target, note);
}

QString TEABaseForm::DefinitionFileName() const
{
    QString relative = ConfigFile;
#ifndef Q_OS_WIN
    relative.replace(QLatin1Char('\\'), QLatin1Char('/'));
#endif
    return SysBaseDir() + relative;
}

QString TEABaseForm::DataFileName() const
{
    const QString productName = TextOf(ProductNameEdit);
    const QString code = TextOf(VerifyCodeEdit);
    if (HasForbiddenFileNameChar(productName))
        throw EError(ProductNameLabel() + QStringLiteral("“") + productName
                     + QStringLiteral("”中含有文件名不能使用的字符（\\ / : * ? \" < > | 或控制字符），"
                                      "无法保存数据文件，请修改后再保存！"));
    if (HasForbiddenFileNameChar(code))
        throw EError(QStringLiteral("数据核对码“") + code
                     + QStringLiteral("”中含有文件名不能使用的字符，无法保存数据文件！"));
    CheckFileNameLength(productName, code);
    return DataFileDir() + KindTag + productName + QLatin1Char('_') + code + QStringLiteral(".qx");
}

QString TEABaseForm::ProductNameLabel() const
{
    // The field the data file's name comes from, by its label on the window: 企业名称 in the
    // reports kind.
    const QString label = ProductNameEdit ? FieldLabelOf(ProductNameEdit) : QString();
    return label.isEmpty() ? QStringLiteral("产品名称") : label;
}

void TEABaseForm::CheckFileNameLength(const QString &productName, const QString &code) const
{
    const QString fixed = KindTag + QLatin1Char('_') + code + QStringLiteral(".qx");
    const qsizetype fixedLength = FileNameLength(fixed);
    if (fixedLength + FileNameLength(productName) <= kMaxFileNameLength)
        return;
    const QString label = ProductNameLabel();
    const qsizetype room = std::max<qsizetype>(0, kMaxFileNameLength - fixedLength);
    throw EError(QStringLiteral("%1太长（%2个字），数据文件的名字将超出文件系统允许的长度，无法保存数据文件。"
                                "%1最多可有%3个汉字（或%4个字母、数字），请修改后再保存！")
                     .arg(label)
                     .arg(productName.size())
                     .arg(room / FileNameLength(QStringLiteral("汉")))
                     .arg(room));
}

QString TEABaseForm::TextOf(const QLineEdit *edit)
{
    return edit ? edit->text() : QString();
}

void TEABaseForm::SaveBackup()
{
    // Every backup gets a new code.
    if (VerifyCodeEdit)
        VerifyCodeEdit->setText(TUIHelper::NewVerifyCode());
    const QString fileName = DataFileName();
    if (!Helper)
        throw EError(QStringLiteral("没有可保存的文档！"));
    Helper->SaveFile(fileName);
    SetDocumentFile(fileName);
    setWindowModified(false);
    m_recovery->Drop();
    Prompt::Message(QStringLiteral("已成功保存为备份文件:") + fileName + kCrLf + kCrLf
                    + QStringLiteral("数据核对码为：") + TextOf(VerifyCodeEdit) + kCrLf + kCrLf
                    + QStringLiteral("提示:此处只是生成不同版本的备份文件.只有打印时同时生成正式的报送文件!"));
}

void TEABaseForm::SaveAndPrint()
{
    const QString fileName = DataFileName();
    if (!Helper)
        throw EError(QStringLiteral("没有可保存的文档！"));
    Helper->SaveFile(fileName);
    SetDocumentFile(fileName);
    setWindowModified(false);
    m_recovery->Drop();
    Prompt::Message(QStringLiteral("已成功生成报盘文件:") + fileName + kCrLf + kCrLf + QStringLiteral("数据核对码为：")
                    + TextOf(VerifyCodeEdit) + kCrLf + kCrLf + QStringLiteral("请在打印后将此文件拷贝到磁盘报送药监局!")
                    + kCrLf + kCrLf + QStringLiteral("电子文件拷贝到磁盘后将加密不能从磁盘直接打开"));
    // The file is written before anything is printed: a cancelled print leaves it in place.
    PrintApplication();
}

bool TEABaseForm::ConfirmDiscard()
{
    if (!Prompt::Question(QStringLiteral("你要退出现在编写的文件吗?")))
        return false;
    SkipCloseQuery = true;
    close();
    return true;
}

void TEABaseForm::FormClose(QObject *, TCloseAction &action)
{
    action = TCloseAction::caFree;
}

void TEABaseForm::FormCloseQuery(QObject *, bool &canClose)
{
    canClose = SkipCloseQuery || Prompt::Question(QStringLiteral("你要退出现在编写的文件吗?"));
}

void TEABaseForm::closeEvent(QCloseEvent *event)
{
    bool canClose = true;
    FormCloseQuery(this, canClose);
    if (!canClose) {
        event->ignore();
        return;
    }
    TCloseAction action = TCloseAction::caHide;
    FormClose(this, action);
    if (action == TCloseAction::caNone) {
        event->ignore();
        return;
    }
    setAttribute(Qt::WA_DeleteOnClose, action == TCloseAction::caFree);
    // Closed after the question: what it held is discarded or saved, and its copy goes.
    m_recovery->Drop();
    QMdiSubWindow::closeEvent(event);
}
