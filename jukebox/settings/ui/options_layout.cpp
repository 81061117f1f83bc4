// The settings screen's display layout items: the cover size presets and preview, the frame
// borders, the genre labels, the track list's text size and the media player's own interface.
// Some only mark, for "Okay" to store; the others write their key or change the main screen at once.
#include "jukebox/settings/ui/options.h"

#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/options_settings.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/design.h"
#include "platform/forms/twips.h"

using forms::item;

void Options::createLayoutItems()
{
    mnutextsize = new QAction(QStringLiteral("Track List Text Size"), mnudisplay);
    mnutextsize->setObjectName(QStringLiteral("mnutextsize"));
    mnudisplay->insertAction(mnubounce, mnutextsize);

    mnuresolution = new QMenu(QStringLiteral("Resolution"), menuBar);
    mnuresolution->setObjectName(QStringLiteral("mnuresolution"));
    menuBar->insertMenu(mnuhelp->menuAction(), mnuresolution);
    mnurdme = item(mnuresolution, "mnurdme", QStringLiteral("Read Me"));
    for (const auto& preset : optionssettings::coverPresets)
        presetItems.push_back(item(mnuresolution, preset.item, QString::fromLatin1(preset.caption)));

    connect(Text1, &QLineEdit::textChanged, this, &Options::Text1_Change);
    for (size_t i = 0; i < presetItems.size(); ++i)
        connect(presetItems[i], &QAction::triggered, this, [this, i] { coverPreset_Click(i); });
    connect(mnurdme, &QAction::triggered, this, &Options::mnurdme_Click);
    connect(mnuframe, &QAction::triggered, this, &Options::mnuframe_Click);
    connect(mnusg, &QAction::triggered, this, &Options::mnusg_Click);
    connect(mnuwgl, &QAction::triggered, this, &Options::mnuwgl_Click);
    connect(mnutextsize, &QAction::triggered, this, &Options::mnutextsize_Click);
    connect(mnuwinmed, &QAction::triggered, this, &Options::mnuwinmed_Click);
}

void Options::Text1_Change()
{
    // The sample shows the cover size typed; text that is no size leaves it as it is.
    const auto side = convert::toDouble(Text1->text());
    if (!side || *side < 0 || *side > 1e6)
        return;
    forms::setWidthTwips(Image1, int(*side));
    forms::setHeightTwips(Image1, int(*side));
}

void Options::coverPreset_Click(size_t index)
{
    const auto& preset = optionssettings::coverPresets.at(index);
    Text1->setText(QString::number(preset.size));
    Text2->setText(QString::number(preset.gap));
    // Stores every setting of the screen now, which the grid rebuild reads; the screen stays open.
    if (saver())
        mainScreen().unloader();
}

void Options::mnurdme_Click()
{
    dialogs::msgbox(QStringLiteral("This sets the Album cover size and spacing to one that works well at each "
                                   "resolution - this can of course be changed manually to suit"),
                    dialogs::OKOnly, dialogs::defaultTitle);
}

void Options::mnuframe_Click()
{
    if (!Module1::writesetting(settingkeys::ShowBorders, convert::truthText(mnuframe->isChecked())))
        dialogs::tellNotSaved(QStringLiteral("The frame border setting"), Module1::settingsPath());
}

void Options::mnusg_Click()
{
    for (QAction* genreItem : {mnglc, mnugfc, mnuwgl})
        genreItem->setEnabled(mnusg->isChecked());
    if (!Module1::writesetting(settingkeys::ShowGenres, convert::truthText(mnusg->isChecked())))
        dialogs::tellNotSaved(QStringLiteral("The genre label setting"), Module1::settingsPath());
    Form1& screen = mainScreen();
    screen.unloader();
    screen.Slider1->hide();
    screen.Slider1->show();
}

void Options::mnuwgl_Click()
{
    if (!Module1::writesetting(settingkeys::LabelWidth, convert::truthText(mnuwgl->isChecked())))
        dialogs::tellNotSaved(QStringLiteral("The genre label width"), Module1::settingsPath());
    mainScreen().unloader();
}

void Options::mnutextsize_Click()
{
    const QString answer = dialogs::inputbox(
        QStringLiteral("Enter a number between 10 and 24 for the size of the text in the right hand pane (default = 10)"),
        dialogs::defaultTitle);
    // A cancelled box or an answer that is no number changes nothing.
    const auto size = optionssettings::clampedAnswer(answer, 10, 24);
    if (!size)
        return;
    Form1& screen = mainScreen();
    QFont font = screen.List1->font();
    font.setPointSizeF(*convert::toDouble(*size));
    screen.List1->setFont(font);
    screen.Text3 = *size;
}

void Options::mnuwinmed_Click()
{
    mainScreen().showPlayerInterface(mnuwinmed->isChecked());
}
