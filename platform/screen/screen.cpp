/*
 * Takes the screen size from BRISELA_SCREEN, else the primary screen, else 1024 by 768, and
 * converts it to twips.
 */
#include "platform/screen/screen.h"

#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>

namespace screen {

QSize sizePixels()
{
    // Two to five digits each, blanks allowed around the parts: " 800 x 600" gives 800 by 600;
    // anything else falls through.
    static const QRegularExpression form(QStringLiteral("^\\s*(\\d{2,5})\\s*[xX]\\s*(\\d{2,5})\\s*$"));
    const auto match = form.match(qEnvironmentVariable("BRISELA_SCREEN"));
    if (match.hasMatch())
        return QSize(match.captured(1).toInt(), match.captured(2).toInt());
    if (const QScreen* s = QGuiApplication::primaryScreen())
        return s->size();
    return QSize(1024, 768);
}

int widthTwips() { return toTwips(sizePixels().width()); }
int heightTwips() { return toTwips(sizePixels().height()); }

} // namespace screen
