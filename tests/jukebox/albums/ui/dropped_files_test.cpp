// Files dragged from a file manager onto the controls that take them, whatever action the drag
// proposes: a drop is always a copy, so the file manager never deletes the originals.
#include "jukebox/albums/ui/dropped_files.h"
#include "jukebox/albums/ui/track_drop_list.h"
#include "tests/support/file_drops.h"

#include <QLabel>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <memory>

namespace {

// One drag: the actions the source offers, the keys held, and the action the target is expected to
// report.
struct DropCase {
    const char* name;
    Qt::DropActions offered;
    Qt::KeyboardModifiers keys;
    Qt::DropAction taken; // at every step
};

// Copy is taken whenever it is offered, even when Shift or Alt asks for Move or Link; a drag that
// offers only Move is refused at once.
const DropCase dropCases[] = {
    {"plain drag", Qt::CopyAction | Qt::MoveAction, Qt::NoModifier, Qt::CopyAction},
    {"Shift proposes Move", Qt::CopyAction | Qt::MoveAction, Qt::ShiftModifier, Qt::CopyAction},
    {"Alt proposes Link", Qt::CopyAction | Qt::MoveAction | Qt::LinkAction, Qt::AltModifier, Qt::CopyAction},
    {"only Move offered", Qt::MoveAction, Qt::NoModifier, Qt::IgnoreAction},
};

// The shown widget is made visible, drags go to target, and reporter is the object whose
// filesDropped signal is counted.
void expectDropsTakenAsCopies(QWidget* shown, QWidget* target, const QObject* reporter)
{
    // Two audio paths are turned into a URI list, as a file manager would send them.
    const QByteArray uriList = uriListOf({QStringLiteral("/music/a.mp3"), QStringLiteral("/music/b.wav")});
    shown->show();
    for (const DropCase& c : dropCases) {
        SCOPED_TRACE(c.name);
        // A new spy for each case, so the count covers only that case's drag.
        QSignalSpy dropped(reporter, SIGNAL(filesDropped(QStringList)));
        const DragSteps steps = dragUriList(target, uriList, c.offered, c.keys);
        EXPECT_EQ(steps.enter, c.taken);
        // A refused drag ends at enter, so only accepted drags have move and drop steps to check.
        if (c.taken != Qt::IgnoreAction) {
            EXPECT_EQ(steps.move, c.taken);
            EXPECT_EQ(steps.drop, c.taken);
        }
        // An accepted drop reports its files exactly once; a refused one reports none.
        EXPECT_EQ(dropped.size(), c.taken == Qt::IgnoreAction ? 0 : 1);
    }
}

TEST(DroppedFiles, ACoverTakesEveryDropAsACopy)
{
    QLabel cover;
    // The label shows and receives the drops, and the drop target attached to it reports them.
    const auto* target = new FileDropTarget(&cover);
    expectDropsTakenAsCopies(&cover, &cover, target);
}

TEST(DroppedFiles, ATrackListTakesEveryDropAsACopy)
{
    TrackDropList list;
    // For a list view the drags go to its viewport, while the list itself emits filesDropped.
    expectDropsTakenAsCopies(&list, list.viewport(), &list);
}

} // namespace
