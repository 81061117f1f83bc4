// Leaving the settings screen: "Okay" stores the settings, the recent folders and applies them
// to the main screen; "Cancel" stores nothing.
#include "jukebox/settings/ui/options.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/options_settings.h"
#include "jukebox/settings/recent_folders.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shell/shell.h"

#include <QFileInfo>

// Every handler reaches the main screen through this shared Form1 instance.
Form1& Options::mainScreen()
{
    return forms::instance<Form1>();
}

// The minimum cover size is applied to Text1 first, so saver stores the corrected value. If saver
// refuses a value, no key has been written and nothing below runs.
void Options::Command1_Click()
{
    Text1->setText(optionssettings::withMinimumCoverSize(Text1->text()));
    if (!saver())
        return; // the screen stays open for the user to put it right
    QStringList listed;
    for (int i = 0; i < Combo1->count(); ++i)
        listed << Combo1->itemText(i);
    // The folder in the box, the listed history and the folder shown at opening go to
    // recentfolders::save together.
    recentfolders::save(Combo1->currentText(), listed, openedFolder);
    hide();
    Form1& screen = mainScreen();
    applyToMainScreen(screen);
    // Unloaded before the main screen rebuilds its genres, covers and grid from the settings just
    // written.
    unload();
    screen.updategenres();
    screen.populate();
    screen.unloader();
    screen.Slider1->hide();
    screen.Slider1->show();
}

void Options::Command2_Click()
{
    unload();
}

// writeInOrder returns the writes that failed, and each is named as "[section] key". For example,
// with 3 writes and 1 failed, the message ends "; the other settings were saved."; with all 3
// failed it ends ".".
void Options::writeSettings(const std::vector<optionssettings::Write>& writes)
{
    const std::vector<optionssettings::Write> failed = optionssettings::writeInOrder(writes);
    if (failed.empty())
        return;
    QStringList named;
    for (const optionssettings::Write& w : failed)
        named << QStringLiteral("[%1] %2").arg(QString::fromLatin1(w.key.section), QString::fromLatin1(w.key.key));
    dialogs::msgbox(QStringLiteral("These settings could not be saved in %1: %2. They keep what they held before%3")
                        .arg(Module1::settingsPath(), named.join(QStringLiteral(", ")),
                             failed.size() < writes.size() ? QStringLiteral("; the other settings were saved.")
                                                           : QStringLiteral(".")));
}

// Collects every value from the controls, plus the list text size and button set the main screen
// holds in Text3 and Text4. It returns false only when a check refuses a value; writes that fail
// are reported by writeSettings and still return true.
bool Options::saver()
{
    const Form1& screen = mainScreen();
    optionssettings::Saved v;
    v.thumbnailSize = Text1->text();
    v.thumbnailGap = Text2->text();
    v.backgroundColour = forms::backColor(Picture4);
    v.textColour = forms::foreColor(Label3);
    v.bounceOnMouseover = mnubounce->isChecked();
    v.autoplayOnClick = mnuautoplay->isChecked();
    v.scrollCoversZA = mnscroll->isChecked();
    v.lockJukeboxList = mnulock->isChecked();
    v.fontName = Label3->font().family();
    v.fontSize = Label3->font().pointSizeF();
    v.fontBold = Label3->font().bold();
    v.wallpaper = Text4->text();
    v.listFontSize = screen.Text3;
    v.buttonset = screen.Text4;
    v.startInShuffleMode = mnuap->isChecked();
    v.shuffleJukeboxList = mnuasj->isChecked();
    v.useWMPlayer = mnuwinmed->isChecked();
    v.scannested = scannested;
    v.nestedShown = mnunest->isChecked();
    v.addRandomSongs = muplarnd->isChecked();
    // What the settings file cannot keep is refused before any key is written: the two size boxes
    // by their captions; the names (the wallpaper's above all) as the pickers refuse a name.
    const QString store = QFileInfo(Module1::settingsPath()).fileName();
    // The checks short-circuit: a refused size box stops before the gap box is checked.
    if (!dialogs::storableInBoxOrTold(lblsize->text(), Text1->text(), store)
        || !dialogs::storableInBoxOrTold(lblgap->text(), Text2->text(), store))
        return false;
    const std::vector<optionssettings::Write> writes = optionssettings::saverWrites(v);
    for (const optionssettings::Write& w : writes)
        if (!dialogs::storableOrTold(w.value))
            return false;
    writeSettings(writes);
    return true;
}

void Options::applyToMainScreen(Form1& screen)
{
    // Picture4's colour goes to the frames, List1 and outpic; Label3's colour goes to Label4 and
    // List1; collFrame takes Picture1's colour.
    const QColor panel = forms::backColor(Picture4);
    const QColor text = forms::foreColor(Label3);
    for (QWidget* w : std::initializer_list<QWidget*>{screen.albumframe, screen.RtFrame, screen.Picture2})
        forms::setBackColor(w, panel);
    if (Text4->text() != QLatin1String("No Picture"))
        screen.Image13->loadPicture(paths::expandRelative(shell::programFolder(), Text4->text()));
    else
        screen.Image13->clearPicture();
    forms::setBackColor(screen.collFrame, forms::backColor(Picture1));
    forms::setBackColor(screen.outpic, panel);
    forms::setForeColor(screen.Label4, text);
    forms::setBackColor(screen.List1, panel);
    forms::setForeColor(screen.List1, text);
    if (mnuframe->isChecked())
        screen.showborders();
    else
        screen.hideborders();
    // Reloads the button bar from the set named in the main screen's Text4.
    buttons();
}
