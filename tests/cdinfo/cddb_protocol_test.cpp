/*
 * Tests the pure CDDB protocol helpers, with no socket and no drive. They read reply codes and
 * find where a reply ends, build the hello, query and read commands, decide when a database entry
 * is complete or refused, decode text, and parse DTITLE and TTITLE lines into artist, album and
 * track titles. Each helper takes bytes or text and returns a value, so every test is a table of
 * inputs with their expected results.
 */
#include "cdinfo/cddb/cddb_protocol.h"
#include "tests/cdinfo/support/qt_printers.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace tolvane::cddb;

namespace {

std::string text(const std::optional<QByteArray>& bytes)
{
    // Gives gtest a printable form for an empty optional, for the failure message.
    return bytes ? bytes->toStdString() : "<none>";
}

TEST(CddbReplies, CodesAndWhereEachReplyEnds)
{
    const std::vector<std::pair<QByteArray, int>> codes{
        {"201 ready", 201}, {"200", 200}, {"20", -1}, {"2x0 no", -1}, {"", -1}, {" 200", -1}, {"431 no", 431}};
    for (const auto& [reply, code] : codes)
        EXPECT_EQ(replyCode(reply), code) << reply.toStdString();
    EXPECT_TRUE(IsPositiveReply(200));
    EXPECT_TRUE(IsPositiveReply(201));
    // Only 200 and 201 count as positive here; 202, no match, does not.
    EXPECT_FALSE(IsPositiveReply(202));

    struct Case {
        QByteArray received;
        std::optional<qsizetype> length;
    };
    const std::vector<Case> cases{
        {"20", std::nullopt},                                   // a greeting cut after two bytes
        {"201 ready", std::nullopt},                             // no line end yet
        {"201 ready\r", std::nullopt},
        {"201 ready\r\n", 11},
        {"201 ready\r\nstray\r\n", 11},                         // the rest is not part of it
        {"211 Found inexact matches\r\n", std::nullopt},        // the list is still to come
        {"211 Found\r\nrock 1 A / B\r\n", std::nullopt},
        {"211 Found\r\nrock 1 A / B\r\n.\r\n", 28},
        {"211 Found\r\n.\r\n", 14},                               // an empty list still ends
        {"210 rock 1 entry\r\nDTITLE=A\r\n.\r\nmore", 31},
        {"403 Database entry is corrupt.\r\n", 32},             // a refusal is one line, even ending in "."
        {"junk without a code\r\n", 21},
    };
    for (const Case& c : cases)
        EXPECT_EQ(replyLength(c.received), c.length) << c.received.toStdString();
}

TEST(CddbCommands, HelloKeepsEmptyWordsAndDropsLineBreaks)
{
    EXPECT_EQ(BuildHelloCommand("clsCDDB", "jukebox", "clsCDDB", "v0.5"), "cddb hello clsCDDB jukebox clsCDDB v0.5\r\n");
    // Empty words still get their separating blanks, four in all, so the server sees every field
    // in its place.
    EXPECT_EQ(BuildHelloCommand("", "", "", ""), "cddb hello    \r\n");
    // Carriage returns and line feeds inside a setting are removed, not turned into blanks.
    EXPECT_EQ(BuildHelloCommand("u\r\nquit", "h", "c", "v\n"), "cddb hello uquit h c v\r\n")
        << "a setting holding a line break must not send a command of its own";
}

TEST(CddbCommands, QueryCarriesOffsetsAndTheRoundedLength)
{
    // Tracks at 00:02:00, 04:10:30, 09:00:12 and the lead-out at 12:34:56 = 56606 frames = 754.75 s.
    EXPECT_EQ(BuildQueryCommand("1202F003", 3, {150, 18780, 40512}, 56606),
              "cddb query 1202F003 3 150 18780 40512 755\r\n");
    // The id is passed through as given, trailing blank included; 15937 / 75 = 212.49 gives 212.
    EXPECT_EQ(BuildQueryCommand("00D2000 ", 1, {150}, 15937), "cddb query 00D2000  1 150 212\r\n");
}

TEST(CddbCommands, ReadCommandFromTheQueryReply)
{
    const std::vector<std::pair<QByteArray, std::optional<QByteArray>>> cases{
        {"200 rock 1202f003 Test Artist / Test Album\r\n", "cddb read rock 1202f003\r\n"},
        {"211 Found inexact matches, list follows (until terminating `.')\r\n"
         "jazz 1202f004 First / Match\r\nrock 1202f005 Second / Match\r\n.\r\n",
         "cddb read jazz 1202f004\r\n"},
        {"202 No match found\r\n", std::nullopt},
        {"403 Database entry is corrupt\r\n", std::nullopt},
        {"409 No handshake\r\n", std::nullopt},
        {"500 Command syntax error\r\n", std::nullopt},
        {"200 rock\r\n", std::nullopt},                   // no disc id
        {"200  1202f003 A / B\r\n", std::nullopt},         // an empty category
        {"211 Found\r\n.\r\n", std::nullopt},              // a list without a match
        {"211 Found\r\nrock\r\n.\r\n", std::nullopt},
        // A word with a control character could end the command early and add one of the server's.
        {"200 rock\nquit 1202f003 A / B\r\n", std::nullopt},
        {"200 rock 1202f003\rquit A / B\r\n", std::nullopt},
        {QByteArray("200 rock 1202f003\0quit A / B\r\n", 30), std::nullopt},
        {"200 ro\tck 1202f003 A / B\r\n", std::nullopt},
        {"211 Found\r\njazz\n 1202f004 First\r\n.\r\n", std::nullopt},
        {"211 Found\r\njazz 1202f004\x7f First\r\n.\r\n", std::nullopt},
    };
    for (const auto& [reply, command] : cases)
        EXPECT_EQ(BuildReadCommand(reply), command) << reply.toStdString() << " -> " << text(BuildReadCommand(reply));
}

TEST(CddbEntry, EndsOnlyAtALineHoldingOnlyAFullStop)
{
    const QByteArray head = "210 rock 1202f003 CD database entry follows\r\nDTITLE=A / B\r\n";
    // The entry ends only at a line that is a lone full stop, not at a title that happens to end
    // in one.
    EXPECT_FALSE(completeEntry(head + "TTITLE0=Mr. Smith goes to Washington Vol.\r\n"))
        << "a title ending in a full stop is no end of the entry";
    // The full stop must be followed by its own CR LF.
    EXPECT_FALSE(completeEntry(head + "TTITLE0=x\r\n."));
    EXPECT_EQ(completeEntry(head + "TTITLE0=x\r\n.\r\n"), head + "TTITLE0=x\r\n.\r\n");
    // Bytes after the closing line are cut from the entry that is returned.
    EXPECT_EQ(completeEntry(head + ".\r\nafter"), head + ".\r\n");
    EXPECT_EQ(completeEntry("210 empty\r\n.\r\n"), QByteArray("210 empty\r\n.\r\n"));
    // A 4xx reply is never taken as an entry, even if a full-stop line follows it.
    EXPECT_FALSE(completeEntry("401 rock 1202f003 No such CD entry in database.\r\n.\r\n"))
        << "a refusal is never an entry";

    // Any 4xx code means the entry was refused; two bytes are too few to tell.
    EXPECT_TRUE(entryRefused("401 rock 1202f003 No such CD entry in database.\r\n"));
    EXPECT_TRUE(entryRefused("402 Server error.\r\n"));
    EXPECT_FALSE(entryRefused("40"));
    EXPECT_FALSE(entryRefused("210 rock 1202f003\r\n"));
}

TEST(CddbEntry, TextIsUtf8WhenItCanBeElseLatin1)
{
    EXPECT_EQ(decodeText("Caf\xc3\xa9"), QString::fromUtf8("Café"));
    // Bytes that are not valid UTF-8 are read as Latin-1, so 0xE9 becomes é.
    EXPECT_EQ(decodeText("Caf\xe9"), QString::fromUtf8("Café"));
    EXPECT_EQ(decodeText("M\xf6tley Cr\xfc" "e"), QString::fromUtf8("Mötley Crüe"));
    EXPECT_EQ(decodeText("plain"), "plain");
}

TEST(CddbEntry, ParsesDiscAndTrackTitles)
{
    struct Case {
        const char* name;
        QStringList lines;
        int tracks;
        QString artist, album;
        std::vector<QString> titles;
    };
    const std::vector<Case> cases{
        {"artist and album", {"DTITLE=A / B", "TTITLE0=One", "TTITLE1=Two"}, 2, "A", "B", {"One", "Two", ""}},
        {"no slash", {"DTITLE=Only"}, 1, "Only", "Only", {"", ""}},
        {"title in two lines", {"DTITLE=Long Art", "DTITLE=ist / Album"}, 0, "Long Artist", "Album", {""}},
        {"track in two lines", {"TTITLE0=x", "TTITLE1=First half ", "TTITLE1=second half"}, 2, "", "",
         {"x", "First half second half", ""}},
        {"continued over two lines keeps its blank", {"TTITLE0=continued over", "TTITLE0= two lines "}, 0, "", "",
         {"continued over two lines"}},
        {"disc title continued with a blank", {"DTITLE=Art ", "DTITLE=Ensemble / Live at ", "DTITLE=Home"}, 0,
         "Art Ensemble", "Live at Home", {""}},
        {"index past the disc", {"TTITLE0=a", "TTITLE1=b", "TTITLE9=dropped"}, 1, "", "", {"a", "b"}},
        {"comments, codes and blanks", {"210 rock 1 entry", "# TTITLE0=comment", "", "   ", "TTITLE0=kept", "."}, 1,
         "", "", {"kept", ""}},
        {"unreadable index goes on with the last", {"TTITLE1=one", "TTITLEx=more"}, 1, "", "", {"", "onemore"}},
        {"key in any case", {"ttitle0=lower "}, 1, "", "", {"lower", ""}},
        {"other keys ignored", {"EXTD=x", "DYEAR=1999", "PLAYORDER=1,2", "TTITLE0=t"}, 1, "", "", {"t", ""}},
        {"title ending in a full stop", {"TTITLE0=Vol.", "TTITLE1=Next"}, 2, "", "", {"Vol.", "Next", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Entry entry = ParseEntry(c.lines.join("\r\n"), c.tracks);
        EXPECT_EQ(entry.artist, c.artist);
        EXPECT_EQ(entry.album, c.album);
        EXPECT_EQ(entry.titles, c.titles);
    }
}

} // namespace
