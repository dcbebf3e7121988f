#include "ScreenArt.h"

#include "Lettering.h"
#include "SetupEmblem.h"
#include "SideViewTank.h"
#include "TopViewTank.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>
#include <array>

namespace artgen {
namespace {

QImage transparentImage(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    return img;
}

/// The intro's banner: Player 1's tank from above, gun to the right, on black.
QImage banner()
{
    QImage img(70, 40, QImage::Format_RGB32);
    img.fill(Qt::black);
    QPainter p(&img);
    paintTopViewTank(p, QRectF(2, 4, 66, 32), blueLivery());
    return img;
}

/// Player 2's tank from above, gun up: painted gun-right, then turned a quarter.
QImage risingTank()
{
    QImage across = transparentImage(70, 40);
    QPainter p(&across);
    paintTopViewTank(p, QRectF(2, 4, 66, 32), woodLivery());
    p.end();
    return across.transformed(QTransform().rotate(-90));
}

/// The sheet's bomb with a real alpha channel: clear where its mask lets the ground through.
QImage introBomb(const QImage &bomb, const QImage &mask)
{
    QImage img = transparentImage(bomb.width(), bomb.height());
    for (int y = 0; y < bomb.height(); ++y)
        for (int x = 0; x < bomb.width(); ++x)
            if (mask.pixel(x, y) != qRgb(255, 255, 255))
                img.setPixel(x, y, bomb.pixel(x, y) | 0xff000000);
    return img;
}

/// Fits lettering into box, centred, keeping its proportions; returns the placed outline.
QPainterPath placedLettering(const QString &text, const QRectF &box, qreal slant)
{
    QPainterPath path = letteringPath(text);
    path = QTransform().shear(slant, 0).map(path);
    const QRectF b = path.boundingRect();
    const qreal scale = std::min(box.width() / b.width(), box.height() / b.height());
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(scale, scale);
    t.translate(-b.center().x(), -b.center().y());
    return t.map(path);
}

/// Gold lettering with a dark rim and a drop shadow.
void paintTitle(QPainter &p, const QString &text, const QRectF &box)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPainterPath letters = placedLettering(text, box, -0.18);
    const qreal rim = std::max<qreal>(1.5, box.height() / 24.0);
    const QRectF b = letters.boundingRect();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 0, 0, 220));
    p.drawPath(letters.translated(rim * 1.4, rim * 1.4));
    QLinearGradient gold(0, b.top(), 0, b.bottom());
    gold.setColorAt(0, QColor(255, 246, 180));
    gold.setColorAt(0.45, QColor(255, 200, 50));
    gold.setColorAt(0.55, QColor(230, 140, 20));
    gold.setColorAt(1, QColor(255, 214, 90));
    p.setPen(QPen(QColor(60, 20, 0), rim, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(gold);
    p.drawPath(letters);
    p.restore();
}

QImage logo()
{
    QImage img = transparentImage(325, 65);
    QPainter p(&img);
    paintTitle(p, QStringLiteral("Tarnwick"), QRectF(6, 4, 313, 55));
    return img;
}

void paintButtonFace(QPainter &p, const QRect &r)
{
    // A raised grey face, flat in the middle where the label's text sits.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillRect(r, QColor(192, 192, 192));
    p.setPen(QColor(255, 255, 255));
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(QColor(96, 96, 96));
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    p.restore();
}

/// The advert: pale sky over dunes, the title, Player 1's tank, and two grey button faces
/// on the right for the WebSite and Feedback labels. The lower left stays light for the
/// black "Close Window" text.
QImage advert()
{
    QImage img(350, 200, QImage::Format_RGB32);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient sky(0, 0, 0, 200);
    sky.setColorAt(0, QColor(150, 190, 240));
    sky.setColorAt(0.55, QColor(236, 240, 250));
    sky.setColorAt(1, QColor(250, 236, 200));
    p.fillRect(img.rect(), sky);
    QPainterPath dune;
    dune.moveTo(0, 150);
    dune.cubicTo(90, 120, 160, 170, 350, 132);
    dune.lineTo(350, 200);
    dune.lineTo(0, 200);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 216, 160));
    p.drawPath(dune);
    paintTitle(p, QStringLiteral("Tarnwick"), QRectF(10, 10, 200, 42));
    p.drawImage(QRectF(8, 62, 190, 124), sideViewTank(400, 262));
    paintButtonFace(p, QRect(216, 100, 129, 25));
    paintButtonFace(p, QRect(216, 133, 129, 25));
    // Keep the corner under "Close Window" plain and light.
    p.setBrush(QColor(250, 240, 214));
    p.drawRect(QRectF(0, 170, 140, 30));
    return img;
}

/// The game's icon: Player 2's tank climbing, gun up, on a round badge, painted for each
/// size so the small ones stay sharp.
QImage icon(int size)
{
    QImage img = transparentImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing, true);
    const qreal s = size;
    QRadialGradient badge(QPointF(s * 0.4, s * 0.35), s * 0.7);
    badge.setColorAt(0, QColor(250, 226, 160));
    badge.setColorAt(1, QColor(200, 150, 80));
    p.setPen(QPen(QColor(70, 40, 10), std::max<qreal>(1.0, s / 24.0)));
    p.setBrush(badge);
    p.drawRoundedRect(QRectF(0.5, 0.5, s - 1, s - 1), s * 0.2, s * 0.2);
    QImage tank = transparentImage(size, size);
    QPainter t(&tank);
    paintTopViewTank(t, QRectF(s * 0.1, s * 0.22, s * 0.84, s * 0.56), blueLivery());
    t.end();
    p.drawImage(0, 0, tank.transformed(QTransform().rotate(-90)));
    return img;
}

QImage uninstallBanner()
{
    QImage img(350, 75, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient pale(0, 0, 350, 0);
    pale.setColorAt(0, QColor(255, 255, 255));
    pale.setColorAt(1, QColor(214, 206, 246));
    p.fillRect(img.rect(), pale);
    paintSetupEmblem(p, QRectF(296, 21, 52, 52));
    return img;
}

QImage uninstallIcon()
{
    QImage img = transparentImage(64, 64);
    QPainter p(&img);
    paintSetupEmblem(p, QRectF(0, 0, 64, 64));
    return img;
}

} // namespace

QMap<QString, QImage> screenPictures(const QMap<QString, QImage> &sheet)
{
    QMap<QString, QImage> out;
    out["banner.png"] = banner();
    out["introWood.png"] = risingTank();
    out["introBomb.png"] = introBomb(sheet.value("picBomb.png"), sheet.value("picBombMask.png"));
    out["logo.png"] = logo();
    out["sideTank.png"] = sideViewTank(400, 262);
    out["advert.png"] = advert();
    out["icon.png"] = icon(32);
    constexpr std::array iconSizes = {16, 24, 32, 48, 64, 128, 256};
    for (const int size : iconSizes)
        out[QStringLiteral("icons/tarnwick-%1.png").arg(size)] = icon(size);
    out["uninstallBanner.png"] = uninstallBanner();
    out["uninstallIcon.png"] = uninstallIcon();
    return out;
}

} // namespace artgen
