/*
 * Shows and drives a Player: buttons call its controls, the position bar seeks, and the volume
 * slider writes its settings. refresh reads position, length and volume back into the bars and the
 * time label on every play-state event, on a half-second timer, and after seeks and stops. The
 * showing flag marks refresh's own writes to the volume slider so that they are not sent back to
 * the player as the user's choice.
 */
#include "platform/media/ui/player_widget.h"

#include "assets/artwork/artwork.h"
#include "platform/media/clock_text.h"
#include "platform/screen/screen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QSlider>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace media {
namespace {

// The position bar counts in thousandths of the track.
constexpr int barSteps = 1000;

QToolButton* transportButton(QWidget* parent, const char* name, const QString& tip, artwork::Transport symbol)
{
    auto* button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    button->setIcon(QPixmap::fromImage(artwork::transportGlyph(symbol)));
    // No focus, so clicking a transport button leaves keyboard focus where it was.
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

} // namespace

PlayerWidget::PlayerWidget(Player& shown, QWidget* parent)
    : QWidget(parent)
    , player(shown)
    , positionBar(new QSlider(Qt::Horizontal, this))
    , time(new QLabel(this))
    , volume(new QSlider(Qt::Horizontal, this))
{
    positionBar->setObjectName(QStringLiteral("position"));
    positionBar->setRange(0, barSteps);
    time->setObjectName(QStringLiteral("time"));
    time->setTextFormat(Qt::PlainText);
    volume->setObjectName(QStringLiteral("volume"));
    volume->setRange(0, 100);
    volume->setToolTip(tr("Volume"));
    volume->setMaximumWidth(120);

    auto* play = transportButton(this, "play", tr("Play"), artwork::Transport::Play);
    auto* pause = transportButton(this, "pause", tr("Pause"), artwork::Transport::Pause);
    auto* stop = transportButton(this, "stop", tr("Stop"), artwork::Transport::Stop);

    auto* row = new QHBoxLayout;
    row->addWidget(play);
    row->addWidget(pause);
    row->addWidget(stop);
    row->addWidget(time, 1);
    row->addWidget(volume);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 2, 4, 2);
    column->setSpacing(2);
    column->addWidget(positionBar);
    column->addLayout(row);

    connect(play, &QToolButton::clicked, this, [this] { player.controls().play(); });
    connect(pause, &QToolButton::clicked, this, [this] { player.controls().pause(); });
    connect(stop, &QToolButton::clicked, this, [this] {
        player.controls().stop();
        // The stop state is posted later, so refreshing now shows the zeroed position at once.
        refresh();
    });
    // Dragging seeks only once the handle is let go, not on each move.
    connect(positionBar, &QSlider::sliderReleased, this, &PlayerWidget::seekToBar);
    connect(positionBar, &QSlider::actionTriggered, this, [this](int action) {
        // A click beside the handle or a key: the bar has its new place already.
        if (action != QAbstractSlider::SliderMove && !positionBar->isSliderDown())
            seekToBar();
    });
    connect(volume, &QSlider::valueChanged, this, [this](int value) {
        if (!showing)
            player.settings().setVolume(value);
    });
    connect(&player, &Player::PlayStateChange, this, &PlayerWidget::refresh);
    connect(&player, &Player::appearanceChanged, this, &PlayerWidget::followAppearance);
    connect(&ticker, &QTimer::timeout, this, &PlayerWidget::refresh);
    ticker.start(500);

    followAppearance();
    refresh();
}

void PlayerWidget::refresh()
{
    const double position = player.controls().currentPosition();
    const double length = player.currentMedia().duration();
    showing = true;
    if (!positionBar->isSliderDown())
        positionBar->setValue(length > 0.0 ? int(std::lround(std::clamp(position / length, 0.0, 1.0) * barSteps)) : 0);
    volume->setValue(player.settings().volume());
    showing = false;
    time->setText(clockText(position) + QStringLiteral(" / ") + clockText(length));
}

void PlayerWidget::followAppearance()
{
    // The player keeps its height in twips; screen::toPixels turns it into pixels.
    setFixedHeight(screen::toPixels(player.height()));
    setVisible(player.visible());
}

void PlayerWidget::seekToBar()
{
    const double length = player.currentMedia().duration();
    if (length > 0.0)
        player.controls().setCurrentPosition(double(positionBar->sliderPosition()) / barSteps * length);
    refresh();
}

} // namespace media
