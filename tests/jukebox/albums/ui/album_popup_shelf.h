#pragma once
// A started main screen over albums on disk, driven with the pointer, whose album popup opens
// other screens; they are unloaded after each test.

#include "tests/jukebox/lists/ui/shown_shelf.h"

struct AlbumPopupShelf : ShownShelf {
    void TearDown() override
    {
        for (forms::Form* screen : forms::loadedForms())
            if (screen != form)
                screen->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
};
