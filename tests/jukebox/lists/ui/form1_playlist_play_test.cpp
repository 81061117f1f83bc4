// Playing a playlist on a started main screen: every entry once in random order, each start
// counted, then the playlist starts over; entries whose file is gone are reported.
#include "jukebox/lists/playlist_table.h"
#include "tests/jukebox/lists/ui/shown_shelf.h"
#include "tests/support/scripted_random.h"

#include <QFile>

namespace {

// The draw that picks entry `index` of `count`.
double pick(int index, int count)
{
    return (index + 0.5) / count;
}

struct PlaylistPlay : ShownShelf {
    QString alpha, beta;

    void SetUp() override
    {
        shelf.addAlbum("Alpha", colourOf(1), {"01 One.mp3", "02 Two.mp3"});
        shelf.addAlbum("Beta", colourOf(2), {"01 Uno.mp3"});
        alpha = shelf.folderOf("Alpha");
        beta = shelf.folderOf("Beta");
        executeSql(shelf.catalogue(), "UPDATE songs SET TrackNo = 4 WHERE Album = 'Beta'");
        ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Mix"));
        // Listed by title: "01 One - Alpha", "01 Uno - Beta", "02 Two - Alpha".
        for (const auto& [title, album, folder] : {std::tuple{"02 Two", "Alpha", alpha}, {"01 One", "Alpha", alpha},
                                                   {"01 Uno", "Beta", beta}})
            ASSERT_TRUE(lists::addEntry(shelf.catalogue(), {"Mix", title, QString(title) + ".mp3", album, folder}));
        ASSERT_TRUE(lists::createPlaylist(shelf.catalogue(), "Nothing yet"));
        startShown();
    }

    QString plays(const QString& album) const
    {
        return stored("SELECT ifnull(TrackNo, 'NULL') FROM songs WHERE Album = '" + album + "'");
    }
    QStringList started() const
    {
        QStringList files;
        for (const QString& call : shelf.engine().calls)
            if (call.startsWith("start "))
                files << call.mid(6);
        return files;
    }
    void playToEnd()
    {
        shelf.engine().finish();
        drainPostedEvents();
    }
};

TEST_F(PlaylistPlay, EveryEntryPlaysOnceInRandomOrderAndEachStartCounts)
{
    struct Step {
        const char* what;
        std::deque<double> draws;
        int drawsTaken;
        QString file;
        QString playedList;
        QString alphaPlays, betaPlays;
    };
    std::vector<Step> steps{
        {"opening the playlist", {pick(2, 3)}, 1, alpha + "02 Two.mp3", ",2,", "1", "4"},
        {"the end of that entry", {pick(2, 3), pick(0, 3)}, 2, alpha + "01 One.mp3", ",2,0,", "2", "4"},
        {"the end of the second", {pick(0, 3), pick(2, 3), pick(1, 3)}, 3, beta + "01 Uno.mp3", ",2,0,1,", "2", "5"},
    };
    // Every entry has played: 199 draws find only played entries, the 200th starts over.
    std::deque<double> exhausted(199, pick(1, 3));
    exhausted.push_back(pick(2, 3));
    steps.push_back({"the end of the last", exhausted, 200, alpha + "02 Two.mp3", ",2,", "3", "5"});

    for (size_t n = 0; n < steps.size(); ++n) {
        const Step& s = steps[n];
        SCOPED_TRACE(s.what);
        ScriptedRandom::Scope draws(s.draws);
        if (n == 0)
            EXPECT_EQ(fromModeMenu({"Playlists", "Mix"}), "");
        else
            playToEnd();
        EXPECT_EQ(draws.random->count, s.drawsTaken);
        EXPECT_EQ(started().size(), qsizetype(n + 1));
        EXPECT_EQ(started().value(int(n)), s.file);
        EXPECT_EQ(form->Text1, s.playedList);
        EXPECT_EQ(form->List1->currentItem()->text(), QString(QFileInfo(s.file).completeBaseName()) + " - "
                                                          + (s.file.startsWith(beta) ? "Beta" : "Alpha"));
        // The entry's folder's first picture shows beside the list.
        EXPECT_TRUE(sameColour(centreColour(form->Image2->picture()), colourOf(s.file.startsWith(beta) ? 2 : 1)));
        EXPECT_EQ(plays("Alpha"), s.alphaPlays);
        EXPECT_EQ(plays("Beta"), s.betaPlays);
    }
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList());
}

TEST_F(PlaylistPlay, AnEntryThatCannotBeFoundIsReportedAndNotCounted)
{
    const QString notFound = "Track not found or could not play!";
    // The file of the entry drawn first has gone.
    ASSERT_TRUE(QFile::remove(alpha + "02 Two.mp3"));
    {
        ScriptedRandom::Scope draws({pick(2, 3)});
        EXPECT_EQ(fromModeMenu({"Playlists", "Mix"}), "");
    }
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{notFound});
    EXPECT_EQ(shelf.env.dialogs.shown[0].title, "Brisela");
    EXPECT_EQ(started(), QStringList());
    EXPECT_EQ(plays("Alpha"), "NULL");
    // The no-cover picture stands where no entry's picture could be shown.
    EXPECT_EQ(form->Image2->picture().cacheKey(), QPixmap(form->Image20).cacheKey());

    // The skip button on an empty playlist draws from nothing.
    shelf.env.dialogs.shown.clear();
    EXPECT_EQ(fromModeMenu({"Playlists", "Nothing yet"}), "");
    ScriptedRandom::Scope draws({0.0});
    clickWidget(form->Image2);
    EXPECT_EQ(shelf.env.dialogs.texts(),
              (QStringList{"Playlist is empty - click on album covers to add tracks", notFound}));
    EXPECT_EQ(started(), QStringList());
}

} // namespace
