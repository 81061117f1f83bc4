// The settings screen's opening: every control filled from the settings and the recent
// music folders.
#include "jukebox/settings/ui/options.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/relative_path.h"
#include "jukebox/settings/button_sets.h"
#include "jukebox/settings/options_settings.h"
#include "jukebox/settings/recent_folders.h"
#include "platform/forms/twips.h"
#include "platform/shell/shell.h"

#include <QFont>

namespace {

// A setting that is absent from the file leaves the mark as the design set it.
void setMark(QAction* item, const std::optional<bool>& stored)
{
    if (stored)
        item->setChecked(*stored);
}

} // namespace

// Puts the scan panel back at 120,120 and makes the stored music folder the current one before the
// controls are filled.
void Options::Form_Load()
{
    forms::setLeftTwips(Picture2, 120);
    forms::setTopTwips(Picture2, 120);
    const optionssettings::Shown shown = optionssettings::readShown();
    Module1::musicpath = shown.pathToMusic;
    showSettings(shown);
    // The user's set item is shown only when folderOf finds the last set's folder under the
    // program folder.
    mnubutuser->setVisible(buttonsets::folderOf(shell::programFolder(), QString::fromLatin1(buttonsets::menuSets.back().name))
                               .has_value());
    fillRecentFolders(shown.pathToMusic);
}

void Options::showSettings(const optionssettings::Shown& s)
{
    Text1->setText(s.thumbnailSize);
    Text2->setText(s.thumbnailGap);
    // Colours are applied only when stored; otherwise the design colours stay.
    if (s.backgroundColour)
        for (QWidget* w : std::initializer_list<QWidget*>{Picture4, Picture1})
            forms::setBackColor(w, *s.backgroundColour);
    if (s.textColour)
        for (QWidget* w : std::initializer_list<QWidget*>{Label3, Label1, Label10, Label2, Label4})
            forms::setForeColor(w, *s.textColour);
    setMark(mnuframe, s.showBorders);
    setMark(mnubounce, s.bounceOnMouseover);
    setMark(mnuautoplay, s.autoplayOnClick);
    setMark(mnscroll, s.scrollCoversZA);
    QFont font = Label3->font();
    font.setFamily(s.fontName);
    // A size of zero or below keeps the label's current size.
    if (s.fontSize && *s.fontSize > 0)
        font.setPointSizeF(*s.fontSize);
    if (s.fontBold)
        font.setBold(*s.fontBold);
    Label3->setFont(font);
    setMark(mnusg, s.showGenres);
    // Enabled by the mark just set. setChecked does not run mnusg_Click, so the opening writes
    // nothing.
    for (QAction* genreItem : {mnglc, mnugfc, mnuwgl})
        genreItem->setEnabled(mnusg->isChecked());
    setMark(mnuwgl, s.labelWidth);
    Text4->setText(s.wallpaper);
    Image2->loadPicture(paths::expandRelative(shell::programFolder(), s.wallpaper)); // unreadable: preview unchanged
    setMark(mnuap, s.startInShuffleMode);
    setMark(mnuasj, s.shuffleJukeboxList);
    setMark(mnuKB, s.virtualKB);
    setMark(mnuwinmed, s.useWMPlayer);
    setMark(mnunest, s.nested);
    setMark(muplarnd, s.addRandomSongs);
    setMark(mnulock, s.lockJukeboxList);
}

void Options::fillRecentFolders(const QString& musicFolder)
{
    // addItems appends, so a second call would list the history twice.
    Combo1->addItems(recentfolders::read(recentfolders::filePath()));
    // The folder in the box is the music folder, not a list entry.
    Combo1->setEditText(musicFolder);
    openedFolder = musicFolder;
}
