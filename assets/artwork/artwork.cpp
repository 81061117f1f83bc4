/*
 * Draws the program's built-in pictures in code with QPainter and returns each as a QImage. Every
 * picture except the transport symbols starts from canvas, an opaque image filled dark. Most of
 * them lay out their shapes as fractions of the requested size, so any size keeps the same
 * composition. Private helpers supply the shared pieces: fonts by pixel size, the disc, folder and
 * note motifs, the wordmark and top-to-bottom gradients. Each function owns its painter for the
 * length of the call, and the button sets' colours are a table built once on first use.
 */
#include "assets/artwork/artwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

namespace artwork {
namespace {

const QColor brandBlue(70, 152, 191); // the default background colour of the screens
// Fills every canvas, ends several of the background gradients and paints the hole in the centre
// of each disc.
const QColor deepNight(12, 22, 38);

// Sizes are in pixels, not points, so text keeps its proportion to the picture on any screen.
// Callers derive the size from the picture, e.g. qRound(600 × 0.075) = 45 px for the no-cover
// caption.
QFont font(int pixelSize, bool bold = false)
{
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    return f;
}

// A new QImage's pixels are uninitialised, so this fill gives any area a picture leaves unpainted
// the dark colour. skinButton refills it with its own background.
QImage canvas(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(deepNight);
    return image;
}

// playerPanel doesn't call this; it draws only a fill and one horizontal line.
void antialiased(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
}

// A compact disc seen from above, centred at c with radius r.
void drawDisc(QPainter& p, QPointF c, qreal r, QColor tint)
{
    // The focal point sits 0.3 r up and to the left of the centre, so the near-white highlight
    // lies towards the top left and the rim darkens to the tint.
    QRadialGradient shine(c, r, c - QPointF(r * 0.3, r * 0.3));
    shine.setColorAt(0, QColor(235, 240, 248));
    shine.setColorAt(0.55, tint.lighter(150));
    shine.setColorAt(1, tint.darker(130));
    p.setPen(QPen(QColor(255, 255, 255, 90), r * 0.015));
    p.setBrush(shine);
    p.drawEllipse(c, r, r);
    p.setPen(QPen(QColor(255, 255, 255, 40), r * 0.01));
    p.setBrush(Qt::NoBrush);
    // Grooves sit at 0.45 r, 0.53 r … 0.93 r, which is seven rings. They all lie outside the
    // label's 0.32 r, so the label drawn next never hides them. Pen widths scale with r.
    for (qreal k = 0.45; k < 0.98; k += 0.08)
        p.drawEllipse(c, r * k, r * k);
    p.setPen(QPen(QColor(0, 0, 0, 60), r * 0.02));
    p.setBrush(QColor(250, 250, 252));
    p.drawEllipse(c, r * 0.32, r * 0.32);
    // The hole is drawn after the label so it sits on top of it.
    p.setBrush(deepNight);
    p.drawEllipse(c, r * 0.08, r * 0.08);
}

// Used by idle; the box fixes the vertical band and the text centres inside it.
void drawWordmark(QPainter& p, const QRectF& box, int pixelSize)
{
    p.setFont(font(pixelSize, true));
    p.setPen(Qt::white);
    p.drawText(box, Qt::AlignCenter, QStringLiteral("Brisela"));
}

// The gradient runs from y = 0 to height in picture coordinates, not from the top of the filled
// shape. drawFolder therefore passes box.bottom() so its gradient ends at the folder's lower edge.
QLinearGradient verticalGradient(qreal height, QColor top, QColor bottom)
{
    QLinearGradient g(0, 0, 0, height);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    return g;
}

} // namespace

// A fixed layout in absolute pixels for its one size; unlike the other pictures it takes no size
// argument.
QImage welcome()
{
    QImage image = canvas(705, 547);
    QPainter p(&image);
    antialiased(p);
    p.fillRect(image.rect(), verticalGradient(547, brandBlue.darker(140), deepNight));
    p.setPen(QPen(QColor(255, 255, 255, 120), 2));
    p.setBrush(Qt::NoBrush);
    // The border is inset 8 px all round: 8 + 689 + 8 = 705 and 8 + 531 + 8 = 547.
    p.drawRoundedRect(QRectF(8, 8, 689, 531), 18, 18);

    drawDisc(p, QPointF(132, 150), 88, brandBlue);
    p.setFont(font(26));
    p.setPen(QColor(200, 225, 240));
    p.drawText(QRectF(252, 62, 430, 40), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Welcome to"));
    p.setFont(font(60, true));
    p.setPen(Qt::white);
    p.drawText(QRectF(248, 98, 430, 76), Qt::AlignLeft | Qt::AlignVCenter, QStringLiteral("Brisela"));
    p.setFont(font(20));
    p.setPen(QColor(200, 225, 240));
    p.drawText(QRectF(252, 178, 430, 34), Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("Your music, one touch away."));

    const QStringList steps{
        QStringLiteral("Tap a cover to open an album and play it."),
        QStringLiteral("Mode switches between album play, shuffle and the jukebox."),
        QStringLiteral("Options \u2192 Settings scans your music folder into the catalogue."),
        QStringLiteral("Two sample albums are ready in the grid to try it out."),
    };
    // Rows are 52 px apart from y = 280, giving 280, 332, 384 and 436. The last row ends at 466,
    // clear of the footer at 495.
    qreal y = 280;
    for (int i = 0; i < steps.size(); ++i, y += 52) {
        p.setPen(Qt::NoPen);
        p.setBrush(brandBlue);
        // The numbered badge is centred at x = 70, 14 px below the row top.
        p.drawEllipse(QPointF(70, y + 14), 16, 16);
        p.setPen(Qt::white);
        p.setFont(font(17, true));
        // The 32 px box spans x 54–86 and y − 2 to y + 30, so its centre is the badge's centre and
        // the number lands inside the badge.
        p.drawText(QRectF(54, y - 2, 32, 32), Qt::AlignCenter, QString::number(i + 1));
        p.setFont(font(18));
        p.drawText(QRectF(100, y, 580, 30), Qt::AlignLeft | Qt::AlignVCenter, steps[i]);
    }
    p.setFont(font(15));
    p.setPen(QColor(170, 200, 220));
    p.drawText(QRectF(0, 495, 705, 30), Qt::AlignCenter, QStringLiteral("Tap this picture to begin"));
    return image;
}

// A square picture whose geometry is all fractions of size, so any size gives the same empty case.
QImage noCover(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    antialiased(p);
    const qreal s = size;
    p.fillRect(image.rect(), verticalGradient(s, QColor(48, 56, 68), QColor(18, 22, 30)));
    // The case: a hinge strip on the left, a clear front with a faint reflection.
    p.fillRect(QRectF(0, 0, s * 0.07, s), QColor(30, 34, 42));
    p.setPen(QPen(QColor(255, 255, 255, 50), s * 0.006));
    // Tick marks every 5% of the height inside the hinge. At 600 px that is 19 lines at y = 30 …
    // 570, spanning x 9–33 of the 42 px strip.
    for (qreal y = s * 0.05; y < s; y += s * 0.05)
        p.drawLine(QPointF(s * 0.015, y), QPointF(s * 0.055, y));
    drawDisc(p, QPointF(s * 0.54, s * 0.46), s * 0.33, QColor(110, 120, 135));
    // The reflection is laid over the disc, to the right of the hinge. It runs diagonally and is
    // fully transparent from 45% onward.
    QLinearGradient glare(0, 0, s, s);
    glare.setColorAt(0, QColor(255, 255, 255, 45));
    glare.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(s * 0.07, 0, s * 0.93, s), glare);
    p.setFont(font(qRound(s * 0.075), true));
    p.setPen(QColor(225, 230, 238));
    p.drawText(QRectF(s * 0.07, s * 0.82, s * 0.93, s * 0.12), Qt::AlignCenter, QStringLiteral("No Cover"));
    return image;
}

// Stacks a disc at 0.14–0.66 of the height (radius 0.26 around 0.4), the wordmark band at
// 0.68–0.81 and the hint at 0.82–0.90. The glow is centred just below the disc centre.
QImage idle(int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    antialiased(p);
    const qreal s = size;
    QRadialGradient glow(QPointF(s / 2, s * 0.42), s * 0.7);
    glow.setColorAt(0, brandBlue.darker(110));
    glow.setColorAt(1, deepNight);
    p.fillRect(image.rect(), glow);
    drawDisc(p, QPointF(s / 2, s * 0.4), s * 0.26, brandBlue);
    drawWordmark(p, QRectF(0, s * 0.68, s, s * 0.13), qRound(s * 0.11));
    p.setFont(font(qRound(s * 0.045)));
    p.setPen(QColor(190, 215, 232));
    p.drawText(QRectF(0, s * 0.82, s, s * 0.08), Qt::AlignCenter, QStringLiteral("Pick an album to start the music"));
    return image;
}

// The lights are placed from their index alone, so the same width and height always give the same
// picture.
QImage wallpaper(int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    antialiased(p);
    QLinearGradient base(0, 0, width, height);
    base.setColorAt(0, QColor(16, 42, 66));
    base.setColorAt(0.55, QColor(10, 24, 40));
    base.setColorAt(1, QColor(4, 10, 20));
    p.fillRect(image.rect(), base);
    // Soft out-of-focus lights, placed by a fixed rule so every build draws the same picture.
    for (int i = 0; i < 34; ++i) {
        // Index 0 gives x = y = 0 and r = 30, so the first light sits on the top-left corner.
        const qreal x = std::fmod(i * 0.6180339 * width * 1.7, width);
        const qreal y = std::fmod(i * 0.3819660 * height * 2.3, height);
        // The radius ranges over 30–119; for example, i = 3 gives 111 % 90 = 21, so r = 51.
        const qreal r = 30 + (i * 37 % 90);
        QRadialGradient light(QPointF(x, y), r);
        // Hues step 7° from 190° and wrap at 360: i = 33 gives 421 % 360 = 61.
        const QColor c = QColor::fromHsv((190 + i * 7) % 360, 120, 230, 42);
        light.setColorAt(0, c);
        // Fading to the same colour with zero alpha makes each light vanish at its rim instead of
        // leaving a hard edge.
        light.setColorAt(1, QColor(c.red(), c.green(), c.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(light);
        p.drawEllipse(QPointF(x, y), r, r);
    }
    // A faint sound wave across the lower third.
    QPainterPath wave;
    // The baseline is at 72% of the height, sampled every 8 px. A short sine times a long cosine
    // envelope keeps the swing within 5% of the height, which is 60 px at 1200.
    wave.moveTo(0, height * 0.72);
    for (int x = 0; x <= width; x += 8)
        wave.lineTo(x, height * 0.72 + std::sin(x / 90.0) * std::cos(x / 370.0) * height * 0.05);
    p.setPen(QPen(QColor(120, 190, 230, 60), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    return image;
}

// A lit top edge over a dark fade, drawn without antialiasing.
QImage playerPanel(int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    p.fillRect(image.rect(), verticalGradient(height, QColor(60, 66, 76), QColor(20, 22, 28)));
    p.setPen(QColor(255, 255, 255, 50));
    p.drawLine(0, 0, width, 0);
    return image;
}

QImage collectionsPanel(int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    antialiased(p);
    p.fillRect(image.rect(), verticalGradient(height, QColor(30, 58, 86), QColor(10, 18, 30)));
    // Faint grooves, as on a record, behind the buttons and the cover.
    p.setBrush(Qt::NoBrush);
    // Thirteen rings (i = 1 … 13) are spaced 5% of the width apart around a point right of centre.
    const QPointF centre(width * 0.62, height * 0.42);
    for (int i = 1; i < 14; ++i) {
        // i % 3 * 4 parses as (i % 3) × 4, so the alphas cycle 14, 18, 10.
        p.setPen(QPen(QColor(255, 255, 255, 10 + i % 3 * 4), 1));
        p.drawEllipse(centre, i * width * 0.05, i * width * 0.05);
    }
    p.setPen(QColor(255, 255, 255, 60));
    p.drawLine(0, 0, width, 0);
    p.setPen(QColor(0, 0, 0, 120));
    // Drawn on row height − 1, the picture's last row, as a dark bottom edge.
    p.drawLine(0, height - 1, width, height - 1);
    return image;
}

QImage collectionBanner(int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    antialiased(p);
    p.fillRect(image.rect(), verticalGradient(height, QColor(236, 242, 250), QColor(178, 196, 218)));
    p.setPen(QColor(255, 255, 255, 200));
    p.drawLine(0, 0, width, 0);
    p.setPen(QColor(90, 110, 140));
    p.setBrush(Qt::NoBrush);
    // Half-pixel offsets put the 1 px pen exactly on the outermost rows and columns.
    p.drawRect(QRectF(0.5, 0.5, width - 1, height - 1));
    // Three discs fanned out on the left: a collection is several albums.
    const qreal r = height * 0.36;
    // Painted from i = 2 down to 0 so the leftmost disc ends up on top. Centres step 0.45 r and
    // hues run 280, 240, 200. At height 55: r = 19.8, with centres at x 27.5, 36.4 and 45.3.
    for (int i = 2; i >= 0; --i)
        drawDisc(p, QPointF(height * 0.5 + i * r * 0.45, height * 0.5), r, QColor::fromHsv(200 + i * 40, 120, 200));
    return image;
}

QImage albumCover(const QString& title, const QString& artist, int hue, int size)
{
    QImage image = canvas(size, size);
    QPainter p(&image);
    antialiased(p);
    const qreal s = size;
    // hue feeds fromHsv directly here; the rings below wrap theirs with % 360.
    p.fillRect(image.rect(), verticalGradient(s, QColor::fromHsv(hue, 150, 120), QColor::fromHsv(hue, 200, 40)));
    p.setPen(Qt::NoPen);
    // Nine translucent discs shrink from 0.45 s to 0.09 s in steps of 0.045 s. Their overlaps
    // brighten towards the centre while the value rises from 160 to 240.
    for (int i = 0; i < 9; ++i) {
        const qreal r = s * (0.45 - i * 0.045);
        p.setBrush(QColor::fromHsv((hue + i * 14) % 360, 160, 160 + i * 10, 70));
        p.drawEllipse(QPointF(s * 0.68, s * 0.36), r, r);
    }
    p.setBrush(QColor(255, 255, 255, 30));
    // A light band over the bottom 30%, under the title (0.72–0.85) and the artist (0.85–0.95).
    p.drawRect(QRectF(0, s * 0.7, s, s * 0.3));
    p.setPen(Qt::white);
    p.setFont(font(qRound(s * 0.085), true));
    p.drawText(QRectF(s * 0.06, s * 0.72, s * 0.88, s * 0.13), Qt::AlignLeft | Qt::AlignVCenter, title);
    p.setFont(font(qRound(s * 0.05)));
    p.setPen(QColor(240, 240, 245));
    p.drawText(QRectF(s * 0.06, s * 0.85, s * 0.88, s * 0.1), Qt::AlignLeft | Qt::AlignVCenter, artist);
    return image;
}

// Returns a reference to a function-local static. It is built once on the first call and kept for
// the program's life, and C++ makes that first initialisation thread-safe.
const std::vector<ButtonSetLook>& shippedButtonSets()
{
    // Each entry follows ButtonLook's field order: background, face top and bottom, down top and
    // bottom, edge, down edge, glyph, corner radius. base-line repeats its background as the face,
    // giving flat square buttons.
    static const std::vector<ButtonSetLook> sets{
        {"default", {QColor(10, 26, 48), QColor(96, 160, 220), QColor(22, 72, 140), QColor(150, 205, 250),
                     QColor(40, 110, 190), QColor(150, 190, 230), QColor(220, 240, 255), Qt::white, 10}},
        {"warm", {QColor(30, 8, 6), QColor(224, 110, 70), QColor(130, 28, 16), QColor(255, 170, 90),
                  QColor(190, 60, 20), QColor(240, 150, 120), QColor(255, 220, 170), Qt::white, 10}},
        {"black-vista", {QColor(8, 8, 10), QColor(78, 82, 92), QColor(16, 17, 21), QColor(90, 170, 215),
                         QColor(20, 70, 110), QColor(110, 115, 125), QColor(150, 215, 245), Qt::white, 10}},
        {"grey-face", {QColor(60, 60, 62), QColor(232, 232, 230), QColor(170, 170, 168), QColor(250, 250, 248),
                       QColor(200, 204, 210), QColor(120, 120, 120), QColor(255, 255, 255), QColor(40, 40, 44), 14}},
        {"metal-bar", {QColor(40, 42, 46), QColor(210, 214, 220), QColor(110, 116, 124), QColor(236, 238, 242),
                       QColor(150, 158, 168), QColor(70, 74, 80), QColor(30, 30, 34), QColor(24, 26, 30), 2}},
        {"base-line", {QColor(12, 105, 172), QColor(12, 105, 172), QColor(12, 105, 172), QColor(40, 140, 205),
                       QColor(20, 118, 186), QColor(12, 105, 172), QColor(230, 245, 255), Qt::white, 0}},
    };
    return sets;
}

// The face is inset 3 px from every side. The down flag swaps in the down edge and face gradient
// and strengthens the gloss.
QImage skinButton(Glyph glyph, bool down, const ButtonLook& look, int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    antialiased(p);
    // Replaces the canvas's dark fill with the set's own background around the face.
    image.fill(look.background);
    const QRectF face(3, 3, width - 6, height - 6);
    p.setPen(QPen(down ? look.downEdge : look.edge, 1.5));
    p.setBrush(verticalGradient(height, down ? look.downTop : look.faceTop, down ? look.downBottom : look.faceBottom));
    p.drawRoundedRect(face, look.cornerRadius, look.cornerRadius);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, down ? 55 : 35));
    // The gloss covers the upper 42%. It is inset further and uses 0.8 of the corner radius, so it
    // nests inside the face.
    p.drawRoundedRect(QRectF(6, 5, width - 12, height * 0.42), look.cornerRadius * 0.8, look.cornerRadius * 0.8);

    const QPointF c(width / 2.0, height / 2.0);
    // The glyph unit is 20% of the height: 12 px at the default 60.
    const qreal u = height * 0.2;
    p.setBrush(look.glyph);
    p.setPen(QPen(look.glyph, 1));
    switch (glyph) {
    case Glyph::Left:
    case Glyph::Right: {
        // d mirrors one triangle for both arrows. For Right at height 60, the tip lies 13.2 px
        // right of centre and the base 12 px left, reaching 14.4 px above and below.
        const qreal d = glyph == Glyph::Right ? 1 : -1;
        const QPolygonF arrow{c + QPointF(-d * u, -u * 1.2), c + QPointF(d * u * 1.1, 0), c + QPointF(-d * u, u * 1.2)};
        p.drawPolygon(arrow);
        break;
    }
    case Glyph::Mode: {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(look.glyph, 3, Qt::SolidLine, Qt::RoundCap));
        // Two crossing arrows: shuffle.
        p.drawLine(c + QPointF(-u * 1.5, -u * 0.8), c + QPointF(u * 1.3, u * 0.8));
        p.drawLine(c + QPointF(-u * 1.5, u * 0.8), c + QPointF(u * 1.3, -u * 0.8));
        p.setBrush(look.glyph);
        p.setPen(Qt::NoPen);
        // Adds an arrowhead at each stroke's right end, one for sy = −1 and one for +1. The
        // strokes end at 1.3 u and the heads tip at 1.7 u.
        for (const qreal sy : {-1.0, 1.0})
            p.drawPolygon(QPolygonF{c + QPointF(u * 1.7, sy * u * 0.8), c + QPointF(u * 0.9, sy * u * 0.25),
                                    c + QPointF(u * 1.15, sy * u * 1.3)});
        break;
    }
    case Glyph::Options: {
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 8; ++i) {
            // save/restore keeps each tooth's rotation from piling onto the next; the eight teeth
            // sit at 45° steps.
            p.save();
            p.translate(c);
            p.rotate(i * 45);
            // Each tooth runs from 1.45 u to 0.75 u from the centre, overlapping the hub of radius
            // u so it joins the hub.
            p.drawRoundedRect(QRectF(-u * 0.28, -u * 1.45, u * 0.56, u * 0.7), 2, 2);
            p.restore();
        }
        p.drawEllipse(c, u * 1.0, u * 1.0);
        // The hole takes the face's bottom colour so it looks cut through.
        p.setBrush(down ? look.downBottom : look.faceBottom);
        p.drawEllipse(c, u * 0.42, u * 0.42);
        break;
    }
    case Glyph::Help:
        // The question mark is half the button's height.
        p.setFont(font(qRound(height * 0.5), true));
        p.drawText(QRectF(0, 0, width, height), Qt::AlignCenter, QStringLiteral("?"));
        break;
    }
    return image;
}

QImage transportGlyph(Transport symbol, int size)
{
    // Transparent premultiplied ARGB, unlike the other pictures, so only the symbol covers the
    // panel behind it.
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    antialiased(p);
    const qreal s = size;
    const qreal rim = s * 0.1;
    // The symbol keeps clear of the edges by its rim.
    const QRectF box(rim + 0.5, rim + 0.5, s - 2 * rim - 1, s - 2 * rim - 1);
    QPainterPath shape;
    switch (symbol) {
    case Transport::Play:
        shape.addPolygon(QPolygonF{box.topLeft(), QPointF(box.right(), box.center().y()), box.bottomLeft()});
        break;
    case Transport::Pause: {
        // Two bars of 36% each leave a 28% gap between them.
        const qreal bar = box.width() * 0.36;
        shape.addRect(QRectF(box.left(), box.top(), bar, box.height()));
        shape.addRect(QRectF(box.right() - bar, box.top(), bar, box.height()));
        break;
    }
    case Transport::Stop:
        shape.addRect(box.adjusted(box.width() * 0.06, box.height() * 0.06, -box.width() * 0.06, -box.height() * 0.06));
        break;
    case Transport::Skip: {
        const qreal bar = box.width() * 0.2;
        // The triangle's tip meets the bar's left edge at 80% of the box width.
        const qreal tip = box.right() - bar;
        shape.addPolygon(QPolygonF{box.topLeft(), QPointF(tip, box.center().y()), box.bottomLeft()});
        shape.addRect(QRectF(tip, box.top(), bar, box.height()));
        break;
    }
    }
    // Winding fill plus simplified() merges overlapping or touching pieces into one outline. The
    // rim is then stroked round the silhouette, not along the seam between triangle and bar.
    shape.setFillRule(Qt::WindingFill);
    shape = shape.simplified();
    p.strokePath(shape, QPen(QColor(245, 245, 245), 2 * rim, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    // Filling after stroking covers the stroke's inner half, leaving a light rim of width rim
    // outside the dark symbol.
    p.fillPath(shape, QColor(20, 20, 20));
    return image;
}

namespace {

// A folder seen from the front, its tab on the upper left.
void drawFolder(QPainter& p, const QRectF& box, QColor colour)
{
    // The tab is 16% of the box height. It rises from the back panel with a 4 px rounded corner
    // and slopes down between 36% and 42% of the width.
    const qreal tab = box.height() * 0.16;
    QPainterPath back;
    back.moveTo(box.left(), box.top() + tab);
    back.lineTo(box.left(), box.top() + 4);
    back.quadTo(box.left(), box.top(), box.left() + 4, box.top());
    back.lineTo(box.left() + box.width() * 0.36, box.top());
    back.lineTo(box.left() + box.width() * 0.42, box.top() + tab);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(colour.darker(125));
    p.drawPath(back);
    // The back panel starts at 0.6 tab and the front panel at 1.3 tab, so a darker strip of the
    // back shows above the front.
    p.drawRoundedRect(QRectF(box.left(), box.top() + tab * 0.6, box.width(), box.height() - tab * 0.6), 5, 5);
    p.setBrush(verticalGradient(box.bottom(), colour.lighter(115), colour));
    p.drawRoundedRect(QRectF(box.left(), box.top() + tab * 1.3, box.width(), box.height() - tab * 1.3), 5, 5);
}

// A beamed pair of notes standing on the point.
void drawNotes(QPainter& p, QPointF at, qreal size, QColor colour)
{
    p.setPen(QPen(colour, size * 0.09));
    p.setBrush(colour);
    // at is the first note head's centre; the second head lies 0.7 size to the right and 0.15 size
    // higher. Both stems rise by size from a point 0.17 size right of their heads.
    const QPointF second = at + QPointF(size * 0.7, -size * 0.15);
    p.drawLine(at + QPointF(size * 0.17, 0), at + QPointF(size * 0.17, -size));
    p.drawLine(second + QPointF(size * 0.17, 0), second + QPointF(size * 0.17, -size));
    p.setPen(QPen(colour, size * 0.18));
    // The beam joins the stem tops with twice the stem's pen width, sloping with the heads.
    p.drawLine(at + QPointF(size * 0.17, -size), second + QPointF(size * 0.17, -size));
    p.setPen(Qt::NoPen);
    p.drawEllipse(at, size * 0.22, size * 0.16);
    p.drawEllipse(second, size * 0.22, size * 0.16);
}

} // namespace

// Draws a framed scene with a caption. Create picks its own scene and texts; any other value gets
// the locate ones.
QImage albumChoice(AlbumChoice choice, int width, int height)
{
    QImage image = canvas(width, height);
    QPainter p(&image);
    antialiased(p);
    const qreal w = width;
    const qreal h = height;
    p.fillRect(image.rect(), verticalGradient(h, brandBlue.darker(150), deepNight));
    p.setPen(QPen(QColor(255, 255, 255, 110), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 3, w - 6, h - 6), 12, 12);

    const QColor folderColour(232, 184, 82);
    const QRectF folder(w * 0.36, h * 0.2, w * 0.4, h * 0.42);
    if (choice == AlbumChoice::Create) {
        // Tracks and a disc flying into a new folder.
        drawDisc(p, QPointF(w * 0.18, h * 0.3), h * 0.1, brandBlue);
        drawNotes(p, QPointF(w * 0.12, h * 0.6), h * 0.2, QColor(200, 230, 250));
        p.setPen(QPen(QColor(255, 255, 255, 200), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(w * 0.26, h * 0.42), QPointF(w * 0.36, h * 0.42));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, 200));
        // The arrowhead's tip sits at 0.38 w, just short of the shifted folder's left edge at 0.40
        // w.
        p.drawPolygon(QPolygonF{QPointF(w * 0.38, h * 0.42), QPointF(w * 0.34, h * 0.38), QPointF(w * 0.34, h * 0.46)});
        drawFolder(p, folder.translated(w * 0.04, 0), folderColour);
        p.setPen(QPen(Qt::white, 4, Qt::SolidLine, Qt::RoundCap));
        // The plus sits at the folder centre, moved right by the folder's own shift and down 4% of
        // the height onto its front panel. Each arm is 0.07 h long.
        const QPointF plus(folder.center() + QPointF(w * 0.04, h * 0.04));
        p.drawLine(plus - QPointF(h * 0.07, 0), plus + QPointF(h * 0.07, 0));
        p.drawLine(plus - QPointF(0, h * 0.07), plus + QPointF(0, h * 0.07));
    } else {
        // A folder found on the disk under a magnifying glass.
        drawFolder(p, folder.translated(-w * 0.08, 0), folderColour);
        drawNotes(p, folder.translated(-w * 0.08, 0).center() + QPointF(-h * 0.1, h * 0.1), h * 0.16, QColor(90, 60, 20));
        const QPointF lens(w * 0.66, h * 0.36);
        p.setPen(QPen(QColor(230, 235, 240), 6, Qt::SolidLine, Qt::RoundCap));
        // The handle starts 0.1 h × √2 ≈ 0.14 h from the lens centre, just outside the 0.13 h ring
        // drawn over it.
        p.drawLine(lens + QPointF(h * 0.1, h * 0.1), lens + QPointF(h * 0.22, h * 0.22));
        p.setPen(QPen(QColor(230, 235, 240), 4));
        p.setBrush(QColor(180, 220, 245, 90));
        p.drawEllipse(lens, h * 0.13, h * 0.13);
    }
    const QString caption = choice == AlbumChoice::Create ? QStringLiteral("Create a new album")
                                                          : QStringLiteral("Add an album on your disk");
    const QString hint = choice == AlbumChoice::Create ? QStringLiteral("from tracks you drop or copy in")
                                                       : QStringLiteral("its folder stays where it is");
    p.setFont(font(qRound(h * 0.08), true));
    p.setPen(Qt::white);
    p.drawText(QRectF(0, h * 0.7, w, h * 0.14), Qt::AlignCenter, caption);
    p.setFont(font(qRound(h * 0.058)));
    p.setPen(QColor(190, 215, 232));
    p.drawText(QRectF(0, h * 0.83, w, h * 0.1), Qt::AlignCenter, hint);
    return image;
}

} // namespace artwork
