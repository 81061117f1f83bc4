#pragma once
// The ripping control as a host sees it: created by its ProgID from the built library, with image
// drives made by the test and every event written down in order.

#include "platform/activex/hosting.h"
#include "ripmate/cripmate_interface.h"
#include "tests/support/disc_image.h"
#include "tests/support/event_loop.h"
#include "tests/support/qt_printers.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <QRegularExpression>
#include <functional>
#include <gtest/gtest.h>

namespace ripmate_test {

using namespace ripmate;

// Two tone tracks of 2 s and 1 s, then a data track of 1 s.
inline const DiscImageSpec ToneDisc{{2 * FramesPerSecond, FramesPerSecond}, FramesPerSecond};

struct HostedRipmate : ::testing::Test, ICRipmateEvents {
    TempEnvironment env;
    activex::ControlPtr<ICRipmate> control;
    // "Progress n", "TrackDone", "RipStopped", "RipError n text", in order.
    QStringList events;
    // What the host does inside an event, after it has been written down.
    std::function<void(const QString&)> host;

    HostedRipmate()
    {
        env.setEnv("BRISELA_CD_IMAGES", "");
        QString error;
        EXPECT_TRUE(activex::registerServer(QStringLiteral(RIPMATE_LIBRARY), false, &error)) << error.toStdString();
        control = activex::createControl<ICRipmate>(RipmateProgId, &error);
        EXPECT_TRUE(control) << error.toStdString();
        if (control)
            control->Advise(this);
    }

    void record(const QString& event)
    {
        events << event;
        if (host)
            host(event);
    }
    void RipProgress(int32_t percent) override { record(QStringLiteral("Progress %1").arg(percent)); }
    void TrackDone() override { record(QStringLiteral("TrackDone")); }
    void RipStopped() override { record(QStringLiteral("RipStopped")); }
    void RipError(int32_t number, const QString& text) override
    {
        record(QStringLiteral("RipError %1 %2").arg(number).arg(text));
    }

    // Makes an image and gives it the next drive letter from D; answers its cue sheet.
    QString insert(const QString& name, const DiscImageSpec& spec = ToneDisc)
    {
        const QString cue = makeDiscImage(env.root() + "/discs", name, spec);
        EXPECT_FALSE(cue.isEmpty());
        QByteArray setting = qgetenv("BRISELA_CD_IMAGES");
        const char letter = char('D' + setting.count('='));
        setting += QByteArray(setting.isEmpty() ? "" : ";") + letter + "=" + cue.toUtf8();
        env.setEnv("BRISELA_CD_IMAGES", setting);
        return cue;
    }

    // Lists the drives and selects the first.
    void selectFirstDrive()
    {
        QStringList devices;
        control->GetDevices(devices);
        ASSERT_FALSE(devices.isEmpty());
        ASSERT_TRUE(control->SelectDevice(0));
    }

    QString outputFolder()
    {
        const QString folder = env.root() + "/rips";
        QDir().mkpath(folder);
        return folder;
    }

    // Every entry of the output folder, hidden ones included.
    QStringList outputEntries()
    {
        return QDir(outputFolder()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // The settings of a rip of a track of drive 0 to MP3 at a constant 128 kbit/s.
    void setUpRip(int32_t track, const QString& file)
    {
        control->DeviceIndex(0);
        control->TrackToRip(track);
        control->OutputFormat(FormatMp3);
        control->MP3Bitrate(128);
        control->MP3VBR(false);
        control->OutputFile(file);
    }

    bool ended() const
    {
        return events.contains("TrackDone") || events.contains("RipStopped") ||
               !events.filter(QRegularExpression("^RipError ")).isEmpty();
    }

    // Starts the rip and waits, bounded, for its ending; the events before StartRip returned are
    // checked to be none.
    void rip(int boundMs = 20000)
    {
        events.clear();
        control->StartRip();
        EXPECT_TRUE(events.isEmpty()) << "StartRip raised " << events.join(", ").toStdString();
        ASSERT_TRUE(waitFor([this] { return ended(); }, boundMs)) << events.join(", ").toStdString();
    }

    // The events without the progress ones.
    QStringList endings() const { return events.filter(QRegularExpression("^(?!Progress )")); }
};

} // namespace ripmate_test
