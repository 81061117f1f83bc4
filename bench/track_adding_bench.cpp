// Adding tracks to an album as a user does: twelve tracks of 8 MB dropped on the add-tracks screen
// opened from the album's popup, timed from the click on Okay until the screen has gone and the
// tracks are on disk. Against it, the bare minimum of the same work: each file copied inside the
// kernel into a new file of the same folder, put on disk and renamed to its name.
//
// Medians of the runs, the sides taking turns. The copies are taken away between runs, untimed, so every run writes new files.
// Headless unless QT_QPA_PLATFORM says otherwise.
#include "bench/bench_world.h"
#include "bench/generated_library.h"
#include "bench/screen_steps.h"
#include "bench/timing.h"
#include "jukebox/albums/ui/form4.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "tests/support/file_drops.h"
#include "tests/support/scripted_engine.h"
#include "tests/support/screen_input.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int runs = 7;
constexpr int tracks = 12;
constexpr qsizetype trackBytes = 8 * 1024 * 1024;

QStringList writeTracks(const QString& folder)
{
    QDir().mkpath(folder);
    QRandomGenerator random(11);
    QStringList files;
    for (int i = 1; i <= tracks; ++i) {
        QByteArray bytes(trackBytes, Qt::Uninitialized);
        random.fillRange(reinterpret_cast<quint32*>(bytes.data()), bytes.size() / 4);
        QFile file(folder + QStringLiteral("/%1.  Track %1.mp3").arg(i, 2, 10, QLatin1Char('0')));
        complainUnless(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size(), "a track could not be written");
        files << file.fileName();
    }
    return files;
}

// The add-tracks screen opened from the first cover's popup, the tracks dropped on its list.
Form4* openWithTracks(Form1& form, const QStringList& files)
{
    screen_input::click(form.Image1[0], Qt::RightButton);
    if (!screen_input::choose(form.mnurt, form.mnuaddsongs) || !forms::isLoaded<Form4>()) {
        complainUnless(false, "the add-tracks screen did not open");
        return nullptr;
    }
    Form4& screen = forms::instance<Form4>();
    complainUnless(QTest::qWaitForWindowExposed(&screen), "the add-tracks screen was not shown");
    complainUnless(dropUriList(screen.List1->viewport(), uriListOf(files)), "the tracks were not taken");
    return &screen;
}

double addingMilliseconds(Form1& form, const QStringList& files)
{
    Form4* screen = openWithTracks(form, files);
    if (!screen)
        return 0;
    const QString folder = screen->targetFolder;
    QElapsedTimer clock;
    clock.start();
    screen_input::click(screen->Command1);
    const double ms = double(clock.nsecsElapsed()) / 1e6;
    complainUnless(!forms::isLoaded<Form4>() || screen->isUnloaded(), "the add-tracks screen stayed");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QString& file : files) {
        const QString copy = folder + QFileInfo(file).fileName();
        complainUnless(QFileInfo(copy).size() == trackBytes, "a track was not added");
        QFile::remove(copy);
    }
    return ms;
}

bool copyInKernel(int in, int out)
{
    for (;;) {
        const ssize_t n = ::copy_file_range(in, nullptr, out, nullptr, size_t(1) << 30, 0);
        if (n <= 0)
            return n == 0;
    }
}

// What adding cannot do without: each file copied inside the kernel into a new file beside its
// final name, put on disk and renamed.
double bareMilliseconds(const QStringList& files, const QString& folder)
{
    std::vector<QByteArray> sources, finals;
    for (const QString& file : files) {
        sources.push_back(QFile::encodeName(file));
        finals.push_back(QFile::encodeName(folder + QLatin1Char('/') + QFileInfo(file).fileName()));
    }
    bool fine = true;
    const double ms = milliseconds([&] {
        for (size_t i = 0; i < sources.size(); ++i) {
            const QByteArray part = finals[i] + ".part";
            const int in = ::open(sources[i].constData(), O_RDONLY | O_CLOEXEC);
            const int out = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            fine = in >= 0 && out >= 0 && copyInKernel(in, out) && ::fsync(out) == 0
                   && ::rename(part.constData(), finals[i].constData()) == 0 && fine;
            ::close(in);
            ::close(out);
        }
    });
    complainUnless(fine, "the bare copy failed");
    for (const QByteArray& copy : finals)
        ::unlink(copy.constData());
    return ms;
}

} // namespace

int main(int argc, char* argv[])
{
    BenchWorld bench(argc, argv);
    TempEnvironment& world = bench.world;
    GeneratedLibrary library(world, QStringLiteral("albums"), 20, 300);
    Module1::resetShared();
    const QStringList files = writeTracks(world.root() + QStringLiteral("/Downloads"));
    const QString bareFolder = world.root() + QStringLiteral("/bare album");
    QDir().mkpath(bareFolder);

    ScriptedEngine::Scope engines;
    Form1 form;
    if (!startShown(form))
        return 1;
    const auto [adding, bare] = alternatingMedians(
        runs, [&] { return addingMilliseconds(form, files); }, [&] { return bareMilliseconds(files, bareFolder); });
    std::fprintf(stderr, "medians in ms of %d runs: adding %.1f / bare %.1f\n", runs, adding, bare);
    std::printf("adding 12 tracks of 8 MB to an album / copy_file_range, fsync and rename of the same files: %.2f\n",
                adding / bare);
    return 0;
}
