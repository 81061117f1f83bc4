// The settings screen's appearance: wallpaper, panel and text colours, the caption font, the
// genre label colours, the colour themes and the reset to defaults. Most choices only change
// the preview controls, which "Okay" stores; the bar picture, the genre colours and the reset's
// cover size are written at once, and "Cancel" does not take them back.
#include "jukebox/settings/ui/options.h"

#include "jukebox/core/autothumbsize.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/themes.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/design.h"
#include "platform/shell/shell.h"

namespace {

const dialogs::FontChoice fontPreset{QStringLiteral("Arial"), 8, true};

void setCaptionFont(QWidget* label, const QString& name, double size, bool bold)
{
    QFont font = label->font();
    font.setFamily(name);
    font.setPointSizeF(size);
    font.setBold(bold);
    label->setFont(font);
}

} // namespace

void Options::createAppearanceItems()
{
    using forms::item;
    mnuwallpaper = item(mnudisplay, "mnuwallpaper", QStringLiteral("Background Wallpaper"));
    mnunowall = item(mnudisplay, "mnunowall", QStringLiteral("Remove Wallpaper"));
    mnubackcol = item(mnudisplay, "mnubackcol", QStringLiteral("Panel Colour"));
    mnufc = item(mnudisplay, "mnufc", QStringLiteral("Font Colour"));
    mnufs = item(mnudisplay, "mnufs", QStringLiteral("Font Size"));

    // The themes and their read-me come before the "Buttons" submenu.
    QAction* buttonsMenu = mnubuttons->menuAction();
    for (const themes::Theme& theme : themes::all) {
        QAction* action = item(mnutheme, theme.item, QString::fromLatin1(theme.caption));
        mnutheme->insertAction(buttonsMenu, action);
        themeItems.push_back(action);
    }
    mnurm = item(mnutheme, "mnurm", QStringLiteral("Read Me"));
    mnutheme->insertAction(buttonsMenu, mnurm);
}

void Options::wireAppearance()
{
    connect(Image2, &forms::Label::clicked, this, &Options::backimage);
    connect(Label1, &forms::Label::clicked, this, &Options::backimage);
    connect(mnuwallpaper, &QAction::triggered, this, &Options::backimage);
    connect(Label4, &forms::Label::clicked, this, &Options::Label4_Click);
    connect(mnunowall, &QAction::triggered, this, &Options::Label4_Click);
    connect(Label2, &forms::Label::clicked, this, &Options::Label2_Click);
    connect(Picture4, &forms::Label::clicked, this, &Options::Label2_Click);
    connect(mnubackcol, &QAction::triggered, this, &Options::Label2_Click);
    connect(Label3, &forms::Label::clicked, this, &Options::Label3_Click);
    connect(mnufc, &QAction::triggered, this, &Options::mnufc_Click);
    connect(mnufs, &QAction::triggered, this, &Options::mnufs_Click);
    connect(mnglc, &QAction::triggered, this, &Options::mnglc_Click);
    connect(mnugfc, &QAction::triggered, this, &Options::mnugfc_Click);
    for (size_t i = 0; i < themeItems.size(); ++i)
        connect(themeItems[i], &QAction::triggered, this, [this, i] { theme_Click(i); });
    connect(mnurm, &QAction::triggered, this, &Options::mnurm_Click);
    connect(Label10, &forms::Label::clicked, this, &Options::defaults);
}

void Options::backimage()
{
    const auto chosen = cd1.showOpen(shell::programFolder(),
                                     QStringLiteral("All image files (*.bmp *.jpg *.pcx *.BMP *.JPG *.PCX)"));
    if (!chosen)
        return;
    Text4->setText(*chosen);
    Image2->loadPicture(*chosen); // a file the loader cannot read leaves the preview as it was
}

void Options::Label4_Click()
{
    Text4->setText(themes::noPicture);
    Image2->clearPicture();
    forms::setBackColor(Picture1, forms::backColor(Picture4));
}

void Options::Label2_Click()
{
    const auto chosen = cd1.showColor();
    if (!chosen)
        return;
    forms::setBackColor(Picture4, convert::colourFromNumber(*chosen));
    // The button bar shows the panel colour, rather than a picture, from the next grid rebuild.
    if (!Module1::writesetting(settingkeys::Wallpaper2, themes::noPicture))
        dialogs::tellNotSaved(QStringLiteral("The button bar's picture setting"), Module1::settingsPath());
}

bool Options::mnufc_Click()
{
    const auto chosen = cd1.showColor();
    if (!chosen)
        return false;
    for (QWidget* label : std::initializer_list<QWidget*>{Label3, Label1, Label2, Label4})
        forms::setForeColor(label, convert::colourFromNumber(*chosen));
    return true;
}

void Options::mnufs_Click()
{
    const auto chosen = cd1.showFont(fontPreset);
    if (chosen)
        setCaptionFont(Label3, chosen->name, chosen->size, chosen->bold);
}

void Options::Label3_Click()
{
    if (mnufc_Click())
        mnufs_Click();
}

void Options::mnglc_Click()
{
    chooseGenreColour(forms::setBackColor, settingkeys::GenreBackColour, QStringLiteral("The genre label colour"));
}

void Options::mnugfc_Click()
{
    chooseGenreColour(forms::setForeColor, settingkeys::GenreTextColour, QStringLiteral("The genre font colour"));
}

void Options::chooseGenreColour(void (*apply)(QWidget*, const QColor&), const settingkeys::Key& key,
                                const QString& what)
{
    const auto chosen = cd1.showColor();
    if (!chosen)
        return;
    Form1& screen = mainScreen();
    if (!screen.lblgenre.empty())
        apply(screen.lblgenre[0], convert::colourFromNumber(*chosen));
    if (!Module1::writesetting(key, QString::number(*chosen)))
        dialogs::tellNotSaved(what, Module1::settingsPath());
    screen.unloader();
}

void Options::theme_Click(size_t index)
{
    const themes::Theme& theme = themes::all.at(index);
    const QString program = shell::programFolder();
    const QString wallpaper = themes::wallpaperText(theme, program);
    if (theme.wallpaper)
        Image2->loadPicture(wallpaper); // a missing picture leaves the preview as it was
    else
        Image2->clearPicture();
    Text4->setText(wallpaper);
    const QColor text = convert::colourFromNumber(theme.textColour);
    forms::setForeColor(Label3, text);
    setCaptionFont(Label3, QString::fromLatin1(theme.fontName), theme.fontSize, true);
    for (QWidget* label : std::initializer_list<QWidget*>{Label1, Label2, Label4})
        forms::setForeColor(label, text);
    forms::setBackColor(Picture4, convert::colourFromNumber(theme.panelColour));
    if (theme.previewTakesPanel)
        forms::setBackColor(Picture1, forms::backColor(Picture4));
    // The set's pictures wait for "Okay"; only its name goes into the main screen's holder.
    mainScreen().Text4 = QString::fromLatin1(theme.buttonSet);
    writeSettings(themes::immediateWrites(theme, program));
}

void Options::mnurm_Click()
{
    dialogs::msgbox(QStringLiteral("These are just a few examples - create your own theme by changing the colour and "
                                   "picture using this Options screen.. Download more button sets from our website."),
                    dialogs::OKOnly, dialogs::defaultTitle);
}

void Options::defaults()
{
    theme_Click(themes::defaultTheme);
    setCaptionFont(Label3, fontPreset.name, fontPreset.size, fontPreset.bold);
    Form1& screen = mainScreen();
    QFont listFont = screen.List1->font();
    listFont.setPointSize(10);
    screen.List1->setFont(listFont);
    screen.Text3 = QStringLiteral("10");
    Module1::autothumbsize(); // fills the size and gap boxes, tells the user and writes them
}
