/*
 * Holds a bound box's text and its edit state: setText marks an edit and raises Change, while the
 * control's show and forgetEdit clear that mark.
 */
#include "platform/jet/bound_text.h"

#include "platform/jet/data_control.h"

namespace jet {

BoundText::BoundText(DataControl& control, const QString& dataField)
    : control(&control)
    , field(dataField)
{
    control.bind(this);
}

BoundText::~BoundText()
{
    if (control)
        control->unbind(this);
}

void BoundText::setText(const QString& value)
{
    // This is set even when the value is unchanged, so text set on a new record is still stored.
    assigned = true;
    if (value == text)
        return;
    text = value;
    if (Change)
        Change();
}

bool BoundText::show(const QString& stored)
{
    shown = stored;
    assigned = false;
    if (text == stored)
        return false;
    text = stored;
    return true;
}

void BoundText::forgetEdit()
{
    shown = text;
    assigned = false;
}

} // namespace jet
