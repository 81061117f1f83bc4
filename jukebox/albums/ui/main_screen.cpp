#include "jukebox/albums/ui/main_screen.h"

#include "jukebox/core/ui/form1.h"

void maximiseMainScreen()
{
    // While the program closes the main screen is gone, and no other must be made.
    if (!forms::isLoaded<Form1>())
        return;
    Form1& main = forms::instance<Form1>();
    main.setWindowState((main.windowState() & ~Qt::WindowMinimized) | Qt::WindowMaximized);
}
