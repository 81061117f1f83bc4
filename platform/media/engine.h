#pragma once
// What the player needs of a sound engine. The player owns one engine and keeps the
// play-state rules itself; an engine only plays one file at a time and reports back.

#include <QObject>
#include <QString>
#include <functional>
#include <memory>

namespace media {

class Engine : public QObject {
    Q_OBJECT
public:
    ~Engine() override = default;

    // Plays the file from its beginning; whatever played before ends without a report.
    virtual void start(const QString& path) = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Ends play; nothing is reported for it.
    virtual void stop() = 0;
    // Seconds into the file playing; 0 while nothing plays or it is not known yet.
    virtual double position() const = 0;
    // Seconds of the file started last, kept after it stops; 0 until known.
    virtual double duration() const = 0;
    virtual void seek(double seconds) = 0;
    // Linear gain, 0 to 1.
    virtual void setVolume(double gain) = 0;

signals:
    // Reports arrive on the thread the engine lives on, and only for the file started last.
    void started();
    void ended();
    void failed(const QString& reason);
};

using EngineFactory = std::function<std::unique_ptr<Engine>()>;

// A new engine from the installed factory, or the GStreamer one.
std::unique_ptr<Engine> createEngine();
// Replaces the factory (an empty one restores GStreamer's); tests install scripted engines.
void setEngineFactory(EngineFactory factory);

} // namespace media
