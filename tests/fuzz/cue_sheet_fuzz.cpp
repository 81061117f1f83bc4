// Cue sheets from the fuzzer through the check and, when it lets them pass, through libcdio: the
// check on the text and the check on the file must agree, and no sheet that passes may give
// libcdio a table of contents outside tracks 1 to 99 (its table's bounds) or make it fault.
#include "platform/cdrom/cue_sheet_check.h"
#include "platform/cdrom/image_toc.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cdio/logging.h>
#include <cstdint>
#include <cstdlib>

namespace {

struct Image {
    QTemporaryDir folder;
    QString cue = folder.path() + "/fuzz.cue";

    Image()
    {
        // A .bin of 400 audio sectors beside the sheet, as libcdio expects it.
        QFile bin(folder.path() + "/fuzz.bin");
        if (!bin.open(QIODevice::WriteOnly) || !bin.resize(400 * 2352))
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
    const bool passes = !cdrom::cueTextProblem(sheet);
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
    }
    return 0;
}
