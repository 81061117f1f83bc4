// The genre list editor: the genre list file shown as text, saved cleaned.
#include "jukebox/settings/ui/options.h"

#include "jukebox/core/ui/form1.h"
#include "jukebox/settings/genre_list.h"
#include "platform/dialogs/dialogs.h"

void Options::mnuedge_Click()
{
    dialogs::msgbox(QStringLiteral("Edit genres on the following text file.  Leave no gaps.  We would recommend a "
                                   "maximum of 30 genres.  You must restart Brisela after editing genres!"));
    Picture5->show();
    Picture5->raise();
    forms::setBackColor(Picture5, forms::backColor(mainScreen().Picture2));
    forms::setBackColor(txtText6, forms::backColor(Picture5));
    forms::setForeColor(txtText6, forms::foreColor(Label3));
    // The box takes line feeds; the file's CR LF would show as stray characters.
    txtText6->setPlainText(genrelist::editorText(genrelist::filePath()).replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

void Options::cmdCommand4_Click()
{
    const QString cleaned = genrelist::cleaned(txtText6->toPlainText());
    txtText6->setPlainText(QString(cleaned).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // A list that cannot be written stays in the box, so the user's edits are not lost.
    if (!genrelist::save(genrelist::filePath(), cleaned)) {
        dialogs::tellNotSaved(QStringLiteral("The genre list"), genrelist::filePath());
        return;
    }
    Picture5->hide();
}

void Options::Command4_Click()
{
    Picture5->hide();
}
