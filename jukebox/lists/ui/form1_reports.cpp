// Options > Statistics: the two reports, written into the documents folder and opened by the
// desktop's browser.
#include "jukebox/core/ui/form1.h"

#include "jukebox/core/module1.h"
#include "jukebox/lists/reports.h"
#include "platform/convert/convert.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shell/shell.h"

#include <QDate>
#include <QLocale>

namespace {

// Text that does not convert to a colour falls back to colour number 0.
QString htmlColourOf(const QString& colourText)
{
    const auto colour = convert::colourFromText(colourText);
    return Module1::htmlcolour(colour ? convert::numberFromColour(*colour) : 0);
}

// The settings both reports share: table, background and text colours, today's date in the
// system's short format, and the picture in the program's files folder.
reports::Page reportPage()
{
    return {htmlColourOf(Module1::tablecolour), htmlColourOf(Module1::backcolour), htmlColourOf(Module1::textcolour),
            QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
            shell::programFolder() + QStringLiteral("/files/brisela2.jpg")};
}

void writeAndOpen(const QString& name, const QByteArray& report)
{
    // The report is written under its fixed name in the shared documents folder. If the desktop
    // cannot open it, the user is told where it lies.
    const QString path = Module1::specialfolder(shell::SharedDocuments) + QLatin1Char('/') + name;
    // A report that could not be written is not opened: the browser would show an old one.
    if (!reports::write(path, report)) {
        dialogs::msgbox(QStringLiteral("The report could not be written to %1.").arg(path));
        return;
    }
    shell::openWithDesktopOrSay(path, QStringLiteral("The report was written to %1, but the desktop could not open "
                                                     "it. Open it with a web browser."));
}

} // namespace

void Form1::wireReports()
{
    connect(mnutop30, &QAction::triggered, this, &Form1::mnutop30_Click);
    connect(mnulab, &QAction::triggered, this, &Form1::mnulab_Click);
}

void Form1::mnutop30_Click()
{
    writeAndOpen(QStringLiteral("top.htm"), reports::topAlbums(reportPage(), Module1::dbpath));
}

void Form1::mnulab_Click()
{
    // An empty album list writes no report. After writing, albumlistIndex points at the list's
    // last album.
    if (albumlist.isEmpty())
        return;
    writeAndOpen(QStringLiteral("albums.htm"), reports::albumList(reportPage(), albumlist));
    albumlistIndex = int(albumlist.size()) - 1;
}
