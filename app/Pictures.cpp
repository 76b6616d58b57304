#include "Pictures.h"

#include <QLinearGradient>
#include <QPainter>
#include <QSvgRenderer>

#include <map>
#include <memory>

// The pictures live in app/pictures as SVG drawings on a 64-unit square, compiled into the
// program; the application icon is the desktop's own shenbao.svg, so the window and the desktop
// show one drawing.
static void initPictures()
{
    Q_INIT_RESOURCE(pictures);
}

namespace {
QString source(TShellPicture picture)
{
    switch (picture) {
    case picOpen: return QStringLiteral(":/pictures/open.svg");
    case picHelp: return QStringLiteral(":/pictures/help.svg");
    case picPrintSave: return QStringLiteral(":/pictures/printsave.svg");
    case picSaveAs: return QStringLiteral(":/pictures/saveas.svg");
    case picNew: return QStringLiteral(":/pictures/new.svg");
    }
    return QString();
}

// The renderers are kept: the pictures are drawn again in several sizes.
QSvgRenderer &renderer(const QString &path)
{
    static std::map<QString, std::unique_ptr<QSvgRenderer>> renderers;
    std::unique_ptr<QSvgRenderer> &r = renderers[path];
    if (!r) {
        initPictures();
        r = std::make_unique<QSvgRenderer>(path);
    }
    return *r;
}

QPixmap rendered(const QString &path, int size)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    renderer(path).render(&p, QRectF(0, 0, size, size));
    return pixmap;
}

QIcon icon(const QString &path, std::initializer_list<int> sizes)
{
    QIcon icon;
    for (int size : sizes)
        icon.addPixmap(rendered(path, size));
    return icon;
}
}  // namespace

QPixmap ShellPixmap(TShellPicture picture, int size)
{
    return rendered(source(picture), size);
}

QIcon ShellIcon(TShellPicture picture)
{
    return icon(source(picture), {16, 24, 32, 64});
}

QPixmap ApplicationPixmap(int size)
{
    return rendered(QStringLiteral(":/pictures/shenbao.svg"), size);
}

QIcon ApplicationIcon()
{
    return icon(QStringLiteral(":/pictures/shenbao.svg"), {16, 32, 48, 64});
}

QPixmap AboutPicture(int width, int height)
{
    QPixmap pixmap(width, height);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient sky(0, 0, 0, height);
    sky.setColorAt(0, QColor(30, 80, 160));
    sky.setColorAt(1, QColor(150, 200, 240));
    p.fillRect(pixmap.rect(), sky);
    // A stack of application forms, one above the other.
    const qreal side = width - 16;
    const TShellPicture stack[] = {picNew, picSaveAs, picPrintSave};
    for (int i = 0; i < 3; ++i)
        renderer(source(stack[i])).render(&p, QRectF(8, 24 + i * (height - 40) / 3.0, side, side));
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
    return pixmap;
}

QIcon CloseButtonIcon()
{
    return QIcon(rendered(QStringLiteral(":/pictures/close.svg"), 16));
}

QIcon OkButtonIcon()
{
    return QIcon(rendered(QStringLiteral(":/pictures/ok.svg"), 16));
}
