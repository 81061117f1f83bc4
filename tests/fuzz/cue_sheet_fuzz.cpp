// Cue sheets from the fuzzer through the check and, when it lets them pass, through libcdio: the
// check on the text and the check on the file must agree, and no sheet that passes may give
// libcdio a table of contents outside tracks 1 to 99 (its table's bounds), a track that does not
// start after the one before or past the end of the disc (a length below zero), or make it fault.
#include "platform/cdrom/cue_sheet_check.h"
#include "platform/cdrom/image_toc.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cdio/logging.h>
#include <cstdint>
#include <cstdlib>

namespace {

constexpr int binFrames = 400;

struct Image {
    QTemporaryDir folder;
    QString cue = folder.path() + "/fuzz.cue";

    Image()
    {
        // A .bin of audio sectors beside the sheet, as libcdio expects it.
        QFile bin(folder.path() + "/fuzz.bin");
        if (!bin.open(QIODevice::WriteOnly) || !bin.resize(binFrames * cdrom::cueFrameBytes))
            std::abort();
    }
};

void quiet(cdio_log_level_t, const char*) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    cdio_log_set_handler(quiet);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static Image image;
    const QByteArray sheet(reinterpret_cast<const char*>(data), qsizetype(size));
    const bool passes = !cdrom::cueTextProblem(sheet, binFrames * cdrom::cueFrameBytes);
    QFile cue(image.cue);
    if (!cue.open(QIODevice::WriteOnly | QIODevice::Truncate) || cue.write(sheet) != sheet.size())
        std::abort();
    cue.close();
    if (passes == bool(cdrom::cueSheetProblem(image.cue)))
        std::abort();
    if (!passes)
        return 0;
    if (const auto toc = cdrom::readImageToc(image.cue)) {
        if (toc->firstTrack < 1 || toc->lastTrack > 99 || toc->tracks.size() > 99)
            std::abort();
        int start = -1;
        for (const auto& track : toc->tracks) {
            if (track.lba <= start)
                std::abort();
            start = track.lba;
        }
        if (toc->leadOutLba <= start || toc->leadOutLba > binFrames)
            std::abort();
    }
    return 0;
}
