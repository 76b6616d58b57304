#include "YJHelp.h"
// The generated layout names its window parameter as the window's global reference is named.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_YJHelp.h"
#pragma GCC diagnostic pop

#include "Folders.h"
#include "Pictures.h"
#include "SafeFiles.h"
#include "ScreenCentre.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>

QPointer<TFrmYJHelp> FrmYJHelp;

namespace {
const QString kHelpFile = QStringLiteral("sys/APPFHelp1.txt");
// The help text is a few KB; a file a hundred times as large is no help text.
constexpr qint64 kMaxHelpBytes = qint64{1024} * 1024;
}  // namespace

TFrmYJHelp::TFrmYJHelp(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmYJHelp)
{
    ui->setupUi(this);
    // Created anew for every showing, so the text is read again each time; freed once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    CentreOnScreen(this);
    ui->BitBtn1->setIcon(OkButtonIcon());
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(ui->BitBtn1); });
    FormCreate(this);
}

TFrmYJHelp::~TFrmYJHelp() = default;

QString TFrmYJHelp::HelpFileName(const QString &currentDir, const QString &executableDir)
{
    const QString inCurrent = QDir::cleanPath(QDir(currentDir).filePath(kHelpFile));
    if (QFileInfo::exists(inCurrent) || executableDir.isEmpty())
        return inCurrent;
    const QString supplied = QDir::cleanPath(QDir(SysBaseDir(executableDir)).filePath(kHelpFile));
    return QFileInfo::exists(supplied) ? supplied : inCurrent;
}

QString TFrmYJHelp::HelpText(const QByteArray &bytes)
{
    QStringDecoder gbk("GB18030");
    QString text = gbk.decode(bytes);
    static const QRegularExpression lineBreak(QStringLiteral("\r\n|\r|\n"));
    QStringList lines = text.split(lineBreak);
    // A final line break ends the last line; it does not start another one.
    if (lines.size() > 1 && lines.constLast().isEmpty())
        lines.removeLast();
    return lines.join(QLatin1Char('\n'));
}

void TFrmYJHelp::FormCreate(QObject *)
{
    // The help file lies in the current folder, which anyone may fill: only a regular file of a
    // sensible size is read, so a FIFO or a device there can neither hang the program nor fill
    // its memory.
    QByteArray bytes;
    if (ReadRegularFile(HelpFileName(QDir::currentPath(), QCoreApplication::applicationDirPath()), kMaxHelpBytes, bytes)
        != TReadResult::Read) {
        ui->Memo1->setPlainText(QStringLiteral("无可用帮助！"));
        return;
    }
    ui->Memo1->setPlainText(HelpText(bytes));
}

void TFrmYJHelp::BitBtn1Click(QObject *)
{
    if (FrmYJHelp)
        FrmYJHelp->close();
    else
        close();
}
