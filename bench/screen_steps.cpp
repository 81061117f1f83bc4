/*
 * Untimed set-up steps that print what went wrong and carry on. startShown loads the main form and
 * then shows it. pointAtMenuItem hovers the button's up picture, clicks the down picture, checks
 * that the expected menu opened, then arms the PaintWatch and moves onto the item.
 */
#include "bench/screen_steps.h"

#include "bench/paint_watch.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/screen_input.h"

#include <cstdio>

void complainUnless(bool fine, const char* what)
{
    if (!fine)
        std::fprintf(stderr, "%s\n", what);
}

bool startShown(Form1& form)
{
    form.Form_Load();
    const bool shown = screen_input::show(form);
    complainUnless(shown, "the main screen could not be shown");
    return shown;
}

std::optional<QPoint> pointAtMenuItem(PaintWatch& watch, QWidget* upPicture, QWidget* downPicture, QMenu* menu,
                                      QAction* item)
{
    QTest::mouseMove(upPicture);
    screen_input::click(downPicture);
    if (screen_input::shownMenu() != menu) {
        std::fprintf(stderr, "the %s menu did not open\n", qPrintable(menu->title()));
        return std::nullopt;
    }
    const QPoint at = menu->actionGeometry(item).center();
    // Armed just before the move, so only a repaint that the hover causes can satisfy the wait.
    watch.arm();
    QTest::mouseMove(menu, at);
    if (!watch.waitUntilPainted({menu}))
        std::fprintf(stderr, "the %s menu never painted\n", qPrintable(menu->title()));
    return at;
}
