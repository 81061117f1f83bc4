// Each theme of the settings screen, taken as a user takes it ("Theme", then "Okay"), leaves the
// caption of every button, check box and label of every screen and panel readable on what it is
// drawn on, a picture included, and every label's whole text shown: measured on the pixels shown,
// not on the colours they were given. The settings screen's text sample shows the colour as it is.
#include "jukebox/albums/ui/covers_frm.h"
#include "jukebox/albums/ui/form2.h"
#include "jukebox/albums/ui/form4.h"
#include "jukebox/albums/ui/kb.h"
#include "jukebox/albums/ui/search.h"
#include "jukebox/core/settings_keys.h"
#include "jukebox/settings/themes.h"
#include "jukebox/settings/ui/options.h"
#include "platform/convert/convert.h"
#include "platform/forms/controls.h"
#include "tests/jukebox/ripping/ui/ripping_screen.h"
#include "tests/support/contrast.h"
#include "tests/support/menu_clicks.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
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

// A control as shown: a label paints nothing of its own unless it has a back colour, so it is
// grabbed from the first widget under it that paints its background, with whatever lies between.
QImage withWhatIsUnder(const QWidget& widget)
{
    QWidget* under = widget.parentWidget();
    while (!under->isWindow() && !under->autoFillBackground())
        under = under->parentWidget();
    return under->grab(QRect(widget.mapTo(under, QPoint()), widget.size())).toImage();
}

// The picture that lies under the label, the topmost beside it under its middle, unless the label
// paints its own colour over it.
forms::Image* pictureUnder(const QLabel& label)
{
    if (label.autoFillBackground())
        return nullptr;
    forms::Image* under = nullptr;
    for (QObject* sibling : label.parentWidget()->children()) {
        if (sibling == &label)
            break;
        auto* image = qobject_cast<forms::Image*>(sibling);
        if (image && image->isVisible() && !image->picture().isNull()
            && image->geometry().contains(label.geometry().center()))
            under = image;
    }
    return under;
}

// The picture's pixels under the label, in the label's places.
QImage pictureBehind(const QLabel& label, forms::Image& picture)
{
    QImage drawn(label.size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    picture.render(&drawn, QPoint(), QRegion(label.geometry().translated(-picture.pos())));
    return drawn;
}

// The widgets of `holder`'s window that are shown and enabled.
template <typename Control>
std::vector<Control*> shownControls(QWidget* holder)
{
    std::vector<Control*> shown;
    for (Control* widget : holder->findChildren<Control*>())
        if (widget->window() == holder->window() && widget->isVisible() && widget->isEnabled())
            shown.push_back(widget);
    return shown;
}

// Those that show a caption to read.
template <typename Captioned>
std::vector<Captioned*> shownCaptions(QWidget* holder)
{
    std::vector<Captioned*> shown = shownControls<Captioned>(holder);
    std::erase_if(shown, [](const Captioned* widget) { return widget->text().isEmpty(); });
    return shown;
}

// Whether the screen or panel measured holds buttons.
enum class Buttons { Shown, None };

struct ThemeButtons : RippingScreenTest {
    // Measures every shown, enabled button, check box and label with a caption inside `holder`,
    // but `apart`; `where` names the screen or panel for the failures.
    void expectReadable(QWidget* holder, const std::string& where, Buttons holds = Buttons::Shown,
                        const QWidget* apart = nullptr)
    {
        ASSERT_TRUE(holder->isVisible()) << where;
        const auto buttons = shownCaptions<QPushButton>(holder);
        if (holds == Buttons::Shown)
            EXPECT_FALSE(buttons.empty()) << where << " shows no button to measure";
        for (QPushButton* button : buttons)
            expectDrawnReadable(drawnCaption(button->grab().toImage(), faceBox(*button), captionBox(*button)),
                                where + ", button", button->text());
        for (QCheckBox* box : shownControls<QCheckBox>(holder))
            expectBoxShown(*box, where);
        for (QLabel* label : shownCaptions<QLabel>(holder)) {
            if (label == apart)
                continue;
            expectWhollyShown(*label, where);
            const QImage shown = withWhatIsUnder(*label);
            if (forms::Image* picture = pictureUnder(*label)) {
                expectReadableOverPicture(drawnOverPicture(shown, pictureBehind(*label, *picture), captionBox(*label)),
                                          where + ", label", label->text());
                continue;
            }
            expectDrawnReadable(drawnCaption(shown, shown.rect(), captionBox(*label)), where + ", label",
                                label->text());
        }
    }

    static void expectReadableOverPicture(const DrawnOverPicture& drawn, const std::string& what, const QString& text)
    {
        const std::string named = what + " \"" + text.toStdString() + "\" over a picture";
        EXPECT_GE(drawn.share, convert::readableShare)
            << named << ": caption " << drawn.ink.name().toStdString() << " stands out from "
            << int(drawn.share * 100) << "% of the picture under it";
        EXPECT_GE(drawn.strokes, leastStrokes) << named;
    }

    // A label's whole text lies inside it.
    static void expectWhollyShown(const QLabel& label, const std::string& where)
    {
        const QRect contents = label.contentsRect().adjusted(label.margin(), label.margin(), -label.margin(),
                                                             -label.margin());
        const int flags = int(label.alignment()) | (label.wordWrap() ? int(Qt::TextWordWrap) : 0);
        const QRect needed = QFontMetrics(label.font()).boundingRect(contents, flags, label.text());
        EXPECT_TRUE(contents.contains(needed))
            << where << ", label \"" << label.text().toStdString() << "\": needs " << needed.width() << "x"
            << needed.height() << ", has " << contents.width() << "x" << contents.height();
    }

    // A check box shows its box on what it stands on, and its tick in the box when it is checked.
    static void expectBoxShown(const QCheckBox& box, const std::string& where)
    {
        QStyleOptionButton option;
        option.initFrom(&box);
        const QRect mark = box.style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, &box);
        const QImage shown = withWhatIsUnder(box);
        const QColor around = shown.pixelColor(0, 0);
        const std::string named = where + ", check box " + box.objectName().toStdString();
        EXPECT_GE(pixelsStandingOut(shown.copy(mark), around), mark.width()) << named << ": its box on " << around.name().toStdString();
        if (!box.isChecked())
            return;
        const QImage inside = shown.copy(mark.adjusted(3, 3, -3, -3));
        const QColor face = inside.pixelColor(0, 0);
        EXPECT_GE(pixelsStandingOut(inside, face), 4) << named << ": its tick on " << face.name().toStdString();
    }

    // The settings screen's text sample shows the text colour chosen as it is.
    static void expectShowsColour(const QLabel& sample, const QColor& colour)
    {
        const QImage shown = withWhatIsUnder(sample).copy(captionBox(sample));
        int inked = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                inked += shown.pixelColor(x, y) == colour;
        EXPECT_GE(inked, leastStrokes) << "the text sample shows " << colour.name().toStdString();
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
        expectShowsColour(*options.Label3, convert::colourFromNumber(theme.textColour));
        expectReadable(&options, "settings screen", Buttons::Shown, options.Label3);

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
        expectReadable(main.albumframe, "cover grid", Buttons::None); // rebuilt under the new theme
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
        expectReadable(creation.Picture2, "album creation, first page", Buttons::None);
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
