// What one assignment to a drawn control costs: the whole image is composed again, with
// the slider's fill colour as seven pixel writes spread by a stretch. The seek timer
// assigns the seek bar's Value twice a second; a drag assigns on every pointer move.
#include "controls/fader.h"
#include "controls/slider.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void BM_SeekBarValueAssignment(benchmark::State& state)
{
    Slider slider;
    slider.readProperties(QVariantMap{{"value", 0}, {"min", 0}});
    slider.resize(273, 20);
    int value = 0;
    for (auto _ : state) {
        slider.setValue(value);
        value = (value + 7) % 101;
    }
}
BENCHMARK(BM_SeekBarValueAssignment)->Unit(benchmark::kMicrosecond);

void BM_VolumeFaderValueAssignment(benchmark::State& state)
{
    Fader fader;
    fader.readProperties(QVariantMap{{"style", 1}, {"halfmark", true}, {"backcolor", 0}, {"tickmarkcnt", 10}});
    fader.resize(122, 22);
    int value = 0;
    for (auto _ : state) {
        fader.setValue(value);
        value = (value + 7) % 101;
    }
}
BENCHMARK(BM_VolumeFaderValueAssignment)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
