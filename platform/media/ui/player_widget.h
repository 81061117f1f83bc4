#pragma once
// The player's own interface: play, pause and stop, a position bar that seeks, the time
// played and the length, and the volume. It follows the player's visibility and height.

#include "platform/media/player.h"

#include <QTimer>
#include <QWidget>

class QLabel;
class QSlider;
class QToolButton;

namespace media {

class PlayerWidget : public QWidget {
    Q_OBJECT
public:
    explicit PlayerWidget(Player& shown, QWidget* parent = nullptr);

    // Shows the player's position, time and volume now (a timer does it twice a second).
    void refresh();

private:
    void followAppearance();
    void seekToBar();

    Player& player;
    QSlider* positionBar;
    QLabel* time;
    QSlider* volume;
    QTimer ticker;
    bool showing = false; // set while the widget writes its own bars
};

} // namespace media
