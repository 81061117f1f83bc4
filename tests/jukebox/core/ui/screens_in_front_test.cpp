// The program, started as a user starts it on a desktop with a window manager (openbox, on an X
// server of the test's own): each screen opened from the main screen, which covers the whole
// screen, comes up in front of it with the focus, and stays there once a box over it has closed;
// the Help window's frame, title bar included, lies on the screen; the on-screen keyboard comes up
// over the search screen and its keys, tapped where they lie, type into it. Without a window
// manager every shown window is on top and focused, so only a real one shows these faults.
#include "jukebox/albums/ui/kb.h"
#include "jukebox/albums/ui/search.h"
#include "jukebox/core/ui/form1.h"
#include "tests/jukebox/core/ui/album_shelf.h"

#include <QDeadlineTimer>
#include <QMenu>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

constexpr int screenWidth = 1024;
constexpr int screenHeight = 768;
// Wide bounds: the program runs under the sanitizers, on a machine whose cores other tests share;
// on two loaded cores its start was seen to take over 90 s.
constexpr int startBound = 180000;
constexpr int stepBound = 30000;

// Ends a child process however it got on.
void endProcess(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished(5000);
    }
}

// An X server with openbox managing it, and the X tools that look at it and act on it as a user.
class Desktop {
public:
    Desktop()
    {
        server.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                                              QStringLiteral("0"),
                                              QStringLiteral("%1x%2x24").arg(screenWidth).arg(screenHeight),
                                              QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-noreset")});
        // The server writes its display number once it accepts clients.
        const QDeadlineTimer deadline(stepBound);
        while (!server.canReadLine() && server.state() != QProcess::NotRunning && !deadline.hasExpired())
            server.waitForReadyRead(200);
        const QString number = QString::fromLatin1(server.readLine()).trimmed();
        if (number.isEmpty())
            return;
        display = QLatin1Char(':') + number;
        environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), display);
        manager.setProcessEnvironment(environment);
        manager.setProcessChannelMode(QProcess::ForwardedChannels);
        manager.start(QStringLiteral("openbox"), {});
        if (!manager.waitForStarted(stepBound))
            return;
        managerUp = waitUntil(
            [this] { return tool("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id"); }, stepBound);
    }
    ~Desktop()
    {
        endProcess(manager);
        endProcess(server);
    }

    bool managed() const { return managerUp; }

    // The output of one of the X tools, run to its end.
    QString tool(const char* program, const QStringList& args) const
    {
        QProcess process;
        process.setProcessEnvironment(environment);
        process.start(QString::fromLatin1(program), args);
        if (!process.waitForFinished(10000)) {
            endProcess(process);
            return {};
        }
        return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    }
    QString xdotool(const QStringList& args) const { return tool("xdotool", args); }

    QString activeWindow() const { return xdotool({"getactivewindow"}); }
    QString nameOf(const QString& window) const { return xdotool({"getwindowname", window}); }
    // The shown window of exactly that name, or nothing.
    QString shownWindow(const QString& name) const
    {
        const QString pattern = QLatin1Char('^') + QRegularExpression::escape(name) + QLatin1Char('$');
        return xdotool({"search", "--onlyvisible", "--name", pattern}).section(QLatin1Char('\n'), 0, 0);
    }
    // The managed windows from the bottom up, as the window manager stacks them.
    QStringList stacking() const
    {
        QStringList ids = tool("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"})
                              .section(QLatin1Char('#'), 1)
                              .split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (QString& id : ids)
            id = QString::number(id.trimmed().toULongLong(nullptr, 16));
        return ids;
    }
    QString topWindow() const
    {
        const QStringList ids = stacking();
        return ids.isEmpty() ? QString() : ids.last();
    }
    // The window's own area, without the frame the window manager puts round it, in screen pixels.
    QRect clientOf(const QString& window) const
    {
        const QString info = tool("xwininfo", {"-id", window});
        auto number = [&info](const char* label) {
            return QRegularExpression(QString::fromLatin1(label) + QStringLiteral(":\\s+(-?\\d+)"))
                .match(info)
                .captured(1)
                .toInt();
        };
        return QRect(number("Absolute upper-left X"), number("Absolute upper-left Y"), number("Width"),
                     number("Height"));
    }
    // The window's frame, title bar included, in screen pixels.
    QRect frameOf(const QString& window) const
    {
        const QRect client = clientOf(window);
        // left, right, top, bottom
        const QStringList extents = tool("xprop", {"-id", window, "_NET_FRAME_EXTENTS"})
                                        .section(QLatin1Char('='), 1)
                                        .split(QLatin1Char(','), Qt::SkipEmptyParts);
        if (extents.size() != 4)
            return client;
        return client.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
    }

    template <typename Condition>
    static bool waitUntil(Condition done, int milliseconds)
    {
        const QDeadlineTimer deadline(milliseconds);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QThread::msleep(100);
        }
        return true;
    }

    QString display;
    QProcessEnvironment environment;

private:
    QProcess server;
    QProcess manager;
    bool managerUp = false;
};

// Where the main screen's controls lie, and how many steps down a menu its items are: the program
// lays itself out from the screen size and settings alone, so a main screen made here over the
// same folders shows the places the running program has.
struct Places {
    QPoint buttonBarTop;   // the button bar's top edge, where the pointer comes from
    QPoint optionsButton;  // Options
    QPoint helpButton;     // Help
    QPoint cover;          // the album's cover
    int settingsSteps = 0; // "Settings" in the Options popup
    int coverArtSteps = 0; // "Get Cover Art" in the album popup
};

QPoint centreOf(const QWidget* widget)
{
    return widget->mapToGlobal(widget->rect().center());
}

// Down-arrow presses that select the item in its popup menu.
int stepsTo(const QMenu* menu, const QAction* item)
{
    int steps = 0;
    for (const QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible() || !action->isEnabled())
            continue;
        ++steps;
        if (action == item)
            return steps;
    }
    return -1;
}

Places placesOf(AlbumShelf& shelf, const QString& album)
{
    Form1& form = shelf.start();
    Places places;
    places.buttonBarTop = form.Image19->mapToGlobal(QPoint(form.Image19->width() / 2, 2));
    places.optionsButton = centreOf(form.Image9);
    places.helpButton = centreOf(form.Image11);
    places.cover = centreOf(form.Image1[size_t(shelf.slotOf(album))]);
    places.settingsSteps = stepsTo(form.mnuoptions, form.mnuopt);
    places.coverArtSteps = stepsTo(form.mnurt, form.mnuart);
    return places;
}

// Where the search box and Find lie in the search screen and a key in the keyboard window: each
// window lays itself out from twips alone, so ones made here show the running program's places.
struct TouchPlaces {
    QPoint searchBox;  // in the search screen
    QPoint findButton; // in the search screen
    QPoint letterKey;  // "L", in the keyboard window
};

QPoint centreIn(const QWidget* window, const QWidget* widget)
{
    return widget->mapTo(window, widget->rect().center());
}

TouchPlaces touchPlaces()
{
    const Search search;
    const KB keyboard;
    return {centreIn(&search, search.Text3), centreIn(&search, search.Command1),
            centreIn(&keyboard, keyboard.ozKeyboard1->button(keyboard::KeyKind::Alpha, 12))};
}

struct ScreensInFront : ::testing::Test {
    AlbumShelf shelf{QStringLiteral("%1x%2").arg(screenWidth).arg(screenHeight)};
    Desktop desktop;
    QProcess program;
    QString mainWindow;

    void TearDown() override { endProcess(program); }

    void startProgram()
    {
        ASSERT_TRUE(desktop.managed()) << "no X server with openbox (Xvfb, openbox and xdotool are needed)";
        QProcessEnvironment environment = desktop.environment;
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        program.setProcessEnvironment(environment);
        program.setProcessChannelMode(QProcess::ForwardedChannels);
        program.start(QStringLiteral(BRISELA_BUILT_PROGRAM_DIR "/brisela"), {});
        ASSERT_TRUE(program.waitForStarted(10000));
        ASSERT_TRUE(Desktop::waitUntil(
            [this] {
                mainWindow = desktop.activeWindow();
                return !mainWindow.isEmpty() && desktop.nameOf(mainWindow).startsWith("Brisela Jukebox");
            },
            startBound))
            << "the main screen never took the focus";
    }

    void moveTo(const QPoint& at) const
    {
        desktop.xdotool({"mousemove", QString::number(at.x()), QString::number(at.y())});
    }
    void click(const QPoint& at, int button = 1) const
    {
        moveTo(at);
        desktop.xdotool({"click", QString::number(button)});
    }
    void keys(const QStringList& names) const { desktop.xdotool(QStringList{"key", "--delay", "100"} + names); }
    // Whether one of the program's popup menus is mapped: the only windows of its own that the
    // window manager leaves alone.
    bool popupShown() const
    {
        const QStringList windows =
            desktop.xdotool({"search", "--onlyvisible", "--pid", QString::number(program.processId())})
                .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& window : windows)
            if (desktop.tool("xwininfo", {"-id", window}).contains("Override Redirect State: yes"))
                return true;
        return false;
    }
    // Chooses an item of the popup menu just opened, by the keyboard, once it is up: keys sent
    // before would reach the screen under it.
    void choose(int steps) const
    {
        ASSERT_GT(steps, 0);
        ASSERT_TRUE(Desktop::waitUntil([this] { return popupShown(); }, stepBound)) << "the popup menu never showed";
        keys(QStringList(steps, QStringLiteral("Down")) << QStringLiteral("Return"));
    }

    // The window named `name` is active and on top of every other: waits for it, then says what
    // the window manager shows when it is not.
    void expectInFront(const QString& name) const
    {
        QString active;
        QString top;
        const bool inFront = Desktop::waitUntil(
            [&] {
                active = desktop.activeWindow();
                top = desktop.topWindow();
                return desktop.nameOf(active) == name && top == active;
            },
            stepBound);
        EXPECT_TRUE(inFront) << name.toStdString() << " is not in front: the active window is "
                             << desktop.nameOf(active).toStdString() << ", the top one "
                             << desktop.nameOf(top).toStdString();
    }

    // The keyboard window is up, on top, while the search screen under it keeps the focus: waits
    // for it, then says how the window manager stacks them when it is not. Answers the keyboard.
    QString expectKeyboardOverSearch() const
    {
        QString keyboard;
        QString active;
        QStringList order;
        const bool over = Desktop::waitUntil(
            [&] {
                keyboard = desktop.shownWindow(QStringLiteral("Form7"));
                active = desktop.activeWindow();
                order = desktop.stacking();
                return !keyboard.isEmpty() && desktop.nameOf(active) == "Search for track names"
                       && order.endsWith(keyboard);
            },
            stepBound);
        if (!over) {
            QStringList names;
            for (const QString& window : order)
                names << desktop.nameOf(window);
            ADD_FAILURE() << "the keyboard is not over the search screen: the active window is "
                          << desktop.nameOf(active).toStdString() << ", the stacking from the bottom up "
                          << names.join(QStringLiteral(" | ")).toStdString()
                          << (keyboard.isEmpty() ? " (no keyboard shown)" : "");
            return {};
        }
        return keyboard;
    }

    // Closes the active screen with the window manager's close key. On a loaded machine the key
    // can be lost while the screen is still settling: it is pressed once more while that screen
    // is still the active one, never after (the main screen leaves on the same key).
    void closeActive() const
    {
        const QString closing = desktop.activeWindow();
        for (int press = 0; press < 2; ++press) {
            keys({"alt+F4"});
            if (Desktop::waitUntil([&] { return desktop.activeWindow() == mainWindow; }, stepBound))
                return;
            if (desktop.activeWindow() != closing)
                break;
        }
        ADD_FAILURE() << desktop.nameOf(closing).toStdString() << " did not close on Alt+F4";
    }
};

TEST_F(ScreensInFront, EachScreenOpenedFromTheMainScreenComesUpInFrontWithTheFocus)
{
    shelf.addAlbum(QStringLiteral("Live Set"), colourOf(1));
    const Places places = placesOf(shelf, QStringLiteral("Live Set"));
    startProgram();
    if (HasFatalFailure())
        return;

    // Help: the button shows its pressed picture under the pointer, which takes the click.
    moveTo(places.buttonBarTop);
    moveTo(places.helpButton);
    click(places.helpButton);
    expectInFront(QStringLiteral("Help"));
    const QRect frame = desktop.frameOf(desktop.activeWindow());
    EXPECT_TRUE(QRect(0, 0, screenWidth, screenHeight).contains(frame))
        << "the Help window's frame lies off the screen: " << frame.x() << "," << frame.y() << " " << frame.width()
        << "x" << frame.height();
    closeActive();

    keys({"ctrl+s"});
    expectInFront(QStringLiteral("Search for track names"));
    closeActive();

    moveTo(places.buttonBarTop);
    moveTo(places.optionsButton);
    click(places.optionsButton);
    choose(places.settingsSteps);
    expectInFront(QStringLiteral("Settings"));
    closeActive();

    // As root the web engine refuses to run with its sandbox on, and a box over the editor says so.
    click(places.cover, 3);
    choose(places.coverArtSteps);
    if (geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX")) {
        QString box;
        ASSERT_TRUE(Desktop::waitUntil(
            [&] {
                box = desktop.activeWindow();
                return !box.isEmpty() && box != mainWindow && desktop.nameOf(box) != "Cover Art";
            },
            stepBound))
            << "the web engine's refusal never showed";
        keys({"Return"});
        Desktop::waitUntil([&] { return desktop.activeWindow() != box; }, stepBound);
    }
    expectInFront(QStringLiteral("Cover Art"));
}

TEST_F(ScreensInFront, TheOnScreenKeyboardComesUpOverTheSearchScreenAndItsTapsTypeThere)
{
    shelf.addAlbum(QStringLiteral("Live Set"), colourOf(1));
    shelf.setting("Program", "Virtual KB", QStringLiteral("True"));
    const TouchPlaces places = touchPlaces();
    startProgram();
    if (HasFatalFailure())
        return;

    keys({"ctrl+s"});
    QString keyboard = expectKeyboardOverSearch();
    if (keyboard.isEmpty())
        return;
    // Find does nothing on an empty box, and with text closes the keyboard and searches: so the
    // keyboard goes only once the tapped letter is in the box.
    const QPoint search = desktop.clientOf(desktop.activeWindow()).topLeft();
    click(search + places.findButton);
    click(desktop.clientOf(keyboard).topLeft() + places.letterKey);
    click(search + places.findButton);
    EXPECT_TRUE(Desktop::waitUntil([&] { return desktop.shownWindow(QStringLiteral("Form7")).isEmpty(); }, stepBound))
        << "Find left the keyboard open: the tapped letter never reached the search box";
    expectInFront(QStringLiteral("Search for track names"));

    // A tap in the search box brings a keyboard up again. A tap on it leaves the focus in the
    // search screen, which its close key then closes, taking the keyboard away.
    click(search + places.searchBox);
    keyboard = expectKeyboardOverSearch();
    if (keyboard.isEmpty())
        return;
    click(desktop.clientOf(keyboard).topLeft() + places.letterKey);
    QThread::msleep(500); // bounded: the window manager acts on the tap
    ASSERT_EQ(desktop.nameOf(desktop.activeWindow()).toStdString(), "Search for track names")
        << "a tap on the keyboard took the focus from the search box";
    closeActive();
    EXPECT_TRUE(Desktop::waitUntil([&] { return desktop.shownWindow(QStringLiteral("Form7")).isEmpty(); }, stepBound))
        << "the keyboard outlived the search screen";
}

} // namespace
