// Each theme of the settings screen, taken as a user takes it ("Theme", then "Okay"), leaves the
// caption of every button and every label of every screen and panel readable on what it is drawn
// on: measured on the pixels shown, not on the colours they were given.
#include "jukebox/albums/ui/covers_frm.h"
#include "jukebox/albums/ui/form2.h"
#include "jukebox/albums/ui/form4.h"
#include "jukebox/albums/ui/kb.h"
#include "jukebox/albums/ui/search.h"
#include "jukebox/core/settings_keys.h"
#include "jukebox/settings/themes.h"
#include "jukebox/settings/ui/options.h"
#include "platform/forms/controls.h"
#include "tests/jukebox/ripping/ui/ripping_screen.h"
#include "tests/support/contrast.h"
#include "tests/support/menu_clicks.h"

#include <QLabel>
#include <QPushButton>
#include <vector>

namespace {

// The least of a caption's pixels that stand out from its face: the three dots of "...", each
// a pixel or so at the size the screens use.
constexpr int leastStrokes = 3;

// Where a push button shows its face around the caption: inside its border.
QRect faceBox(const QPushButton& button)
{
    return button.rect().adjusted(3, 3, -3, -3);
}

// The box a push button draws its caption in: the text's size, centred.
QRect captionBox(const QPushButton& button)
{
    const QFontMetrics metrics(button.font());
    QRect box(QPoint(), QSize(metrics.horizontalAdvance(button.text()) + 4, metrics.height()));
    box.moveCenter(button.rect().center());
    return box & faceBox(button);
}

// The box a label draws its text in, as the label lays it out in its contents.
QRect captionBox(const QLabel& label)
{
    const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
    const QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(), -label.margin());
    return QFontMetrics(label.font()).boundingRect(contents, flags, label.text()).adjusted(-1, -1, 1, 1) & label.rect();
}

// A label as shown: it paints nothing of its own unless it has a back colour, so it is grabbed
// from the first widget under it that paints its background, with whatever lies between them.
QImage withWhatIsUnder(const QLabel& label)
{
    QWidget* under = label.parentWidget();
    while (!under->isWindow() && !under->autoFillBackground())
        under = under->parentWidget();
    return under->grab(QRect(label.mapTo(under, QPoint()), label.size())).toImage();
}

// Whether a picture lies under the label: its text over a wallpaper or artwork is the theme's
// to match, and no one colour can judge it.
bool overPicture(const QLabel& label)
{
    for (const forms::Image* image : label.parentWidget()->findChildren<forms::Image*>(Qt::FindDirectChildrenOnly))
        if (image->isVisible() && !image->picture().isNull() && image->geometry().contains(label.geometry().center()))
            return true;
    return false;
}

// The widgets of `holder`'s window that show a caption to read.
template <typename Captioned>
std::vector<Captioned*> shownCaptions(QWidget* holder)
{
    std::vector<Captioned*> shown;
    for (Captioned* widget : holder->findChildren<Captioned*>())
        if (widget->window() == holder->window() && widget->isVisible() && widget->isEnabled()
            && !widget->text().isEmpty())
            shown.push_back(widget);
    return shown;
}

struct ThemeButtons : RippingScreenTest {
    // Measures every shown, enabled button and label with a caption inside `holder`; `where`
    // names the screen or panel for the failures.
    void expectReadable(QWidget* holder, const std::string& where)
    {
        ASSERT_TRUE(holder->isVisible()) << where;
        const auto buttons = shownCaptions<QPushButton>(holder);
        EXPECT_FALSE(buttons.empty()) << where << " shows no button to measure";
        for (QPushButton* button : buttons)
            expectDrawnReadable(drawnCaption(button->grab().toImage(), faceBox(*button), captionBox(*button)),
                                where + ", button", button->text());
        for (QLabel* label : shownCaptions<QLabel>(holder)) {
            if (overPicture(*label))
                continue;
            const QImage shown = withWhatIsUnder(*label);
            expectDrawnReadable(drawnCaption(shown, shown.rect(), captionBox(*label)), where + ", label",
                                label->text());
        }
    }

    static void expectDrawnReadable(const DrawnCaption& drawn, const std::string& what, const QString& text)
    {
        const std::string named = what + " \"" + text.toStdString() + "\"";
        EXPECT_GE(drawn.ratio, convert::readableContrast)
            << named << ": caption " << drawn.ink.name().toStdString() << " on face " << drawn.face.name().toStdString();
        EXPECT_GE(drawn.strokes, leastStrokes) << named;
    }

    // Mode > an item, through the button bar's Mode button.
    bool chooseMode(const QString& caption)
    {
        Form1& main = shelf.form();
        QTest::mouseMove(main.Image7, main.Image7->rect().center());
        click(main.Image8);
        return chooseFromPopup(caption);
    }

    // The album popup on the album's cover, then one of its items.
    bool fromAlbumPopup(const QString& album, const QString& caption)
    {
        const int slot = shelf.slotOf(album);
        EXPECT_GE(slot, 0) << album.toStdString();
        if (slot < 0)
            return false;
        click(shelf.form().Image1[size_t(slot)], Qt::RightButton);
        return chooseFromPopup(caption);
    }

    template <typename Screen>
    static Screen& shownScreen()
    {
        Screen& screen = forms::instance<Screen>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&screen));
        drainPostedEvents();
        return screen;
    }
    static void closeWith(QWidget* button)
    {
        click(button);
        drainPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The theme chosen in the settings screen and kept with "Okay"; the settings screen's own
    // captions and its two panels are measured on the way.
    void takeTheme(const themes::Theme& theme)
    {
        ASSERT_TRUE(chooseOption("Settings"));
        Options& options = shownScreen<Options>();
        chooseMenu(options.menuBar, {"Theme", theme.caption});
        expectReadable(&options, "settings screen");

        click(options.Command5); // "Scan disk"
        expectReadable(options.Picture2, "settings screen, scan panel");
        click(options.Command10);

        chooseMenu(options.menuBar, {"Options", "Edit Genres"});
        expectReadable(options.Picture5, "settings screen, genre editor");
        click(options.Command4);

        closeWith(options.Command1); // "Okay"
        ASSERT_FALSE(forms::isLoaded<Options>());
    }
};

TEST_F(ThemeButtons, EveryButtonAndLabelCanBeReadOnEveryTheme)
{
    shelf.setting(settingkeys::VirtualKB.section, settingkeys::VirtualKB.key, "True");
    shelf.env.setEnv("BRISELA_ONLINE", "0");
    Form1& main = startShown();
    started = true;
    for (const themes::Theme& theme : themes::all) {
        SCOPED_TRACE(theme.caption);
        takeTheme(theme);
        if (HasFatalFailure())
            return;
        ASSERT_TRUE(chooseMode("Collections"));
        expectReadable(main.collFrame, "collections panel");
        ASSERT_TRUE(chooseMode("Normal Play")); // the covers take presses again

        Quarip& ripper = openRipper();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&ripper)); // the screen takes its colours when it is activated
        expectReadable(&ripper, "ripping screen");
        ripper.close(); // its "Cancel" only stops the lookup; the window's own close unloads it
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        ASSERT_TRUE(chooseOption("Add New Album"));
        Form2& creation = shownScreen<Form2>();
        click(creation.Image4); // create a new album: the buttons come out from under the choice panel
        expectReadable(&creation, "album creation");
        closeWith(creation.Command2);

        ASSERT_TRUE(fromAlbumPopup("Alpha", "Add songs to this album"));
        Form4& adding = shownScreen<Form4>();
        expectReadable(&adding, "add tracks");
        closeWith(adding.Command2);

        ASSERT_TRUE(fromAlbumPopup("Alpha", "Get Cover Art"));
        CoversFrm& editor = shownScreen<CoversFrm>();
        expectReadable(&editor, "cover editor");
        closeWith(editor.Command2);

        QTest::keyClick(&main, Qt::Key_S, Qt::ControlModifier);
        Search& search = shownScreen<Search>();
        expectReadable(&search, "search");
        KB& keyboard = shownScreen<KB>();
        expectReadable(&keyboard, "virtual keyboard");
        keyboard.unload();
        search.unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace
