// Collections mode: entering it, the list of collections, opening a collection and deleting it.
#include "jukebox/core/ui/form1.h"

#include "assets/artwork/artwork.h"
#include "jukebox/core/module1.h"
#include "platform/dialogs/dialogs.h"
#include "platform/shell/shell.h"

#include <QFile>

// Enters collections mode and sets the panel's buttons to their idle state. It then rereads the
// collection files and lists their titles in List1. collectionAlbumsListed false marks List1 as
// holding titles, not albums, which collrandomiser checks.
void Form1::mnucoll_Click()
{
    // Favourite Albums and the jukebox leave with their layouts; a track that plays goes on.
    changeMode(playback::collections(modeFlags()));
    outpic->show();
    VScroll1->show();
    Command1->setEnabled(true);
    CollEdit->setEnabled(false);
    Command2->setEnabled(false);
    Command3->setEnabled(false);
    CollSave->setEnabled(false);
    // The backdrop is drawn only the first time the mode is entered; later entries keep the
    // picture already set.
    if (collBackdrop->picture().isNull())
        collBackdrop->setPicture(QPixmap::fromImage(artwork::collectionsPanel()));
    collFrame->show();
    Label4->show(); // creating a playlist hides the status line
    NewColl->setEnabled(true);
    setGridEnabled(false);
    setWindowTitle(QStringLiteral("Collections Mode"));
    List1->clear();
    collectionopen = false;
    collectionAlbumsListed = false;
    // collfiles must be fresh before both the title list and collpics, which lays out one banner
    // row per entry.
    rereadCollections();
    for (const lists::CollectionFile& file : collfiles)
        List1->addItem(Module1::stripext(file.fileName));
    // With collections, collpics fills the rows and the button states set above stay. Otherwise
    // row 0, which always exists, is hidden and every button that needs a collection is disabled.
    if (!collfiles.empty()) {
        collpics();
        return;
    }
    hideFirstRow();
    Command1->setEnabled(false);
    Image14->setEnabled(false);
    CollSave->setEnabled(false);
    CollEdit->setEnabled(false);
    Command2->setEnabled(false);
}

// Returns from an open or edited collection to the list of collections. Unlike mnucoll_Click, it
// leaves List1 empty rather than filled with titles.
void Form1::Command1_Click()
{
    collectionedit = false;
    setWindowTitle(QStringLiteral("Collections Mode"));
    List1->clear();
    collectionopen = false;
    collectionAlbumsListed = false;
    rereadCollections();
    Command2->setEnabled(false);
    NewColl->setEnabled(true);
    outpic->show();
    VScroll1->show();
    collpics();
    CollEdit->setEnabled(false);
}

// Shows the list of collections again, as after an abandoned new collection. It leaves
// collectionedit and the Edit and Delete buttons as they are.
void Form1::showCollectionList()
{
    setWindowTitle(QStringLiteral("Collections Mode"));
    List1->clear();
    rereadCollections();
    collectionopen = false;
    collectionAlbumsListed = false;
    Command1->setEnabled(true);
    NewColl->setEnabled(true);
    outpic->show();
    VScroll1->show();
    collpics();
}

// Opens the collection of row collindex: it loads that row's file into List1 and starts random
// play at once. The collectionopen guard makes a tap on a row do nothing while a collection is
// already open.
void Form1::collpicclick()
{
    if (collectionopen)
        return;
    collectionopen = true;
    outpic->hide();
    VScroll1->hide();
    // Converting to size_t turns a negative index into a huge one, which fails both bounds checks
    // and leaves the title and the file name empty.
    const auto row = size_t(collindex);
    opencollection = row < CollLabel1.size() ? CollLabel1[row]->text() : QString();
    // The row's own file: a title read back from "Party.PLY" would not find "Party.ply".
    opencollectionfile = row < collRowFile.size() ? collRowFile[row] : QString();
    NewColl->setEnabled(false);
    List1->clear();
    // A file gone since the list was built gives no albums.
    if (const std::optional<QStringList> albums = lists::readCollection(collectionPath(opencollectionfile)))
        List1->addItems(*albums);
    // This is set even when the file gave no albums, so collrandomiser then works on an empty
    // list.
    collectionAlbumsListed = true;
    CollEdit->show();
    CollEdit->setEnabled(true);
    Command3->hide();
    setWindowTitle(QStringLiteral("Collection: ") + opencollection);
    Command2->setEnabled(true);
    collrandomiser();
}

// Deletes the open collection's file after confirmation and stops playback. It then rebuilds the
// list of collections, or shows the empty state when none is left.
void Form1::Command2_Click()
{
    collectionedit = false;
    if (dialogs::msgbox(QStringLiteral("Are you sure you want to delete this collection?"), dialogs::OKCancel)
        != dialogs::OK)
        return;
    Label4->clear();
    Image14->setPicture(Image20);
    // An empty opencollectionfile means no file was known for the row, so nothing is removed and
    // the failure message shows instead.
    if (!opencollectionfile.isEmpty() && QFile::remove(collectionPath(opencollectionfile)))
        setWindowTitle(opencollection + QStringLiteral(" has been deleted"));
    else
        dialogs::msgbox(QStringLiteral("The collection %1 could not be deleted.").arg(opencollection));
    media1.controls().stop();
    Slider1->setValue(0);
    rereadCollections();
    setGridEnabled(false);
    collectionopen = false;
    Command2->setEnabled(false);
    Command3->hide();
    Command1->setEnabled(true);
    NewColl->setEnabled(true);
    CollEdit->show();
    if (!collfiles.empty()) {
        // The list is built again from its first row.
        while (collImage1.size() > 1) {
            // The banner and the title are removed as a pair. This keeps collImage1 and CollLabel1
            // the same length, which collpics relies on: it checks only collImage1's size, then
            // indexes both by k.
            delete collImage1.back();
            delete CollLabel1.back();
            collImage1.pop_back();
            CollLabel1.pop_back();
        }
        collpics();
        List1->clear();
        collectionAlbumsListed = false;
        setWindowTitle(QStringLiteral("Collections Mode"));
        CollEdit->setEnabled(false);
        outpic->show();
        VScroll1->show();
        return;
    }
    hideFirstRow();
    Command1->setEnabled(false);
    VScroll1->hide();
    Image14->setEnabled(false);
    CollSave->setEnabled(false);
    CollEdit->setEnabled(false);
    Label4->setText(QStringLiteral("No collections found."));
}

// This refreshes only the data; the rows on the panel change when collpics runs afterwards.
void Form1::rereadCollections()
{
    collfiles = lists::listCollections(shell::programFolder());
}

QString Form1::collectionPath(const QString& fileName) const
{
    // fileName is the name as found on disk, so the letter case of its extension is kept.
    return shell::programFolder() + QLatin1Char('/') + fileName;
}

QStringList Form1::workingList() const
{
    // The rows come in their shown order, which is the order writeCollection stores them in.
    QStringList rows;
    for (int i = 0; i < List1->count(); ++i)
        rows << List1->item(i)->text();
    return rows;
}
