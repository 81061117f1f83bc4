#include "platform/profile/profile.h"
#include "tests/support/temp_environment.h"

#include <QFile>
#include <gtest/gtest.h>
#include <csignal>
#include <sys/resource.h>

namespace {

struct ProfileTest : ::testing::Test {
    TempEnvironment env;
    QString ini = env.root() + "/settings.ini";
};

TEST_F(ProfileTest, ReadsKeysWithoutRegardToCaseAndBlanks)
{
    writeFile(ini, "; comment\n[display]\n  thumbnail size = 2600 \nother=x\n[Program]\nFirst Run=False\n");
    EXPECT_EQ(profile::readString(ini, "Display", "Thumbnail Size"), "2600");
    EXPECT_EQ(profile::readString(ini, "PROGRAM", "first run"), "False");
    EXPECT_EQ(profile::readString(ini, "Program", "Thumbnail Size"), "");
    EXPECT_EQ(profile::readString(ini, "Missing", "other"), "");
    EXPECT_EQ(profile::readString(env.root() + "/none.ini", "Display", "other"), "");
}

TEST_F(ProfileTest, LongValuesComeBackCutTo254Characters)
{
    const QString longValue(300, QChar('v'));
    ASSERT_TRUE(profile::writeString(ini, "Display", "Wallpaper", longValue));
    EXPECT_EQ(profile::readString(ini, "Display", "Wallpaper"), longValue.left(254));
}

TEST_F(ProfileTest, WriteCreatesSectionAndKeyAndKeepsOtherLines)
{
    writeFile(ini, "; keep me\r\n[Display]\r\nFontName=Arial\r\n\r\n[Program]\r\nNested=True\r\n");
    ASSERT_TRUE(profile::writeString(ini, "display", "FONTNAME", "DejaVu Sans"));
    ASSERT_TRUE(profile::writeString(ini, "Display", "FontSize", "8.25"));
    ASSERT_TRUE(profile::writeString(ini, "Genres", "Show Genres", "True"));
    EXPECT_EQ(readFile(ini),
              "; keep me\r\n[Display]\r\nFONTNAME=DejaVu Sans\r\nFontSize=8.25\r\n\r\n[Program]\r\nNested=True\r\n"
              "[Genres]\r\nShow Genres=True\r\n");
}

TEST_F(ProfileTest, ValuesWithSurroundingBlanksOrQuotesReadBackTheSame)
{
    for (const char* value : {"  a b  ", "\"quoted\"", "O'Brien", "x=y", "Grüße"}) {
        ASSERT_TRUE(profile::writeString(ini, "S", "k", value));
        EXPECT_EQ(profile::readString(ini, "S", "k"), value);
    }
}

TEST_F(ProfileTest, LineBreaksAndBrokenNamesAreRefusedAndWriteNothing)
{
    writeFile(ini, "[Program]\nFirst Run=False\n");
    const QByteArray before = readFile(ini);
    struct Case {
        QString section, key, value;
    };
    for (const Case& c : std::initializer_list<Case>{
             {"Program", "Path to Music", "/x\n[Program]\nFirst Run=True"},
             {"Program", "Path to Music", "/x\rFirst Run=True"},
             {"Program", "k\ney", "v"},
             {"Pro]gram", "k", "v"},
             {"Program", "a=b", "v"},
             {"Program", "[k", "v"},
             {"Program", ";k", "v"},
             {"Program", "", "v"},
         }) {
        EXPECT_FALSE(profile::writeString(ini, c.section, c.key, c.value)) << c.key.toStdString();
    }
    EXPECT_EQ(readFile(ini), before);
}

TEST_F(ProfileTest, MissingFolderFailsWithoutCreatingIt)
{
    const QString inMissing = env.root() + "/nope/settings.ini";
    EXPECT_FALSE(profile::writeString(inMissing, "S", "k", "v"));
    EXPECT_FALSE(QFile::exists(env.root() + "/nope"));
}

TEST_F(ProfileTest, FailedWriteKeepsTheOldFile)
{
    // A file-size limit makes the rewrite fail part-way, as a full disk would (and it binds root too).
    const QString file = writeFile(ini, "[S]\nk=old\n");
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit tight = old;
    tight.rlim_cur = 64;
    setrlimit(RLIMIT_FSIZE, &tight);
    const bool written = profile::writeString(file, "S", "k", QString(1000, QChar('x')));
    setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(written);
    EXPECT_EQ(readFile(file), "[S]\nk=old\n");
}

TEST_F(ProfileTest, GarbageFilesReadAsEmptyAndCanBeWritten)
{
    for (const QByteArray& garbage : {QByteArray(), QByteArray("\xff\xfe\x00\x01 binary", 12),
                                     QByteArray("=novalue\n[[[\n]]]\nkey without equals\n")}) {
        writeFile(ini, garbage);
        EXPECT_EQ(profile::readString(ini, "S", "k"), "");
        EXPECT_TRUE(profile::writeString(ini, "S", "k", "v"));
        EXPECT_EQ(profile::readString(ini, "S", "k"), "v");
    }
}

TEST_F(ProfileTest, Latin1FileIsReadAndUtf8BomSkipped)
{
    writeFile(ini, "\xEF\xBB\xBF[S]\nk=Gr\xC3\xBC\xC3\x9F" "e\n");
    EXPECT_EQ(profile::readString(ini, "S", "k"), QString::fromUtf8("Grüße"));
    writeFile(ini, "[S]\nk=Gr\xFC\xDF" "e\n");
    EXPECT_EQ(profile::readString(ini, "S", "k"), QString::fromUtf8("Grüße"));
}

} // namespace
