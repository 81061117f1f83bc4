#pragma once
// Pointer buttons and shift keys as the screens and controls number them: buttons left 1,
// right 2, middle 4; shift keys Shift 1, Ctrl 2, Alt 4.

#include <Qt>

namespace convert {

short buttonCode(Qt::MouseButtons buttons);
short shiftCode(Qt::KeyboardModifiers modifiers);

} // namespace convert
