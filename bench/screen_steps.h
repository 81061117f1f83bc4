#pragma once
// Untimed steps of the screen benchmarks, taken as a user takes them, so that only the step that
// matters is timed.

#include <QPoint>
#include <optional>

class Form1;
class PaintWatch;
class QAction;
class QMenu;
class QWidget;

// Says on stderr what went wrong, without stopping the benchmark.
void complainUnless(bool fine, const char* what);

// Starts the main screen as the program does and shows it; false, said on stderr, when it cannot
// be shown.
bool startShown(Form1& form);

// Opens a menu of the main screen through its button (the pointer over the button's up picture,
// a click on the down one it gives way to) and rests the pointer on the item, the menu painted.
// The item's place in the menu, or nothing when that menu did not open.
std::optional<QPoint> pointAtMenuItem(PaintWatch& watch, QWidget* upPicture, QWidget* downPicture, QMenu* menu,
                                      QAction* item);
