// The colour themes' wallpapers. Every "random" detail comes from a fixed rule, so every build
// draws the same pictures.
#include "assets/artwork/artwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artwork {
namespace {

// A fixed stand-in for a random number in [0, 1) for the index i.
qreal scatter(int i)
{
    // Takes the fractional part of a large multiple of a sine, giving a value in [0, 1) even when
    // v is negative. The same i always gives the same value, so callers offset or scale i (y + 3,
    // cloud * 31, …) to draw separate values for one element.
    const qreal v = std::sin(i * 12.9898 + 78.233) * 43758.5453;
    return v - std::floor(v);
}

QColor withAlpha(QColor c, int alpha)
{
    // c arrives by value, so the caller's colour is left unchanged.
    c.setAlpha(alpha);
    return c;
}

// Fills the whole picture with a gradient from top to bottom through the given stops.
void fillTopToBottom(QPainter& p, qreal w, qreal h, std::initializer_list<QGradientStop> stops)
{
    // Spans the full height whatever the stops hold, so it serves both for opaque bases and for
    // translucent overlays such as the drape's shading.
    QLinearGradient gradient(0, 0, 0, h);
    gradient.setStops(QGradientStops(stops));
    p.fillRect(QRectF(0, 0, w, h), gradient);
}

// Brushed steel: light at the top, fine horizontal strokes and a diagonal sheen.
void metal(QPainter& p, qreal w, qreal h)
{
    fillTopToBottom(p, w, h, {{0, QColor(214, 216, 220)}, {0.5, QColor(168, 168, 170)}, {1, QColor(118, 120, 124)}});
    // Every second row gets a stroke, light or dark with even odds and alpha 10–35. Each stroke
    // starts in the first 30% of the width and ends in the last 30%.
    for (int y = 0; y < int(h); y += 2) {
        const int alpha = int(10 + scatter(y) * 26);
        p.setPen(QPen(scatter(y + 7) < 0.5 ? QColor(255, 255, 255, alpha) : QColor(40, 40, 48, alpha), 1));
        const qreal start = scatter(y + 3) * w * 0.3;
        p.drawLine(QPointF(start, y), QPointF(w - scatter(y + 5) * w * 0.3, y));
    }
    // A narrow band along the diagonal, clear outside 30–60% and brightest at 45%.
    QLinearGradient sheen(0, 0, w, h);
    sheen.setColorAt(0.30, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 70));
    sheen.setColorAt(0.60, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), sheen);
    // Rivets in the corners.
    const qreal r = h * 0.012;
    for (const QPointF c : {QPointF(w * 0.03, h * 0.04), QPointF(w * 0.97, h * 0.04), QPointF(w * 0.03, h * 0.96),
                            QPointF(w * 0.97, h * 0.96)}) {
        QRadialGradient dome(c, r, c - QPointF(r * 0.4, r * 0.4));
        dome.setColorAt(0, QColor(250, 250, 252));
        dome.setColorAt(1, QColor(90, 92, 98));
        p.setPen(Qt::NoPen);
        p.setBrush(dome);
        p.drawEllipse(c, r, r);
    }
}

// Deep blue shading to a bright blue, lit from the top left.
void gradient(QPainter& p, qreal w, qreal h)
{
    fillTopToBottom(p, w, h, {{0, QColor(0, 0, 120)}, {0.6, QColor(0, 0, 176)}, {1, QColor(30, 90, 230)}});
    // A soft light over the top left, fading out at 0.7 of the width.
    QRadialGradient light(QPointF(w * 0.2, h * 0.1), w * 0.7);
    light.setColorAt(0, QColor(120, 160, 255, 90));
    light.setColorAt(1, QColor(120, 160, 255, 0));
    p.fillRect(QRectF(0, 0, w, h), light);
}

// A red velvet curtain: vertical folds, shaded darker towards the floor.
void drape(QPainter& p, qreal w, qreal h)
{
    const QColor velvet(138, 29, 8);
    QLinearGradient folds(0, 0, w, 0);
    const int stops = 64;
    // 65 stops across the width. fold stays in [0, 1] and repeats 7.5 times, with its phase
    // wobbled by sin(x × 9) so the folds are uneven. Red scales 0.45–1.35 times the velvet's;
    // green and blue scale 0.4–1.2 times.
    for (int i = 0; i <= stops; ++i) {
        const qreal x = qreal(i) / stops;
        const qreal fold = 0.5 + 0.5 * std::sin(x * 2 * M_PI * 7.5 + std::sin(x * 9) * 0.8);
        folds.setColorAt(x, QColor::fromRgbF(std::min(1.0, velvet.redF() * (0.45 + 0.9 * fold)),
                                             velvet.greenF() * (0.4 + 0.8 * fold), velvet.blueF() * (0.4 + 0.8 * fold)));
    }
    p.fillRect(QRectF(0, 0, w, h), folds);
    // Darkens the top under the pelmet and, more strongly, the floor, staying nearly clear from
    // 15% to 75%.
    fillTopToBottom(p, w, h,
                    {{0, QColor(0, 0, 0, 110)},
                     {0.15, QColor(0, 0, 0, 0)},
                     {0.75, QColor(0, 0, 0, 20)},
                     {1, QColor(0, 0, 0, 140)}});
    // The pelmet across the top.
    p.fillRect(QRectF(0, 0, w, h * 0.06), QColor(90, 14, 4));
    // A gold line along the pelmet's lower edge.
    p.setPen(QPen(QColor(214, 170, 60), h * 0.006));
    p.drawLine(QPointF(0, h * 0.06), QPointF(w, h * 0.06));
}

// A blue sky with soft white clouds.
void vista(QPainter& p, qreal w, qreal h)
{
    fillTopToBottom(p, w, h, {{0, QColor(36, 100, 190)}, {0.6, QColor(69, 147, 223)}, {1, QColor(170, 210, 245)}});
    p.setPen(Qt::NoPen);
    for (int cloud = 0; cloud < 9; ++cloud) {
        // Cloud centres span the width and 15–85% of the height; each cloud's size is 5–11% of the
        // width.
        const QPointF centre(scatter(cloud * 31) * w, (0.15 + scatter(cloud * 17) * 0.7) * h);
        const qreal size = (0.05 + scatter(cloud * 13) * 0.06) * w;
        for (int puff = 0; puff < 14; ++puff) {
            // Puffs spread three sizes wide but only 0.7 tall, flattening each cloud. Each puff
            // fades from translucent white to nothing.
            const QPointF at = centre + QPointF((scatter(cloud * 100 + puff) - 0.5) * size * 3,
                                                (scatter(cloud * 200 + puff) - 0.5) * size * 0.7);
            const qreal r = size * (0.5 + scatter(cloud * 300 + puff) * 0.6);
            QRadialGradient puffLight(at, r);
            puffLight.setColorAt(0, QColor(255, 255, 255, 120));
            puffLight.setColorAt(1, QColor(255, 255, 255, 0));
            p.setBrush(puffLight);
            p.drawEllipse(at, r, r);
        }
    }
}

// Flames rising from the bottom edge into a dark red sky.
void inferno(QPainter& p, qreal w, qreal h)
{
    fillTopToBottom(p, w, h, {{0, QColor(40, 0, 0)}, {0.5, QColor(150, 0, 0)}, {1, QColor(255, 60, 0)}});
    p.setPen(Qt::NoPen);
    const QColor layers[] = {QColor(255, 0, 0, 150), QColor(255, 120, 0, 160), QColor(255, 220, 0, 170)};
    for (int layer = 0; layer < 3; ++layer) {
        // The red, orange and yellow layers reach 75%, 55% and 35% of the height, with 14, 19 and
        // 24 tongues. Later layers are painted over earlier ones.
        const qreal reach = h * (0.75 - layer * 0.2);
        QPainterPath flames;
        flames.moveTo(0, h);
        const int tongues = 14 + layer * 5;
        for (int t = 0; t <= tongues; ++t) {
            const qreal x = w * t / tongues;
            // Each tongue climbs to a tip 0.45–1.0 of the reach above the floor, swayed up to half
            // a tongue width sideways. It then falls to a trough 0.1 of the reach high.
            const qreal tip = h - reach * (0.45 + 0.55 * scatter(layer * 50 + t));
            const qreal sway = (scatter(layer * 70 + t) - 0.5) * w / tongues;
            flames.quadTo(QPointF(x - w / tongues * 0.5 + sway, h - reach * 0.25), QPointF(x + sway, tip));
            flames.quadTo(QPointF(x + w / tongues * 0.3, h - reach * 0.2), QPointF(x + w / tongues * 0.5, h - reach * 0.1));
        }
        flames.lineTo(w, h);
        flames.closeSubpath();
        // Transparent at the layer's reach and strongest at the floor, so the tongue tips fade
        // out.
        QLinearGradient heat(0, h - reach, 0, h);
        heat.setColorAt(0, withAlpha(layers[layer], 0));
        heat.setColorAt(0.5, layers[layer]);
        heat.setColorAt(1, layers[layer].lighter(130));
        p.setBrush(heat);
        p.drawPath(flames);
    }
    // Smouldering along the floor, dark enough for the theme's yellow captions.
    QLinearGradient embers(0, h * 0.8, 0, h);
    embers.setColorAt(0, QColor(60, 0, 0, 0));
    embers.setColorAt(1, QColor(60, 0, 0, 200));
    p.fillRect(QRectF(0, h * 0.8, w, h * 0.2), embers);
}

// Calm blue water with light rings and slow waves.
void aqua(QPainter& p, qreal w, qreal h)
{
    fillTopToBottom(p, w, h, {{0, QColor(80, 170, 220)}, {0.5, QColor(12, 105, 172)}, {1, QColor(4, 40, 90)}});
    p.setBrush(Qt::NoBrush);
    for (int drop = 0; drop < 6; ++drop) {
        const QPointF c(scatter(drop * 41) * w, (0.3 + scatter(drop * 43) * 0.6) * h);
        for (int ring = 1; ring <= 6; ++ring) {
            // Six rings per drop, each 3.125 times wider than tall, with alpha falling from 52 to
            // 12 outward.
            p.setPen(QPen(QColor(255, 255, 255, 60 - ring * 8), 2));
            p.drawEllipse(c, ring * w * 0.025, ring * w * 0.008);
        }
    }
    for (int line = 0; line < 22; ++line) {
        // 22 lines run from 8% of the height in 4.2% steps, the last at 96.2%. Wavelength and
        // phase grow with the line number, and the amplitude is 0.6% of the height.
        const qreal y0 = h * (0.08 + line * 0.042);
        QPainterPath wave;
        wave.moveTo(0, y0);
        for (int x = 0; x <= int(w); x += 10)
            wave.lineTo(x, y0 + std::sin(x / (60.0 + line * 4) + line) * h * 0.006);
        p.setPen(QPen(QColor(200, 240, 255, 18 + line % 3 * 8), 2));
        p.drawPath(wave);
    }
}

} // namespace

QImage themeWallpaper(ThemeBackdrop backdrop, int width, int height)
{
    // An opaque black base, which every backdrop painter covers with its own full-area fill first.
    // Each ThemeBackdrop value has a case.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = width;
    const qreal h = height;
    switch (backdrop) {
    case ThemeBackdrop::Metal:
        metal(p, w, h);
        break;
    case ThemeBackdrop::Gradient:
        gradient(p, w, h);
        break;
    case ThemeBackdrop::Drape:
        drape(p, w, h);
        break;
    case ThemeBackdrop::Vista:
        vista(p, w, h);
        break;
    case ThemeBackdrop::Inferno:
        inferno(p, w, h);
        break;
    case ThemeBackdrop::Aqua:
        aqua(p, w, h);
        break;
    }
    return image;
}

} // namespace artwork
