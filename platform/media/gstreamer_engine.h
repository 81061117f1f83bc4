#pragma once
// The real engine: GStreamer's playbin, driven through its C API. The bus is read by a
// synchronous handler that hands each message over to this object's thread, so nothing
// depends on a GLib main loop running.

#include "platform/media/engine.h"

#include <atomic>
#include <functional>
#include <optional>

struct _GstElement;

namespace media {

class GStreamerEngine : public Engine {
    Q_OBJECT
public:
    // The system's default audio output; BRISELA_AUDIO=null plays into a sink that
    // outputs nothing, at the real pace.
    GStreamerEngine();
    ~GStreamerEngine() override;

    void start(const QString& path) override;
    void pause() override;
    void resume() override;
    void stop() override;
    double position() const override;
    double duration() const override;
    void seek(double seconds) override;
    void setVolume(double gain) override;

    // The gain the pipeline holds now.
    double volume() const;

private:
    friend struct BusMessages;

    // Runs action on this object's thread unless the file it concerns has been left since.
    void deliver(unsigned forGeneration, std::function<void()> action);
    // Back to an idle pipeline; reports still on their way are dropped from here on.
    void teardown(bool afterError = false);
    void fail(const QString& reason);
    void reachedEnd();
    void prerolled();

    _GstElement* playbin = nullptr;
    QString setupError;
    std::atomic<unsigned> generation{0};
    bool active = false;
    bool seekable = false;
    std::optional<double> pendingSeek;
    mutable double knownDuration = 0.0;
};

} // namespace media
