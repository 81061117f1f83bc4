#pragma once
// What the album screens do to the main screen when they finish.

// Brings the main screen back maximized (from minimized too), when it is still loaded.
void maximiseMainScreen();
