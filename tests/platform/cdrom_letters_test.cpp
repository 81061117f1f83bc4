/*
 * Tests how CD drive letters are handed out. assignDriveLetters takes a semicolon list of
 * letter=image entries and a list of device paths, keeps each image on its letter and gives the
 * devices the free letters from D up. It returns the drives sorted by letter, each with its index
 * in its own list. opticalDevices lists sr nodes in a folder, and driveLetters and driveForLetter
 * apply the same rule to the images in BRISELA_CD_IMAGES and the machine's devices.
 */
#include "platform/cdrom/drive_letters.h"
#include "tests/support/temp_environment.h"

#include <gtest/gtest.h>

namespace {

// Expected letter, source path, whether it is an image, and its index among the images or among
// the devices.
struct Drive {
    char letter;
    const char* source;
    bool image;
    int position;
};

// Compares in order, stopping at once if the counts differ.
void expectDrives(const std::vector<cdrom::DriveEntry>& actual, const std::vector<Drive>& expected)
{
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(actual[i].letter, expected[i].letter) << i;
        EXPECT_EQ(actual[i].source, QString::fromUtf8(expected[i].source)) << i;
        EXPECT_EQ(actual[i].image, expected[i].image) << i;
        EXPECT_EQ(actual[i].position, expected[i].position) << i;
    }
}

TEST(DriveLetterRule, ImagesKeepTheirLettersAndDevicesTakeTheFreeOnesFromD)
{
    struct Case {
        const char* images;
        QStringList devices;
        std::vector<Drive> drives;
    };
    // In the last case, spaces around letter and path are dropped, a lower-case letter is raised
    // and the empty entry after the final ';' is ignored. Positions follow the order given: G is
    // image 0 and D image 1, while the device takes the free E.
    const std::vector<Case> cases = {
        {"", {}, {}},
        {"D=/i/a.cue;E=/i/b.cue", {}, {{'D', "/i/a.cue", true, 0}, {'E', "/i/b.cue", true, 1}}},
        {"", {"/dev/sr0", "/dev/sr1"}, {{'D', "/dev/sr0", false, 0}, {'E', "/dev/sr1", false, 1}}},
        {"E=/i/a.cue", {"/dev/sr0", "/dev/sr1"},
         {{'D', "/dev/sr0", false, 0}, {'E', "/i/a.cue", true, 0}, {'F', "/dev/sr1", false, 1}}},
        {" g = /i/x y.cue ;d=/i/a.cue;", {"/dev/sr0"},
         {{'D', "/i/a.cue", true, 1}, {'E', "/dev/sr0", false, 0}, {'G', "/i/x y.cue", true, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.images);
        expectDrives(cdrom::assignDriveLetters(QString::fromUtf8(c.images), c.devices), c.drives);
    }
}

TEST(DriveLetterRule, MalformedAndRepeatedImageEntriesAreSkipped)
{
    // Entries with no letter, two letters, a digit, an empty path or nothing before '=' are
    // skipped, and the second D, given as d, loses to the first.
    const auto drives = cdrom::assignDriveLetters(
        "/i/noletter.cue;DE=/i/two.cue;1=/i/digit.cue;F=;D=/i/first.cue;d=/i/again.cue;=/i/x.cue", {});
    expectDrives(drives, {{'D', "/i/first.cue", true, 0}});
}

TEST(DriveLetterRule, DevicesBeyondZHaveNoLetter)
{
    QStringList devices;
    for (int n = 0; n < 30; ++n)
        devices << QStringLiteral("/dev/sr%1").arg(n);
    // With Z held by the image, the devices get the 22 letters D to Y and /dev/sr22 onward get
    // none: 22 + 1 = 23 drives, with the image last.
    const auto drives = cdrom::assignDriveLetters("Z=/i/last.cue", devices);
    ASSERT_EQ(drives.size(), 23u); // D..Y for devices, Z for the image
    EXPECT_EQ(drives.front().source, "/dev/sr0");
    EXPECT_EQ(drives[21].letter, 'Y');
    EXPECT_EQ(drives[21].source, "/dev/sr21");
    EXPECT_TRUE(drives.back().image);
}

TEST(DriveLetterRule, OpticalDevicesAreOrderedByTheirNumber)
{
    TempEnvironment env;
    const QString dev = env.root() + "/dev";
    // Only sr followed by digits counts; sda, srx, sr1a and sg0 are left out.
    for (const char* name : {"sr10", "sr2", "sr0", "sda", "srx", "sr1a", "sg0"})
        writeFile(dev + "/" + name, "");
    // Devices are ordered by number, so sr10 comes after sr2.
    EXPECT_EQ(cdrom::opticalDevices(dev), (QStringList{dev + "/sr0", dev + "/sr2", dev + "/sr10"}));
    EXPECT_TRUE(cdrom::opticalDevices(env.root() + "/missing").isEmpty());
}

TEST(DriveLetterMap, TwoImagesFromTheEnvironment)
{
    TempEnvironment env;
    env.setEnv("BRISELA_CD_IMAGES", ("E=" + env.root() + "/b.cue;D=" + env.root() + "/a.cue").toUtf8());
    const auto drives = cdrom::driveLetters();
    std::vector<cdrom::DriveEntry> images;
    std::copy_if(drives.begin(), drives.end(), std::back_inserter(images), [](const auto& d) { return d.image; });
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].letter, 'D');
    EXPECT_EQ(images[0].source, env.root() + "/a.cue");
    EXPECT_EQ(images[1].letter, 'E');
    EXPECT_EQ(images[1].source, env.root() + "/b.cue");

    // A letter is found in either case; a digit matches no drive.
    for (QChar letter : {QChar('e'), QChar('E')}) {
        const auto drive = cdrom::driveForLetter(letter);
        ASSERT_TRUE(drive);
        EXPECT_EQ(drive->source, env.root() + "/b.cue");
    }
    EXPECT_FALSE(cdrom::driveForLetter(QChar('1')));
}

TEST(DriveLetterMap, WithoutImagesOnlyTheMachinesDrivesRemain)
{
    TempEnvironment env;
    env.setEnv("BRISELA_CD_IMAGES", "");
    const auto drives = cdrom::driveLetters();
    // With the variable empty, the drives are exactly the machine's optical devices.
    EXPECT_EQ(drives.size(), std::size_t(cdrom::opticalDevices().size()));
    for (const cdrom::DriveEntry& d : drives)
        EXPECT_FALSE(d.image);
}

} // namespace
