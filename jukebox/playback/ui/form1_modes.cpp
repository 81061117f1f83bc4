// Play-mode layouts of the main screen.
#include "jukebox/core/ui/form1.h"

#include "platform/forms/resume_next.h"
#include "platform/forms/twips.h"

using forms::resumeNext;
using forms::twips;

void Form1::jukeboxmode()
{
    if (jukeboxon)
        return;
    const QString idle = idlePicturePath();
    resumeNext("jukebox on", [&] {
        collFrame->hide();
        jukeboxon = true;
    });
    resumeNext("leave favourites", [&] {
        if (favouritesmode) {
            favouritesmode = false;
            populate();
            unloader();
        }
    });
    resumeNext("clear lists", [&] {
        outpic->hide();
        VScroll1->hide();
        List1->clear();
        collFrame->hide();
        List2->clear();
        playlist.clear();
    });
    normalplay = false;
    collectionmode = false;
    shuffleall = false;
    resumeNext("smaller grid", [&] { forms::setHeightTwips(albumframe, twips(albumframe).height() - 2600); });
    resumeNext("idle", [&] {
        SongList.setPattern(QStringLiteral("*.wma;*.wav;*.mp3;*.ogg;*.m4a;*.m4b;*.flac"));
        Image2->loadPicture(idle);
        collectionedit = false;
        for (int i = 0; i < gridslots && i < int(Image1.size()); ++i) {
            Image1[size_t(i)]->setEnabled(true);
            Label1[size_t(i)]->setEnabled(true);
        }
    });
    resumeNext("stop", [&] {
        media1.controls().stop();
        Slider1->setValue(0);
    });
    resumeNext("rebuild", [&] { unloader(); });
    resumeNext("queue", [&] {
        const QRect frame = twips(albumframe);
        forms::setTwips(List2, frame.left(), frame.top() + frame.height() + 100, frame.width() - 2460, 2460);
        const QRect queue = twips(List2);
        Image15->loadPicture(idle);
        forms::setTwips(Image15, queue.left() + queue.width(), queue.top(), 2460, 2460);
        Slider1->hide();
        Slider1->show();
        List2->show();
        Image15->show();
    });
}
