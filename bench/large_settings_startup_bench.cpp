// How long the main screen takes from its construction to its first page of covers with a
// settings file of ordinary size and with one that carries a 10 MB value (a hand edit, a broken
// tool). The start-up reads some 35 keys; the figure that matters is the ratio 10 MB : ordinary
// printed at the end, which should stay near 1. Both files hold every key, so nothing is written,
// and both were last changed an hour ago, as a file from an earlier session. The runs take turns.
#include "bench/generated_library.h"
#include "jukebox/core/form1.h"
#include "jukebox/core/module1.h"
#include "tests/support/scripted_engine.h"

#include <QApplication>
#include <QDateTime>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <memory>

namespace {

constexpr int runs = 15;

double startUpMilliseconds(GeneratedLibrary& library)
{
    library.makeCurrent();
    Module1::resetShared();
    ScriptedEngine::Scope engines;
    QElapsedTimer clock;
    clock.start();
    auto form = std::make_unique<Form1>();
    form->Form_Load();
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    if (form->gridSlotCount() != 20 || form->Label1[0]->text().isEmpty())
        std::fprintf(stderr, "unexpected grid: %d slots\n", form->gridSlotCount());
    form.reset();
    QCoreApplication::processEvents();
    return ms;
}

// One start writes every key's default; the file is then as an earlier session left it.
qint64 settleSettings(GeneratedLibrary& library, const QByteArray& extraLine)
{
    startUpMilliseconds(library);
    library.makeCurrent();
    QFile settings(Module1::settingsPath());
    if (!settings.open(QIODevice::Append))
        std::fprintf(stderr, "cannot write %s\n", qPrintable(settings.fileName()));
    settings.write(extraLine);
    settings.setFileTime(QDateTime::currentDateTime().addSecs(-3600), QFileDevice::FileModificationTime);
    return settings.size();
}

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TempEnvironment world(QStringLiteral("1280x1024"));
    world.installProgramFiles();
    GeneratedLibrary ordinary(world, QStringLiteral("ordinary"), 20, 300);
    GeneratedLibrary large(world, QStringLiteral("large"), 20, 300);
    const qint64 ordinarySize = settleSettings(ordinary, "[Notes]\nText=a line of notes\n");
    const qint64 largeSize = settleSettings(large, "[Notes]\nText=" + QByteArray(10 << 20, 'x') + "\n");

    std::vector<double> ordinaryTimes, largeTimes;
    for (int run = 0; run <= runs; ++run) {
        const double o = startUpMilliseconds(ordinary);
        const double l = startUpMilliseconds(large);
        if (run > 0) { // the first round warms the caches up
            ordinaryTimes.push_back(o);
            largeTimes.push_back(l);
        }
    }
    const double ordinaryMs = median(ordinaryTimes);
    const double largeMs = median(largeTimes);
    std::printf("start-up to first grid, 20 albums, 1280x1024, median of %d runs each\n", runs);
    std::printf("settings.ini of %9lld bytes: %8.2f ms\n", static_cast<long long>(ordinarySize), ordinaryMs);
    std::printf("settings.ini of %9lld bytes: %8.2f ms\n", static_cast<long long>(largeSize), largeMs);
    std::printf("ratio 10 MB : ordinary = %.2f (target near 1)\n", largeMs / ordinaryMs);
    return 0;
}
