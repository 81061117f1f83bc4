// Page flips of the cover grid (the next-page button, Image4_Click) on a 1280x1024 screen over
// albums with photo-like JPEG covers, against the bare minimum of the same work: decoding the
// covers of one page at full size with libjpeg-turbo's own calls. Each flip and its reference take
// turns in one run. Printed for 600 and 1500-pixel covers: a flip onto covers never shown before
// (goal: at most 0.8 of the reference) and a flip onto covers shown before (at most 0.1).
// Then the peak resident memory of a program that flips 8 pages over 3000-pixel covers against one
// over 600-pixel covers, each in a process of its own, the two taking turns (goal: at most 1.5),
// with the peak of the flips alone and the count of covers each child decoded beside it.
#include "platform/forms/first_paint_report.h"
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/scripted_dialogs.h"
#include "tests/support/scripted_engine.h"

#include <QDateTime>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <jpeglib.h>
#include <algorithm>
#include <vector>

namespace {

constexpr int albums = 48;
constexpr int runs = 41;
constexpr int flipsForMemory = 8;
constexpr int memoryRuns = 5;

// One cover decoded at full size into 32-bit pixels, as a program that shows it would.
bool decodeFullSize(const QString& path, std::vector<unsigned char>& pixels)
{
    FILE* file = std::fopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return false;
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&info);
    jpeg_stdio_src(&info, file);
    jpeg_read_header(&info, TRUE);
    info.out_color_space = JCS_EXT_BGRX;
    jpeg_start_decompress(&info);
    const size_t stride = size_t(info.output_width) * 4;
    pixels.resize(stride * info.output_height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = pixels.data() + stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    jpeg_destroy_decompress(&info);
    std::fclose(file);
    return true;
}

// The covers the grid shows now.
QStringList coversShown(const Form1& form, const GeneratedLibrary& library)
{
    QStringList covers;
    for (int i = 0; i < form.gridSlotCount(); ++i)
        covers << library.coverOfAlbum(form.Label1[size_t(i)]->text());
    return covers;
}

void touchAll(const GeneratedLibrary& library, int run)
{
    const QDateTime touched = QDateTime::currentDateTime().addSecs(run + 1);
    for (int album = 0; album < albums; ++album) {
        QFile cover(library.coverOf(album));
        cover.open(QIODevice::ReadWrite);
        cover.setFileTime(touched, QFileDevice::FileModificationTime);
    }
}

void flipsAgainstFullDecode(TempEnvironment& world, int coverSide)
{
    GeneratedLibrary library(world, QStringLiteral("covers%1").arg(coverSide), albums, coverSide);
    // The pages wrap round, so the next-page button always flips.
    Module1::writesetting(QStringLiteral("Display"), QStringLiteral("Scroll Covers Z-A"), QStringLiteral("False"));
    Module1::resetShared();
    ScriptedEngine::Scope engines;
    Form1 form;
    form.Form_Load();
    const int page = form.gridSlotCount();

    std::vector<unsigned char> pixels;
    std::vector<double> reference, cold, warm;
    for (int run = 0; run < runs; ++run) {
        touchAll(library, run); // every cover changed since it was shown: the flip decodes them all
        cold.push_back(milliseconds([&] { form.Image4_Click(); }));
        const QStringList covers = coversShown(form, library);
        reference.push_back(milliseconds([&] {
            for (const QString& cover : covers)
                if (!decodeFullSize(cover, pixels))
                    std::fprintf(stderr, "a cover did not decode\n");
        }));
        // Round the pages once more: every cover of the next page is in the cache.
        const int pages = (albums + page - 1) / page;
        for (int i = 0; i < pages - 1; ++i)
            form.Image4_Click();
        warm.push_back(milliseconds([&] { form.Image4_Click(); }));
    }
    const double full = median(reference);
    std::printf("%4d-pixel covers, %d slots, %d albums, medians of %d runs\n", coverSide, page, albums, runs);
    std::printf("  full-size libjpeg-turbo decode of one page's covers: %8.3f ms\n", full);
    std::printf("  flip onto covers shown before:                       %8.3f ms\n", median(warm));
    std::printf("  flip onto covers never shown:                        %8.3f ms\n", median(cold));
    std::printf("  ratio flip shown before : full decode  %.3f (goal: 0.1 or less)\n", median(warm) / full);
    std::printf("  ratio flip never shown : full decode   %.3f (goal: 0.8 or less)\n", median(cold) / full);
}

// The child's side of the memory comparison: the program over the library made current,
// flipping 8 pages. Prints its peak resident memory in kB, the peak of the flips alone (the
// high-water mark is reset once the first page shows, so a peak reached at start-up cannot hide
// what the flips cost), and how many covers it decoded: "<peak> <flips' peak> <decodes>".
int flipAndReportPeakMemory(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ScriptedDialogs answers;
    dialogs::install(&answers);
    ScriptedEngine::Scope engines;
    long startPeakKb = 0, flipsPeakKb = 0;
    int decodes = 0;
    {
        Form1 form;
        form.Form_Load();
        startPeakKb = long(forms::peakResidentKiB());
        QFile reset(QStringLiteral("/proc/self/clear_refs"));
        if (reset.open(QIODevice::WriteOnly))
            reset.write("5");
        for (int i = 0; i < flipsForMemory; ++i)
            form.Image4_Click();
        flipsPeakKb = long(forms::peakResidentKiB());
        decodes = form.covers.decodes();
    }
    const long peakKb = std::max(startPeakKb, long(forms::peakResidentKiB()));
    std::printf("%ld %ld %d\n", peakKb, flipsPeakKb, decodes);
    dialogs::install(nullptr);
    return 0;
}

struct PeakMemory {
    double wholeKb = 0;
    double flipsKb = 0;
    int decodes = 0;
};

PeakMemory peakMemoryKb(GeneratedLibrary& library)
{
    library.makeCurrent();
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--peak-memory")});
    child.waitForFinished(-1);
    const QList<QByteArray> figures = child.readAllStandardOutput().trimmed().split(' ');
    if (figures.size() != 3)
        return {};
    return {figures[0].toDouble(), figures[1].toDouble(), figures[2].toInt()};
}

void peakMemory3000Against600(TempEnvironment& world)
{
    // Enough albums that 8 flips never come back to a cover shown before.
    const int memoryAlbums = 200;
    GeneratedLibrary small(world, QStringLiteral("memory600"), memoryAlbums, 600);
    Module1::writesetting(QStringLiteral("Display"), QStringLiteral("Scroll Covers Z-A"), QStringLiteral("False"));
    GeneratedLibrary large(world, QStringLiteral("memory3000"), memoryAlbums, 3000);
    Module1::writesetting(QStringLiteral("Display"), QStringLiteral("Scroll Covers Z-A"), QStringLiteral("False"));
    std::vector<double> smallKb, largeKb, smallFlipsKb, largeFlipsKb;
    int smallDecodes = 0, largeDecodes = 0;
    for (int run = 0; run < memoryRuns; ++run) {
        const PeakMemory smallRun = peakMemoryKb(small);
        const PeakMemory largeRun = peakMemoryKb(large);
        smallKb.push_back(smallRun.wholeKb);
        smallFlipsKb.push_back(smallRun.flipsKb);
        largeKb.push_back(largeRun.wholeKb);
        largeFlipsKb.push_back(largeRun.flipsKb);
        smallDecodes = smallRun.decodes;
        largeDecodes = largeRun.decodes;
    }
    // A child that decoded no covers would make any ratio meaningless.
    if (smallDecodes == 0 || largeDecodes == 0 || smallDecodes != largeDecodes) {
        std::printf("peak resident memory: the children decoded %d and %d covers, no figure\n", smallDecodes,
                    largeDecodes);
        return;
    }
    std::printf("peak resident memory after %d flips (%d covers decoded), medians of %d processes each\n",
                flipsForMemory, largeDecodes, memoryRuns);
    std::printf("   600-pixel covers: %8.1f MiB (the flips alone: %.1f MiB)\n", median(smallKb) / 1024,
                median(smallFlipsKb) / 1024);
    std::printf("  3000-pixel covers: %8.1f MiB (the flips alone: %.1f MiB)\n", median(largeKb) / 1024,
                median(largeFlipsKb) / 1024);
    std::printf("  ratio of the flips alone 3000 : 600  %.3f\n", median(largeFlipsKb) / median(smallFlipsKb));
    std::printf("  ratio 3000 : 600  %.3f (goal: 1.5 or less)\n", median(largeKb) / median(smallKb));
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc > 1 && qstrcmp(argv[1], "--peak-memory") == 0)
        return flipAndReportPeakMemory(argc, argv);
    BenchWorld bench(argc, argv);
    std::printf("page flip, 1280x1024 screen\n");
    flipsAgainstFullDecode(bench.world, 600);
    flipsAgainstFullDecode(bench.world, 1500);
    peakMemory3000Against600(bench.world);
    return 0;
}
