// How long a page flip of the cover grid takes (the next-page button, Image4_Click) on a
// 1280x1024 screen with 24 albums whose covers are generated 600x600 JPEGs, against the
// bare decoding of the covers one page shows with QImageReader. The figure that matters is
// the ratio of a flip to that decoding; it should stay under 1.5. Also printed: a flip onto
// covers never shown before (the cache must decode them) and a flip with the screen's repaint.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/core/module1.h"
#include "tests/support/scripted_engine.h"

#include <QDateTime>
#include <QFile>
#include <QImageReader>
#include <cstdio>

namespace {

constexpr int albums = 24;
constexpr int flips = 101;
constexpr int coldFlips = 15;

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    TempEnvironment& world = bench.world;
    GeneratedLibrary library(world, QStringLiteral("library"), albums, 600);
    // The pages wrap round, so the next-page button always flips.
    Module1::writesetting(QStringLiteral("Display"), QStringLiteral("Scroll Covers Z-A"), QStringLiteral("False"));

    ScriptedEngine::Scope engines;
    Form1 form;
    form.Form_Load();
    const int page = form.gridSlotCount();

    // The reference: decoding the covers of one page, nothing else.
    std::vector<double> decodes;
    for (int run = 0; run < flips; ++run) {
        decodes.push_back(milliseconds([&] {
            for (int i = 0; i < page; ++i) {
                QImageReader reader(library.coverOf((run + i) % albums));
                if (reader.read().isNull())
                    std::fprintf(stderr, "a cover did not decode\n");
            }
        }));
    }
    const double decode = median(decodes);

    for (int i = 0; i < 6; ++i) // every cover seen once
        form.Image4_Click();
    std::vector<double> warm;
    for (int run = 0; run < flips; ++run)
        warm.push_back(milliseconds([&] { form.Image4_Click(); }));

    // Covers changed on disk since they were shown: the flip decodes them again.
    std::vector<double> cold;
    for (int run = 0; run < coldFlips; ++run) {
        const QDateTime touched = QDateTime::currentDateTime().addSecs(run + 1);
        for (int album = 0; album < albums; ++album) {
            QFile cover(library.coverOf(album));
            cover.open(QIODevice::ReadWrite);
            cover.setFileTime(touched, QFileDevice::FileModificationTime);
        }
        cold.push_back(milliseconds([&] { form.Image4_Click(); }));
    }

    form.show();
    QCoreApplication::processEvents();
    std::vector<double> painted;
    for (int run = 0; run < flips; ++run)
        painted.push_back(milliseconds([&] {
            form.Image4_Click();
            form.repaint();
        }));

    std::printf("page flip, 1280x1024, %d slots, %d albums with 600x600 JPEG covers, medians\n", page, albums);
    std::printf("decoding one page's covers:  %8.3f ms\n", decode);
    std::printf("flip, covers seen before:    %8.3f ms   ratio %.3f (target under 1.5)\n", median(warm),
                median(warm) / decode);
    std::printf("flip, covers new to it:      %8.3f ms   ratio %.3f\n", median(cold), median(cold) / decode);
    std::printf("flip and repaint:            %8.3f ms   ratio %.3f\n", median(painted), median(painted) / decode);
    return 0;
}
