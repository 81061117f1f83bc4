#pragma once
// The ripping screen as a user reaches it: a started main screen over albums on disk, both hosted
// controls registered from the built libraries, a generated disc image as drive D and a scripted
// CDDB server on the loopback that the settings point at.

#include "jukebox/ripping/ui/quarip.h"
#include "platform/activex/hosting.h"
#include "tests/cdinfo/support/cddb_server.h"
#include "tests/jukebox/albums/ui/album_screens_fixture.h"
#include "tests/support/disc_image.h"
#include "tests/support/event_loop.h"

#include <QPointer>
#include <QTimer>
#include <QTimerEvent>
#include <memory>

// Two tone tracks of 2 s and 1 s, then a data track.
inline const DiscImageSpec ToneDisc{{2 * FramesPerSecond, FramesPerSecond}, FramesPerSecond};

struct RippingScreenTest : AlbumScreensTest {
    std::unique_ptr<LoopbackServer> server;
    bool started = false;

    RippingScreenTest()
    {
        shelf.env.setEnv("BRISELA_CD_IMAGES", "");
        shelf.env.setEnv("BRISELA_ONLINE", "1");
        for (const char* library : {TOLVANE_LIBRARY, RIPMATE_LIBRARY}) {
            QString error;
            EXPECT_TRUE(activex::registerServer(QString::fromUtf8(library), false, &error)) << error.toStdString();
        }
        shelf.addAlbum("Alpha", colourOf(0));
        shelf.addAlbum("Beta", colourOf(1));
        // The music folder is the library's, so the albums ripped land beside the others.
    }

    QString discs() const { return shelf.env.root() + "/discs"; }

    // The image becomes drive D.
    QString insertDisc(const DiscImageSpec& spec = ToneDisc, const QString& name = "disc")
    {
        const QString cue = makeDiscImage(discs(), name, spec);
        EXPECT_FALSE(cue.isEmpty());
        shelf.env.setEnv("BRISELA_CD_IMAGES", "D=" + cue.toUtf8());
        return cue;
    }

    // The lookups go to a server playing these scripts, one per connection.
    void serve(const std::vector<CddbScript>& scripts)
    {
        std::vector<LoopbackServer::Session> sessions;
        for (const CddbScript& script : scripts)
            sessions.push_back(cddbSession(script));
        server = std::make_unique<LoopbackServer>(sessions);
        pointAt(server->port());
    }
    void pointAt(uint16_t port)
    {
        shelf.setting("CDDB", "Server", "127.0.0.1");
        shelf.setting("CDDB", "Port", QString::number(port));
    }

    static Quarip* loadedScreen()
    {
        for (forms::Form* screen : forms::loadedForms())
            if (auto* quarip = dynamic_cast<Quarip*>(screen))
                return quarip;
        return nullptr;
    }

    // Options > Rip CD to Brisela on the shown main screen.
    Quarip& openRipper()
    {
        if (!started)
            startShown();
        started = true;
        shelf.env.dialogs.shown.clear();
        EXPECT_TRUE(chooseOption("Rip CD to Brisela"));
        Quarip* screen = loadedScreen();
        EXPECT_TRUE(screen);
        EXPECT_TRUE(QTest::qWaitForWindowExposed(screen));
        return *screen;
    }

    // The poll's next tick now instead of at the end of its two seconds: the timer's own event, as
    // the event loop delivers it. The timer keeps its interval.
    static void tickPoll(Quarip& screen)
    {
        QTimerEvent tick(screen.Timer1.timerId());
        QCoreApplication::sendEvent(&screen.Timer1, &tick);
    }

    // Waits, bounded, until the control has ended its lookup (titles, a failure or its closing step),
    // then ticks the poll as its seconds would pass, one tick per turn of the event loop, until the
    // poll has stopped. The ticks it took, or -1 when the poll did not stop.
    static int ticksToEndLookup(Quarip& screen, int boundMs = 8000)
    {
        int ticks = 0;
        const bool ended = waitFor(
            [&] {
                if (!screen.Timer1.isActive())
                    return true;
                if (!screen.List1.isEmpty() || screen.poll.failureReported()
                    || screen.Label4->text() == ripping::ClosingStatus) {
                    tickPoll(screen);
                    ++ticks;
                }
                return !screen.Timer1.isActive();
            },
            boundMs);
        return ended ? ticks : -1;
    }
    static bool lookupEnded(Quarip& screen) { return ticksToEndLookup(screen) >= 0; }

    static QStringList column(const Quarip& screen, int column)
    {
        QStringList texts;
        for (int i = 0; i < screen.lvwTracks->topLevelItemCount(); ++i)
            texts << screen.lvwTracks->topLevelItem(i)->text(column);
        return texts;
    }

    static void type(QLineEdit* box, const QString& text)
    {
        click(box);
        QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(box, text);
    }

    // The dialogs' texts since the screen was opened.
    QStringList boxes() const { return shelf.env.dialogs.texts(); }
};

// An entry for the tone disc, as a server sends it.
inline QByteArray toneDiscEntry(const QByteArray& artistAndAlbum, const QList<QByteArray>& titles)
{
    QList<QByteArray> lines{"# xmcd", "DTITLE=" + artistAndAlbum, "DYEAR=2024", "DGENRE=Rock"};
    for (int i = 0; i < titles.size(); ++i)
        lines << "TTITLE" + QByteArray::number(i) + "=" + titles[i];
    return entryReply(lines);
}
