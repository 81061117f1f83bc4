#pragma once
// The media player every sound of the program goes through. Callers read like the
// main screen's code: media1.setURL(path); media1.controls().play();
// media1.currentMedia().duration(); media1.settings().setVolume(v).
//
// The play-state event carries 8 and then 9, in one posted dispatch, when the loaded
// media has played to its natural end, and in no other case: not on stop, on a new URL,
// on a file that cannot be played or on an engine error. Every state is posted to the
// event loop, never raised inside the caller's own call, so the handler may set a new
// URL and call play.

#include "platform/media/engine.h"

#include <QObject>
#include <QString>
#include <memory>

namespace media {

// The numbers the play-state event carries.
enum PlayState : int {
    Stopped = 1,
    Paused = 2,
    Playing = 3,
    MediaEnded = 8,
    Transitioning = 9,
    // The file could not be played; the player waits for the next one.
    Ready = 10,
};

class Player : public QObject {
    Q_OBJECT
public:
    // Plays through the engine the factory gives (GStreamer unless a test replaced it).
    explicit Player(QObject* parent = nullptr);
    explicit Player(std::unique_ptr<Engine> engine, QObject* parent = nullptr);
    ~Player() override;

    class Controls {
    public:
        // Starts the loaded media, from its beginning unless it is paused.
        void play();
        void pause();
        void stop();
        // Seconds into the media; 0 whenever nothing plays.
        double currentPosition() const;
        // Ignored while nothing plays.
        void setCurrentPosition(double seconds);

    private:
        friend class Player;
        explicit Controls(Player& player) : player(player) {}
        Player& player;
    };

    class CurrentMedia {
    public:
        // Seconds; 0 until the loaded media's length is known.
        double duration() const;

    private:
        friend class Player;
        explicit CurrentMedia(const Player& player) : player(player) {}
        const Player& player;
    };

    class Settings {
    public:
        // 0 to 100, the value last written (50 at first).
        int volume() const;
        void setVolume(int volume);

    private:
        friend class Player;
        explicit Settings(Player& player) : player(player) {}
        Player& player;
    };

    // The full path of the loaded file. Setting it starts that file (automatic start);
    // the empty text unloads.
    QString URL() const { return url; }
    void setURL(const QString& path);

    Controls& controls() { return controlsView; }
    const Controls& controls() const { return controlsView; }
    const CurrentMedia& currentMedia() const { return mediaView; }
    Settings& settings() { return settingsView; }
    const Settings& settings() const { return settingsView; }

    // How the player's own interface shows on the screen; the height is in twips.
    bool visible() const { return shown; }
    void setVisible(bool visible);
    int height() const { return heightTwips; }
    void setHeight(int twips);

signals:
    void PlayStateChange(int NewState);
    // Visibility or height changed.
    void appearanceChanged();

private:
    enum class Phase { Empty, Stopped, Playing, Paused };

    void play();
    void pause();
    void stop();
    double position() const;
    void seek(double seconds);
    double duration() const;
    void setVolume(int volume);
    void startLoaded();
    void post(PlayState state);
    void engineEnded();
    void engineFailed(const QString& reason);

    std::unique_ptr<Engine> engine;
    Controls controlsView{*this};
    CurrentMedia mediaView{*this};
    Settings settingsView{*this};
    QString url;
    Phase phase = Phase::Empty;
    // Changes whenever the caller changes what plays, so that an end reported for the
    // media left behind is dropped.
    unsigned session = 0;
    int volumeLevel = 50;
    bool shown = true;
    int heightTwips = 915;
};

} // namespace media
