#pragma once
// Geometry in twips, the unit every layout of the program is written in. A widget
// keeps the exact twips it was given, so a layout that reads a width back and builds
// on it gets the same number it set, not one rounded through pixels.

#include <QRect>

class QWidget;

namespace forms {

void setTwips(QWidget* widget, const QRect& twips);
void setTwips(QWidget* widget, int left, int top, int width, int height);
// The twips last given, or the pixel geometry converted when none were.
QRect twips(const QWidget* widget);

// A window of this size in the middle of the screen.
void centreTwips(QWidget* window, int width, int height);

void setLeftTwips(QWidget* widget, int left);
void setTopTwips(QWidget* widget, int top);
void setWidthTwips(QWidget* widget, int width);
void setHeightTwips(QWidget* widget, int height);

} // namespace forms
