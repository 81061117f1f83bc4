#pragma once
// The interface of a small control library built only for the hosting tests.

#include "platform/activex/control.h"

struct ISampleControl : activex::IControl {
    static constexpr const char* interfaceId = "Sample.ISampleControl.1";
    virtual int answer() = 0;
};

// How many sample controls are alive, read through the library's own export.
extern "C" using LiveControlsFunction = int (*)();
