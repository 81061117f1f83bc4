// The main screen's ways into the search screen: the button bar's picture, Options > Search
// and Ctrl+S.
#include "jukebox/albums/ui/search.h"
#include "jukebox/core/ui/form1.h"

void Form1::wireSearch()
{
    connect(Image19, &forms::Label::clicked, this, &Form1::Image19_Click);
    connect(mnufind, &QAction::triggered, this, &Form1::mnufind_Click);
}

void Form1::Image19_Click()
{
    showSearch(this);
}

void Form1::mnufind_Click()
{
    showSearch(this);
}

void Form1::showSearch(QWidget* owner)
{
    const bool loaded = forms::isLoaded<Search>();
    Search& search = forms::instance<Search>();
    if (!loaded)
        search.load(*this);
    // The screen reads the mode from its caption when it opens a result; while it stays loaded
    // each opening in jukebox mode adds the text again.
    if (jukeboxon)
        search.setWindowTitle(search.windowTitle() + QStringLiteral(" (Jukebox mode)."));
    search.showModeless(owner);
}
