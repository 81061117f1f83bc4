// How long the grid build's settings reads take: every read checks the file and parses it
// again only when it changed, so this is the price of a rebuild's ~35 keys from a file an
// earlier session left.
#include "jukebox/core/module1.h"

#include <QCoreApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>

namespace {

const settingkeys::Key keys[] = {
    settingkeys::ThumbnailSize, settingkeys::ThumbnailGap, settingkeys::BackgroundColour, settingkeys::TextColour,
    settingkeys::FontName, settingkeys::FontSize, settingkeys::FontBold, settingkeys::Wallpaper,
    settingkeys::Wallpaper2, settingkeys::ListFontSize, settingkeys::Buttonset, settingkeys::ShowGenres,
    settingkeys::LabelWidth, settingkeys::GenreBackColour, settingkeys::GenreTextColour, settingkeys::UseWMPlayer,
    settingkeys::AddRandomSongs, settingkeys::ShuffleJukeboxList, settingkeys::LockJukeboxList,
    settingkeys::FavouriteCount, settingkeys::Nested, settingkeys::StoreImagesCentrally, settingkeys::PathToMusic,
    settingkeys::ShowBorders, settingkeys::BounceOnMouseover, settingkeys::AutoplayOnClick,
    settingkeys::ScrollCoversZA, settingkeys::CoverArtName, settingkeys::StartInShuffleMode,
};

void BM_GridBuildSettingsReads(benchmark::State& state)
{
    QTemporaryDir dir;
    qputenv("BRISELA_APPDATA", dir.path().toUtf8());
    qputenv("BRISELA_PROGRAM_DIR", dir.path().toUtf8());
    QDir().mkpath(dir.path() + "/Brisela");
    for (const auto& key : keys)
        Module1::readsetting(key); // fills the file with every default first
    QThread::sleep(3); // a file changed a moment ago is read afresh, as it may change again within the same tick
    for (auto _ : state)
        for (const auto& key : keys)
            benchmark::DoNotOptimize(Module1::readsetting(key));
    state.counters["keys"] = std::size(keys);
}
BENCHMARK(BM_GridBuildSettingsReads)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
