// The settings screen's scan panel: the music folder, the two "Scan" buttons and the scan that
// fills the catalogue from a folder tree, rebuilding it or adding to it.
#include "jukebox/settings/ui/options.h"

#include "jukebox/albums/ui/form6.h"
#include "jukebox/core/autothumbsize.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/rebuild_question.h"
#include "platform/dialogs/dialogs.h"
#include "platform/forms/design.h"
#include "platform/forms/twips.h"
#include "platform/shell/shell.h"
#include "platform/textfile/text_writer.h"

#include <QElapsedTimer>
#include <QEvent>

using forms::child;
using forms::setTwips;

namespace {

const QColor linkColour(0, 255, 255); // colour number 16776960
const QColor hoverColour(255, 255, 255);

forms::Label* text(QWidget* panel, const char* name, const QString& caption, int left, int top, int width, int height)
{
    auto* label = child<forms::Label>(panel, name);
    forms::setForeColor(label, Qt::white);
    label->setText(caption);
    label->setWordWrap(true);
    setTwips(label, left, top, width, height);
    return label;
}

// The pointer over the panel itself (not over the link) turns the link back to its colour.
class LinkHover : public QObject {
public:
    LinkHover(QWidget* panel, forms::Label* link)
        : QObject(panel)
        , link(link)
    {
        panel->setMouseTracking(true);
        panel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MouseMove)
            forms::setForeColor(link, linkColour);
        return false;
    }

private:
    forms::Label* link;
};

// "1 album was", "3 albums were".
QString counted(qsizetype count, const QString& one, const QString& many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace

void Options::createScanPanel()
{
    forms::setBackColor(Picture2, QColor(24, 32, 48)); // its captions are white; its buttons keep their look
    text(Picture2, "lblbrowse",
         QStringLiteral("Use \"Browse to Songs\" to find the folder that holds your music, then press the \"Scan\" "
                        "button that matches how its folders are laid out."),
         240, 60, 10080, 420); // two whole lines, down to the browse button's top
    Command9 = child<QPushButton>(Picture2, "Command9");
    Command9->setText(QStringLiteral("Browse to Songs"));
    setTwips(Command9, 6480, 450, 2100, 450);
    auto* warning = text(Picture2, "lblwarning",
                         QStringLiteral("Warning!  This will overwrite your existing Brisela database."), 240, 1020,
                         10080, 330);
    forms::setForeColor(warning, QColor(255, 96, 96));

    Command3 = child<forms::CommandButton>(Picture2, "Command3");
    Command3->setText(QStringLiteral("Scan"));
    setTwips(Command3, 240, 1500, 1500, 450);
    text(Picture2, "lblnested",
         QStringLiteral("For albums that are sub-folders of their artist's folder, for example "
                        "Music/Artist/Album."),
         1900, 1500, 8400, 600);
    Command8 = child<forms::CommandButton>(Picture2, "Command8");
    Command8->setText(QStringLiteral("Scan"));
    setTwips(Command8, 240, 2280, 1500, 450);
    text(Picture2, "lblflat",
         QStringLiteral("For a flat folder structure, for example Music/Artist - Album."), 1900, 2280, 8400, 600);

    Label13 = text(Picture2, "Label13", QStringLiteral("Which button do I press? Click me for help!"), 240, 3060, 6000,
                   330);
    forms::setForeColor(Label13, linkColour);
    Label13->setCursor(Qt::PointingHandCursor);
    new LinkHover(Picture2, Label13);

    lbltime = text(Picture2, "lbltime", QStringLiteral("Time taken: 0 second(s)"), 240, 3600, 10080, 700);
    text(Picture2, "lbldefault",
         QStringLiteral("With the default settings there is no need to scan: \"Close\" goes back to the settings."),
         240, 4440, 8400, 600);
    Command10 = child<QPushButton>(Picture2, "Command10");
    Command10->setText(QStringLiteral("Close"));
    setTwips(Command10, 9060, 5160, 1260, 450);

    connect(Command5, &QPushButton::clicked, this, &Options::Command5_Click);
    connect(Command10, &QPushButton::clicked, this, &Options::Command10_Click);
    connect(Command9, &QPushButton::clicked, this, &Options::Command9_Click);
    connect(Command3, &forms::CommandButton::mouseDown, this, [this](int button) { Command3_MouseDown(button); });
    connect(Command8, &forms::CommandButton::mouseDown, this, [this](int button) { Command8_MouseDown(button); });
    connect(Label13, &forms::Label::clicked, this, &Options::Label13_Click);
    connect(Label13, &forms::Label::mouseMoved, this, [this] { forms::setForeColor(Label13, hoverColour); });
}

void Options::Command5_Click()
{
    Command1->setEnabled(false);
    Command2->setEnabled(false);
    Picture2->show();
    Picture2->raise();
}

void Options::Command10_Click()
{
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    Picture2->hide();
}

void Options::Command9_Click()
{
    const QString chosen = dialogs::folder(QStringLiteral("Locate the area that contains your music files"),
                                           Combo1->currentText());
    if (!chosen.isEmpty())
        Combo1->setEditText(chosen);
}

void Options::Command3_MouseDown(int Button)
{
    scanrebuild = Button == forms::LeftButton;
    scanner(libraryscan::Layout::Nested);
}

void Options::Command8_MouseDown(int Button)
{
    scanrebuild = Button == forms::LeftButton;
    scanner(libraryscan::Layout::Flat);
}

void Options::Label13_Click()
{
    forms::showModeless<Form6>();
}

void Options::scanner(libraryscan::Layout layout)
{
    // The buttons are disabled while a scan runs; this also refuses a press already on its way.
    if (scanning)
        return;
    if (Combo1->currentText() == QLatin1String("(Brisela default)"))
        Combo1->setEditText(Module1::readsetting(settingkeys::PathToMusic));
    const QString root = Combo1->currentText();
    // Checked before anything changes: a folder that is not there must not empty the catalogue,
    // nor one whose name Path to Music could not keep fill it.
    if (!dialogs::storableOrTold(root))
        return;
    if (const auto problem = libraryscan::rootProblem(root)) {
        dialogs::msgbox(QStringLiteral("Nothing was scanned and the catalogue is unchanged: %1.").arg(*problem));
        return;
    }

    // An unload during the walk (the window closed, the program ending) cancels the scan; the
    // screen is deleted only once this handler has returned.
    forms::Form::Hold hold(*this);
    scanning = true;
    const bool okayWasEnabled = Command1->isEnabled();
    for (QWidget* w : std::initializer_list<QWidget*>{Command1, Command10, Command3, Command8, Command9})
        w->setEnabled(false);
    QElapsedTimer clock;
    clock.start();
    libraryscan::EventLoopYield events([this](const QString& folder) {
        lbltime->setText(QStringLiteral("Searching for music files . . . ") + folder);
    });
    // Read once here; the later looks read it again only when it changed while the scan waited.
    libraryscan::CataloguedAlbums catalogue;
    // Hidden folders the catalogue names are entered: albums made under such names come back.
    const std::optional<libraryscan::Walk> walked = libraryscan::walk(
        root, catalogue.folders(mainScreen()).value_or(QSet<QString>{}), [&](const QString& folder) {
            events(folder);
            return !isUnloaded();
        });
    if (!walked)
        return; // nothing was written
    for (const QString& folder : walked->foldersWithLeftovers)
        textfile::removeAbandonedRewrites(folder);

    Form1& screen = mainScreen();
    const auto endUnwritten = [&](const QString& status) {
        scanning = false;
        for (QWidget* w : std::initializer_list<QWidget*>{Command3, Command8, Command9, Command10})
            w->setEnabled(true);
        Command1->setEnabled(okayWasEnabled);
        lbltime->setText(status);
    };
    if (scanrebuild && !rebuildMayDrop(libraryscan::notFound(
                           catalogue.folders(screen).value_or(QSet<QString>{}), walked->albums))) {
        if (!isUnloaded())
            endUnwritten(QStringLiteral("The rebuild was cancelled; the catalogue is unchanged."));
        return;
    }
    const libraryscan::Records::Written written =
        scanRecords.write(screen, walked->albums, layout, scanrebuild, Module1::centralcovers,
                          shell::programFolder() + QStringLiteral("/files/covers"), &catalogue);
    if (!written.ok) {
        endUnwritten(QStringLiteral("The scan could not be stored."));
        dialogs::msgbox(QStringLiteral("The albums found could not be stored in the catalogue (%1). The catalogue "
                                       "keeps the albums it held before.")
                            .arg(written.problem));
        return;
    }
    scanning = false;
    for (QWidget* w : std::initializer_list<QWidget*>{Command3, Command8, Command9})
        w->setEnabled(true);
    scannested = layout == libraryscan::Layout::Nested ? QStringLiteral("True") : QStringLiteral("False");
    lbltime->setText(libraryscan::doneText(clock.elapsed(), scanRecords.foundCount()));
    // "Close" and "Cancel" stay disabled: the user leaves through "Okay", which stores the layout.
    Command1->setEnabled(true);
    if (!written.unwrittenCovers.isEmpty())
        dialogs::msgbox(QStringLiteral("%1 could not be copied to %2, so those albums show no cover. The first of "
                                       "them: %3")
                            .arg(counted(written.unwrittenCovers.size(), QStringLiteral("album cover"),
                                         QStringLiteral("album covers")),
                                 shell::programFolder() + QStringLiteral("/files/covers"),
                                 written.unwrittenCovers.first()));
    if (!walked->unreadableNames.isEmpty())
        dialogs::msgbox(QStringLiteral("%1 file or folder names are not readable text and were passed over, the "
                                       "first of them: %2")
                            .arg(walked->unreadableNames.size())
                            .arg(walked->unreadableNames.first()));
    Module1::autothumbsize();
    // The boxes above can outlast the screens (the program closing meanwhile): the main screen is
    // refreshed only while it is there.
    if (forms::isLoaded<Form1>()) {
        screen.populate();
        screen.unloader();
    }
    if (!Module1::writesetting(settingkeys::PathToMusic, root))
        dialogs::tellNotSaved(QStringLiteral("The music folder"), Module1::settingsPath());
}

bool Options::rebuildMayDrop(const QStringList& missing)
{
    if (missing.isEmpty())
        return true;
    const int answer = dialogs::msgbox(libraryscan::rebuildQuestion(missing), dialogs::OKCancel | dialogs::Question);
    return answer == dialogs::OK && !isUnloaded();
}
