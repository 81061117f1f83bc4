// Ripping and cataloguing: the checked audio tracks ripped one at a time through the ripping control
// into the album folder, then one record for the album and the main screen's grid rebuilt.
#include "jukebox/ripping/ui/quarip.h"

#include "jukebox/albums/album_names.h"
#include "jukebox/albums/new_album.h"
#include "jukebox/core/module1.h"
#include "jukebox/core/safe_file_name.h"
#include "jukebox/core/ui/form1.h"
#include "jukebox/ripping/replaced_files.h"
#include "jukebox/ripping/rip_names.h"
#include "platform/dialogs/dialogs.h"
#include "platform/files/made_folders.h"
#include "platform/forms/resume_next.h"
#include "platform/textfile/text_writer.h"

using forms::resumeNext;

namespace {

const QString dataTrack = QStringLiteral("Daten");

} // namespace

bool Quarip::isChecked(int row) const
{
    const QTreeWidgetItem* item = lvwTracks->topLevelItem(row - 1);
    return item && item->checkState(TrackColumn) == Qt::Checked;
}

bool Quarip::isToRip(int row) const
{
    // Data tracks stay listed and checked, but only audio can be ripped.
    return isChecked(row) && lvwTracks->topLevelItem(row - 1)->text(TypeColumn) != dataTrack;
}

int Quarip::rowsToRip() const
{
    int count = 0;
    for (int row = 1; row <= lvwTracks->topLevelItemCount(); ++row)
        count += isToRip(row) ? 1 : 0;
    return count;
}

void Quarip::setRowState(int row, const QString& state)
{
    if (QTreeWidgetItem* item = lvwTracks->topLevelItem(row - 1))
        item->setText(StateColumn, state);
}

void Quarip::cmdRip_Click()
{
    if (rowsToRip() == 0) {
        dialogs::msgbox(QStringLiteral("No Tracks are selected!"));
        return;
    }
    resumeNext("drives", [&] { filldevices(); });
    // A disc that cannot be read at all counts as one that is gone.
    bool samedisc = false;
    resumeNext("disc check", [&] {
        const QTreeWidgetItem* first = lvwTracks->topLevelItem(0);
        samedisc = first && first->text(LengthColumn) == hosted.cRipmate1->TrackLength(1);
    });
    if (!samedisc) {
        dialogs::msgbox(
            QStringLiteral("It looks like this CD is no longer present - please hit Refresh to get new data."));
        return;
    }
    Text1->setText(ripping::cleanName(Text1->text()));
    Text2->setText(ripping::cleanName(Text2->text()));
    // From here on the rip works from these names alone.
    ripNames = takeNames();
    const auto folders = albums::foldersFor(riproot, ripNames.artist, ripNames.album, Module1::nested);
    if (!folders) {
        dialogs::msgbox(QStringLiteral("The artist and album names cannot name a folder: please shorten or change them."),
                        dialogs::Exclamation);
        return;
    }
    // It comes before anything is made, so a refusal leaves the folders and the screen for other names.
    if (const QString problem = ripping::nameProblem(main, folders->albumFolder, ripNames.artist, ripNames.album);
        !problem.isEmpty()) {
        dialogs::msgbox(problem);
        return;
    }
    // The album's own folders are made only once their names are known to be safe; a folder that
    // cannot be made is told with its reason before anything starts.
    if (const auto failure = files::makeFolders(folders->albumFolder)) {
        dialogs::msgbox(ripping::folderNotMadeText(failure->folder, failure->reason), dialogs::Exclamation);
        return;
    }
    albumfolder = folders->albumFolder;
    // Taken before the folder is looked at: a folder that another rip is filling may look empty yet.
    albumLock.emplace(albumfolder);
    if (albumLock->state() == ripping::FolderLock::State::HeldElsewhere) {
        albumLock.reset();
        dialogs::msgbox(ripping::folderBusyText(albumfolder), dialogs::Exclamation);
        return;
    }
    // A cover save killed part-way into this folder left its hidden file behind.
    textfile::removeAbandonedRewrites(albumfolder);
    agreedToReplace.clear();
    if (!replaceAgreed(ripping::fileNames(ripNames))) {
        albumLock.reset();
        return;
    }
    for (const ripping::RipTrack& track : ripNames.tracks)
        lvwTracks->topLevelItem(track.row - 1)->setText(TitleColumn, track.title);

    currenttrack = 0;
    resumeNext("drive", [&] { hosted.cRipmate1->DeviceIndex(cboDevices->currentIndex()); });
    prgtotal->setMax(int(ripNames.tracks.size()));
    prgtotal->setMin(0);
    currenttrack = 1;
    Label4->setText(QStringLiteral("Please wait..."));
    // A second rip must not start over this one, nor a Refresh read the drive under it.
    ripping = true;
    cmdRip->setEnabled(false);
    Command1->setEnabled(false);
    setNamesEditable(false);
    RipTracks();
}

QString Quarip::outputExtension() const
{
    if (cboConvertTo->currentText() == QLatin1String("MP3"))
        return QStringLiteral(".mp3");
    if (cboConvertTo->currentText() == QLatin1String("WMA"))
        return QStringLiteral(".wma");
    return {};
}

ripping::RipNames Quarip::takeNames() const
{
    ripping::RipNames names{Text2->text(), Text1->text(), Combo2->currentText(), txtyear->text(),
                            Combo1->currentText() == QLatin1String("Multi-artist compilation"), {}};
    for (int row = 1; row <= lvwTracks->topLevelItemCount(); ++row)
        if (isToRip(row)) {
            const QTreeWidgetItem* item = lvwTracks->topLevelItem(row - 1);
            names.tracks.push_back(
                ripping::ripTrack(row, item->text(TrackColumn), item->text(TitleColumn), outputExtension()));
        }
    return names;
}

bool Quarip::replaceAgreed(const QStringList& files)
{
    QStringList present;
    for (const QString& name : ripping::presentIn(albumfolder, files))
        if (!agreedToReplace.contains(name))
            present << name;
    if (present.isEmpty())
        return true;
    const int buttons = dialogs::YesNo | dialogs::Question | dialogs::DefaultButton2;
    if (dialogs::msgbox(ripping::replaceQuestion(albumfolder, present), buttons) != dialogs::Yes)
        return false;
    agreedToReplace << present;
    return true;
}

void Quarip::setNamesEditable(bool editable)
{
    for (QWidget* w : std::initializer_list<QWidget*>{Text1, Text2, txtyear, Combo1, Combo2, Command2, Command4,
                                                      cboConvertTo, froToMP3, froToWMA})
        w->setEnabled(editable);
    for (int i = 0; i < lvwTracks->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = lvwTracks->topLevelItem(i);
        item->setFlags(editable ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
    }
}

const ripping::RipTrack* Quarip::nextTrackFrom(int row) const
{
    for (const ripping::RipTrack& track : ripNames.tracks)
        if (track.row >= row)
            return &track;
    return nullptr;
}

void Quarip::RipTracks()
{
    const int32_t start = currenttrack;
    const ripping::RipTrack* next = nextTrackFrom(start);
    // A file of its name that appeared since the question was answered is asked about as well.
    const bool agreed = !next || replaceAgreed({next->fileName});
    if (next && agreed) {
        currenttrack = next->row;
        setRowState(currenttrack, QStringLiteral("Ripping..."));
    }
    // currenttrack has moved on from the row just ripped.
    if (start > 1)
        setRowState(start - 1, QStringLiteral("Done"));
    if (!next) {
        catalogue();
        return;
    }
    if (!agreed) {
        Label4->setText(QStringLiteral("Stopped."));
        endRip();
        return;
    }
    prgtotal->setValue(prgtotal->value() + 1);
    ConvertTask(currenttrack);
}

void Quarip::ConvertTask(int32_t lCurrentTrack)
{
    ripmate::ICRipmate& control = *hosted.cRipmate1;
    const ripping::RipTrack& track = *nextTrackFrom(lCurrentTrack);
    lvwTracks->setCurrentItem(lvwTracks->topLevelItem(lCurrentTrack - 1));
    control.TrackToRip(lCurrentTrack);
    if (cboConvertTo->currentText() == QLatin1String("MP3")) {
        control.OutputFormat(ripmate::FormatMp3);
        control.MP3Bitrate(cboMP3Bit->currentText().toInt());
        control.MP3VBRMaxBitrate(cboMP3VBRBit->currentText().toInt());
        control.MP3VBR(chkMP3VBR->isChecked());
        control.MP3VBRQuality(cboQualityMP3->currentIndex());
    } else if (cboConvertTo->currentText() == QLatin1String("WMA")) {
        control.OutputFormat(ripmate::FormatWma);
        control.WMACodecIndex(cboWMACodecs->currentIndex());
        control.WMAFormatIndex(cboWMAFormat->currentIndex());
    }
    if (!paths::isSafeFileName(track.fileName)) {
        cRipmate1_RipError(ripmate::CannotWriteOutput,
                           QStringLiteral("\"%1\" cannot name a file").arg(track.fileName));
        return;
    }
    control.OutputFile(albums::pathIn(albumfolder, track.fileName));
    control.ReplaceOutput(agreedToReplace.contains(track.fileName));
    Label4->setText(QStringLiteral("Ripping:") + track.number + QStringLiteral(".  ") + track.title
                    + QStringLiteral("..."));
    control.TagAlbum(ripNames.album);
    control.TagArtist(ripNames.artist);
    control.TagCompilation(ripNames.compilation ? QStringLiteral("[Compilation]") : QString());
    control.TagGenre(ripNames.genre);
    control.TagYear(ripNames.year);
    control.TagTitle(track.title);
    control.TagTrack(track.number);
    control.StartRip();
}

void Quarip::catalogue()
{
    QString problem;
    resumeNext("record", [&] {
        problem = ripping::catalogueRip(main, albumfolder, ripNames.artist, ripNames.album, ripNames.genre);
    });
    albumLock.reset();
    resumeNext("album list", [&] { main.populate(); });
    resumeNext("grid", [&] { main.unloader(); });
    if (problem.isEmpty())
        dialogs::msgbox(QStringLiteral("Track(s) successfully ripped and catalogued..."), dialogs::Information);
    else
        dialogs::msgbox(QStringLiteral("The tracks are ripped into \"%1\", but the album could not be catalogued (%2).")
                            .arg(albumfolder, problem),
                        dialogs::Critical);
    unload();
}

void Quarip::endRip()
{
    ripping = false;
    albumLock.reset();
    setNamesEditable(true);
    cmdRip->setEnabled(true);
    Command1->setEnabled(!Timer1.isActive());
}

void Quarip::cmdStop_Click()
{
    hosted.cRipmate1->StopRip();
}

void Quarip::cRipmate1_RipProgress(int32_t percent)
{
    progc->setValue(percent);
}

void Quarip::cRipmate1_TrackDone()
{
    Label4->setText(QStringLiteral("Done."));
    ++currenttrack;
    RipTracks();
}

void Quarip::cRipmate1_RipStopped()
{
    Label4->setText(QStringLiteral("Stopped."));
    endRip();
    dialogs::msgbox(QStringLiteral("Stopped."));
}

void Quarip::cRipmate1_RipError(int32_t number, const QString& description)
{
    // Another program wrote a file of the track's name while it was ripped: it is asked about as
    // any other, and the track ripped again over it only when the user agrees.
    if (number == ripmate::OutputExists && ripping) {
        const ripping::RipTrack* track = nextTrackFrom(currenttrack);
        if (track && replaceAgreed({track->fileName})) {
            ConvertTask(currenttrack);
            return;
        }
        setRowState(currenttrack, QStringLiteral("Ready"));
        Label4->setText(QStringLiteral("Stopped."));
        endRip();
        return;
    }
    endRip();
    dialogs::msgbox(QStringLiteral("%1(%2)").arg(description).arg(number), dialogs::Critical);
}
