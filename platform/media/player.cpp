/*
 * Keeps the play-state rules in its own phase and turns caller requests into engine calls. Every
 * state is posted to the event loop rather than emitted inside the call, and the session counter
 * lets a queued end report drop itself once stop or a new URL has changed what plays.
 */
#include "platform/media/player.h"

#include <QDebug>
#include <algorithm>
#include <cmath>

namespace media {
namespace {

// Volume steps follow loudness as heard: the gain is the cube of the fraction, as the
// desktop's own mixers do.
double gainFor(int volume)
{
    // Example: volume 50 gives fraction 0.5 and gain 0.125; 100 gives 1 and 0 gives 0.
    const double fraction = volume / 100.0;
    return fraction * fraction * fraction;
}

} // namespace

Player::Player(QObject* parent)
    : Player(createEngine(), parent)
{
}

Player::Player(std::unique_ptr<Engine> engineToUse, QObject* parent)
    : QObject(parent)
    , engine(std::move(engineToUse))
{
    // Starts the engine at the default level 50, gain 0.125.
    engine->setVolume(gainFor(volumeLevel));
    connect(engine.get(), &Engine::started, this, [this] {
        // Announced only while the player still means to play; a pause or stop in between drops
        // it.
        if (phase == Phase::Playing)
            post(Playing);
    });
    connect(engine.get(), &Engine::ended, this, &Player::engineEnded);
    connect(engine.get(), &Engine::failed, this, &Player::engineFailed);
}

Player::~Player() = default;

void Player::setURL(const QString& path)
{
    url = path;
    // stop runs before the phase becomes Empty, because stop ignores Empty and would then leave
    // the engine playing.
    if (path.isEmpty()) {
        stop();
        phase = Phase::Empty;
        return;
    }
    startLoaded();
}

void Player::startLoaded()
{
    // A new session makes any end still queued for the previous start drop itself.
    ++session;
    phase = Phase::Playing;
    engine->start(url);
}

void Player::play()
{
    switch (phase) {
    case Phase::Empty:
    case Phase::Playing:
        return;
    case Phase::Paused:
        phase = Phase::Playing;
        engine->resume();
        return;
    case Phase::Stopped:
        startLoaded();
        return;
    }
}

void Player::pause()
{
    if (phase != Phase::Playing)
        return;
    phase = Phase::Paused;
    engine->pause();
    post(Paused);
}

void Player::stop()
{
    // Even when already stopped: an end reported but not yet announced is cancelled.
    ++session;
    if (phase != Phase::Playing && phase != Phase::Paused)
        return;
    phase = Phase::Stopped;
    engine->stop();
    post(Stopped);
}

double Player::position() const
{
    if (phase != Phase::Playing && phase != Phase::Paused)
        return 0.0;
    return engine->position();
}

void Player::seek(double seconds)
{
    // NaN would pass through max and min unchanged, so it is refused first; -3 becomes 0, 400 on a
    // 180-second track becomes 180, and an unknown length (0) sets no upper bound.
    if ((phase != Phase::Playing && phase != Phase::Paused) || std::isnan(seconds))
        return;
    const double length = duration();
    seconds = std::max(seconds, 0.0);
    if (length > 0.0)
        seconds = std::min(seconds, length);
    engine->seek(seconds);
}

double Player::duration() const
{
    return phase == Phase::Empty ? 0.0 : engine->duration();
}

void Player::setVolume(int volume)
{
    volumeLevel = std::clamp(volume, 0, 100);
    engine->setVolume(gainFor(volumeLevel));
}

void Player::setVisible(bool visible)
{
    if (visible == shown)
        return;
    shown = visible;
    emit appearanceChanged();
}

void Player::setHeight(int twips)
{
    if (twips == heightTwips)
        return;
    heightTwips = twips;
    emit appearanceChanged();
}

void Player::post(PlayState state)
{
    // Queued, so handlers run after the caller's call returns and may themselves set a URL or
    // play.
    QMetaObject::invokeMethod(this, [this, state] { emit PlayStateChange(state); }, Qt::QueuedConnection);
}

void Player::engineEnded()
{
    if (phase != Phase::Playing && phase != Phase::Paused)
        return;
    phase = Phase::Stopped;
    // Both in one dispatch, so that no other event falls between them; dropped when the
    // caller has stopped or changed the media in the meantime.
    QMetaObject::invokeMethod(
        this,
        [this, endedSession = session] {
            if (endedSession != session)
                return;
            emit PlayStateChange(MediaEnded);
            emit PlayStateChange(Transitioning);
        },
        Qt::QueuedConnection);
}

void Player::engineFailed(const QString& reason)
{
    qWarning().noquote() << "Cannot play" << url << "-" << reason;
    // A failure announces no end; Ready tells the handler this file was passed over.
    phase = Phase::Stopped;
    post(Ready);
}

double Player::Controls::currentPosition() const { return player.position(); }
void Player::Controls::setCurrentPosition(double seconds) { player.seek(seconds); }
void Player::Controls::play() { player.play(); }
void Player::Controls::pause() { player.pause(); }
void Player::Controls::stop() { player.stop(); }
double Player::CurrentMedia::duration() const { return player.duration(); }
int Player::Settings::volume() const { return player.volumeLevel; }
void Player::Settings::setVolume(int volume) { player.setVolume(volume); }

} // namespace media
