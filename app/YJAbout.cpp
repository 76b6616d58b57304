#include "YJAbout.h"
// The generated layout names its window parameter as the window's global reference is named.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
#include "ui_YJAbout.h"
#pragma GCC diagnostic pop

#include "Pictures.h"
#include "ScreenCentre.h"

QPointer<TFrmYJAbout> FrmYJAbout;

TFrmYJAbout::TFrmYJAbout(QWidget *parent) : QDialog(parent), ui(new Ui::TFrmYJAbout)
{
    ui->setupUi(this);
    // The download address is a setting of the build (SHENBAO_DOWNLOAD_URL).
    ui->Label2->setText(ui->Label2->text().arg(QStringLiteral(SHENBAO_DOWNLOAD_URL)));
    // Created anew for every showing; freed once closed.
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(size());
    CentreOnScreen(this);
    ui->Image1->setPixmap(AboutPicture(ui->Image1->width(), ui->Image1->height()));
    ui->BitBtn1->setIcon(CloseButtonIcon());
    connect(ui->BitBtn1, &QPushButton::clicked, this, [this] { BitBtn1Click(ui->BitBtn1); });
}

TFrmYJAbout::~TFrmYJAbout() = default;

void TFrmYJAbout::BitBtn1Click(QObject *)
{
    if (FrmYJAbout)
        FrmYJAbout->close();
    else
        close();
}
