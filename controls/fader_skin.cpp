/*
 * Builds the four raised knob pictures, a small and a large one for each orientation.
 */
#include "controls/fader_skin.h"

#include "controls/skin_painting.h"

FaderButtons FaderButtons::standard()
{
    using controls::raisedKnob;
    return {raisedKnob({20, 9}, Qt::Vertical), raisedKnob({9, 20}, Qt::Horizontal),
            raisedKnob({20, 30}, Qt::Vertical), raisedKnob({30, 20}, Qt::Horizontal)};
}
