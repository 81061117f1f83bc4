#pragma once
// A machine whose CD drives are disc images made by the test: BRISELA_CD_IMAGES names them, the
// module-wide transport starts fresh, and the pauses of the readiness test are recorded instead of
// slept.

#include "cdinfo/cls_cdrom.h"
#include "cdinfo/mod_mmc.h"
#include "platform/cdrom/simulated_drive.h"
#include "tests/support/disc_image.h"
#include "tests/support/temp_environment.h"

#include <gtest/gtest.h>

struct ImageDrives : ::testing::Test {
    TempEnvironment env;
    std::vector<int> pauses;

    ImageDrives()
    {
        env.setEnv("BRISELA_CD_IMAGES", "");
        tolvane::replaceCDROM(nullptr);
        tolvane::setSleeper([this](int ms) { pauses.push_back(ms); });
    }
    ~ImageDrives() override
    {
        tolvane::replaceCDROM(nullptr);
        tolvane::setSleeper({});
    }

    // Makes the image and gives it the letter; answers the drive that will play it.
    std::shared_ptr<cdrom::SimulatedDrive> insert(char letter, const QString& name, const DiscImageSpec& spec)
    {
        const QString cue = spec.audioFrames.empty() && spec.dataFrames == 0 ? env.root() + "/" + name + ".cue"
                                                                               : makeDiscImage(env.root(), name, spec);
        EXPECT_FALSE(cue.isEmpty());
        QByteArray setting = qgetenv("BRISELA_CD_IMAGES");
        setting += QByteArray(setting.isEmpty() ? "" : ";") + letter + "=" + cue.toUtf8();
        env.setEnv("BRISELA_CD_IMAGES", setting);
        return cdrom::simulatedDrive(cue);
    }
};

// Tracks at 00:02:00, 04:10:30 and 09:00:12, lead-out at 12:34:56: disc id 1202F003.
inline const DiscImageSpec WorkedExample{{18630, 21732, 16094}, 0, 1, true};
