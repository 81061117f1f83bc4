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
    widget->setGeometry(toPixels(t));
}

void setTwips(QWidget* widget, int left, int top, int width, int height)
{
    setTwips(widget, QRect(left, top, width, height));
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

void setLeftTwips(QWidget* w, int left)
{
    QRect t = twips(w);
    t.moveLeft(left);
    setTwips(w, t);
}

void setTopTwips(QWidget* w, int top)
{
    QRect t = twips(w);
    t.moveTop(top);
    setTwips(w, t);
}

void setWidthTwips(QWidget* w, int width)
{
    QRect t = twips(w);
    t.setWidth(width);
    setTwips(w, t);
}

void setHeightTwips(QWidget* w, int height)
{
    QRect t = twips(w);
    t.setHeight(height);
    setTwips(w, t);
}

} // namespace forms
