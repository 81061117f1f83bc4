// Making a new collection and editing an open one: cover taps add albums to the working list,
// a tap on a row while editing offers to remove it, and Save writes the list to its file.
#include "jukebox/core/ui/form1.h"

#include "platform/dialogs/dialogs.h"

namespace {

const QString clickCovers = QStringLiteral("Please click on album covers to add them to this collection");

// Writes the albums to the collection's file; when it cannot, tells the user which file and why.
bool savedOrTold(const QString& title, const QString& path, const QStringList& albums)
{
    QString error;
    if (lists::writeCollection(path, albums, &error))
        return true;
    dialogs::tellNotSaved(QStringLiteral("Collection ") + title, path, error);
    return false;
}

} // namespace

void Form1::NewColl_Click()
{
    List1->clear();
    collectionedit = false;
    outpic->hide();
    Image14->setPicture(Image20);
    media1.controls().stop();
    Slider1->setValue(0);
    Command2->setEnabled(false);
    CollEdit->setEnabled(false);
    newcollname = dialogs::inputbox(QStringLiteral("Please enter a title for this collection"));
    // The title names the collection's file.
    if (!newcollname.isEmpty() && !lists::collectionFileName(newcollname)) {
        dialogs::msgbox(QStringLiteral("\"%1\" cannot be a collection title: it becomes a file name, which cannot hold "
                                       "\"/\", \"\\\" or control characters, nor be that long.")
                            .arg(newcollname));
        newcollname.clear();
    }
    if (newcollname.isEmpty()) {
        dialogs::msgbox(QStringLiteral("Action abandoned, or no Collection name supplied."), dialogs::OKCancel);
        showCollectionList();
        return;
    }
    collectionAlbumsListed = true; // the albums tapped from here on
    dialogs::msgbox(clickCovers);
    Command1->setEnabled(false);
    NewColl->setEnabled(false);
    CollSave->setEnabled(true);
    const QString hint = QStringLiteral("Click on an album cover to add it to your collection: ") + newcollname;
    Label4->setText(hint);
    setWindowTitle(hint);
    setGridEnabled(true);
    VScroll1->hide();
}

void Form1::CollSave_Click()
{
    if (newcollname.isEmpty())
        return;
    if (List1->count() == 0) {
        dialogs::msgbox(clickCovers);
        return;
    }
    // A list that could not be written stays, and building goes on. The title was refused when
    // typed if it could name no file.
    const std::optional<QString> fileName = lists::collectionFileName(newcollname);
    if (!fileName || !savedOrTold(newcollname, collectionPath(*fileName), workingList()))
        return;
    CollLabel1[0]->show();
    collImage1[0]->show();
    Command1->setEnabled(true);
    VScroll1->show();
    Image14->setEnabled(true);
    List1->clear();
    collectionAlbumsListed = false;
    rereadCollections();
    outpic->show();
    collpics();
    setGridEnabled(false);
    collectionopen = false;
    NewColl->setEnabled(true);
    CollSave->setEnabled(false);
    media1.controls().stop();
    Slider1->setValue(0);
    Label4->setText(QStringLiteral("Collection ") + newcollname + QStringLiteral(" has been saved"));
    Image14->loadPicture(idlePicturePath());
}

void Form1::CollEdit_Click()
{
    collectionedit = true;
    Image14->loadPicture(idlePicturePath());
    Label4->setText(QStringLiteral("Click on an album to delete it from the list, or a cover to add to list."));
    Command3->show();
    Command3->setEnabled(true);
    Command3->raise();
    Command2->setEnabled(false);
    CollEdit->setEnabled(false);
    Command1->setEnabled(false);
    NewColl->setEnabled(false);
    setGridEnabled(true);
}

void Form1::mnurtr_Click()
{
    const int row = List1->currentRow();
    if (row >= 0 && row < List1->count())
        delete List1->takeItem(row);
}

void Form1::Command3_Click()
{
    // A list that could not be written stays, and editing goes on. Only a collection opened from
    // its file is edited.
    if (opencollectionfile.isEmpty() || !savedOrTold(opencollection, collectionPath(opencollectionfile), workingList()))
        return;
    collectionedit = false;
    setGridEnabled(false);
    collectionopen = false;
    collrandomiser();
    Command3->hide();
    Command1->setEnabled(true);
    Command2->setEnabled(true);
    CollSave->setEnabled(false);
    CollEdit->show();
    CollEdit->setEnabled(true);
    NewColl->setEnabled(false);
}
