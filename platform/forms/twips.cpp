#include "platform/forms/twips.h"

#include "platform/screen/screen.h"

#include <QVariant>
#include <QWidget>

namespace forms {
namespace {

constexpr const char* property = "brisela.twips";

QRect toPixels(const QRect& t)
{
    return QRect(screen::toPixels(t.left()), screen::toPixels(t.top()), screen::toPixels(t.width()),
                 screen::toPixels(t.height()));
}

} // namespace

void setTwips(QWidget* widget, const QRect& t)
{
    widget->setProperty(property, t);
    const QRect pixels = toPixels(t);
    if (widget->isWindow()) {
        // A window's left and top are its frame's, title bar included: a window placed at the
        // screen's corner keeps its title bar and close box on the screen.
        widget->resize(pixels.size());
        widget->move(pixels.topLeft());
    } else {
        widget->setGeometry(pixels);
    }
}

void setTwips(QWidget* widget, int left, int top, int width, int height)
{
    setTwips(widget, QRect(left, top, width, height));
}

void centreTwips(QWidget* window, int width, int height)
{
    setTwips(window, (screen::widthTwips() - width) / 2, (screen::heightTwips() - height) / 2, width, height);
}

QRect twips(const QWidget* widget)
{
    const QVariant stored = widget->property(property);
    if (stored.isValid())
        return stored.toRect();
    const QRect g = widget->geometry();
    return QRect(screen::toTwips(g.left()), screen::toTwips(g.top()), screen::toTwips(g.width()),
                 screen::toTwips(g.height()));
}

// Changes one side of the stored twips and places the widget again.
template <typename Change>
static void changeTwips(QWidget* w, Change change)
{
    QRect t = twips(w);
    change(t);
    setTwips(w, t);
}

void setLeftTwips(QWidget* w, int left) { changeTwips(w, [=](QRect& t) { t.moveLeft(left); }); }
void setTopTwips(QWidget* w, int top) { changeTwips(w, [=](QRect& t) { t.moveTop(top); }); }
void setWidthTwips(QWidget* w, int width) { changeTwips(w, [=](QRect& t) { t.setWidth(width); }); }
void setHeightTwips(QWidget* w, int height) { changeTwips(w, [=](QRect& t) { t.setHeight(height); }); }

} // namespace forms
