#pragma once
// A media engine that plays nothing: it records what the player asks of it and ends,
// fails or moves its media when the test says so. It reports straight from inside the
// player's calls, the hardest case for the player's posting rules.

#include "platform/media/engine.h"
#include "platform/media/player.h"

#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <vector>

class ScriptedEngine : public media::Engine {
    Q_OBJECT
public:
    void start(const QString& path) override;
    void pause() override;
    void resume() override;
    void stop() override;
    double position() const override { return playing ? at : 0.0; }
    double duration() const override { return length; }
    void seek(double seconds) override;
    void setVolume(double newGain) override { gain = newGain; }

    // The media has played up to here.
    void playTo(double seconds) { at = seconds; }
    // The engine has learnt the length of the media.
    void learnDuration(double seconds) { length = seconds; }
    // The media plays to its natural end.
    void finish();
    // The engine breaks down while playing.
    void breakDown(const QString& reason);

    // Lengths known as soon as a file starts; other files' lengths stay unknown.
    QMap<QString, double> durations;
    // Files that fail to start.
    QSet<QString> unplayable;
    // "start <path>", "pause", "resume", "stop", "seek <seconds>", in order.
    QStringList calls;
    // Every file it was asked to start, in order, as a path relative to the folder.
    QStringList startedUnder(const QString& folder) const;
    double gain = -1.0;

    // Makes every player created in the scope play through a scripted engine.
    class Scope {
    public:
        Scope();
        ~Scope();
        // The engine made last.
        ScriptedEngine* engine() const { return made.empty() ? nullptr : made.back().data(); }

    private:
        std::vector<QPointer<ScriptedEngine>> made;
    };

private:
    bool playing = false;
    double at = 0.0;
    double length = 0.0;
};

// Every play state a player announces, in order.
class PlayStateLog {
public:
    explicit PlayStateLog(media::Player& player);
    std::vector<int> states;
    int count(int state) const;

private:
    QObject receiver;
};
