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
#include "platform/forms/resume_next.h"

#include <QDir>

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
    const auto folders = albums::foldersFor(riproot, Text2->text(), Text1->text(), Module1::nested);
    if (!folders) {
        dialogs::msgbox(QStringLiteral("The artist and album names cannot name a folder: please shorten or change them."),
                        dialogs::Exclamation);
        return;
    }
    // Both come before anything is made, so a refusal leaves the folders and the screen for other names.
    if (const QString problem = ripping::nameProblem(main, folders->albumFolder, Text2->text(), Text1->text());
        !problem.isEmpty()) {
        dialogs::msgbox(problem);
        return;
    }
    if (!replaceAgreed(folders->albumFolder))
        return;
    // Only the names from the boxes are made one folder at a time; the root is the user's own choice.
    QDir().mkpath(riproot);
    if (!folders->artistFolder.isEmpty())
        QDir().mkdir(folders->artistFolder);
    QDir().mkdir(folders->albumFolder);
    albumfolder = folders->albumFolder;

    currenttrack = 0;
    resumeNext("drive", [&] { hosted.cRipmate1->DeviceIndex(cboDevices->currentIndex()); });
    prgtotal->setMax(rowsToRip());
    prgtotal->setMin(0);
    currenttrack = 1;
    Label4->setText(QStringLiteral("Please wait..."));
    // A second rip must not start over this one, nor a Refresh read the drive under it.
    ripping = true;
    cmdRip->setEnabled(false);
    Command1->setEnabled(false);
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

QString Quarip::trackFile(int row) const
{
    const QTreeWidgetItem* item = lvwTracks->topLevelItem(row - 1);
    return ripping::trackFileName(item->text(TrackColumn), ripping::cleanName(item->text(TitleColumn)),
                                  outputExtension());
}

bool Quarip::replaceAgreed(const QString& folder) const
{
    QStringList names;
    for (int row = 1; row <= lvwTracks->topLevelItemCount(); ++row)
        if (isToRip(row))
            names << trackFile(row);
    const QStringList present = ripping::presentIn(folder, names);
    if (present.isEmpty())
        return true;
    const int buttons = dialogs::YesNo | dialogs::Question;
    return dialogs::msgbox(ripping::replaceQuestion(folder, present), buttons) == dialogs::Yes;
}

void Quarip::RipTracks()
{
    const int32_t start = currenttrack;
    int32_t next = start;
    while (next <= lvwTracks->topLevelItemCount() && !isToRip(next))
        ++next;
    if (next > lvwTracks->topLevelItemCount()) {
        catalogue();
        return;
    }
    currenttrack = next;
    setRowState(currenttrack, QStringLiteral("Ripping..."));
    if (isChecked(start - 1))
        setRowState(start - 1, QStringLiteral("Done"));
    prgtotal->setValue(prgtotal->value() + 1);
    ConvertTask(currenttrack);
}

void Quarip::ConvertTask(int32_t lCurrentTrack)
{
    ripmate::ICRipmate& control = *hosted.cRipmate1;
    QTreeWidgetItem* row = lvwTracks->topLevelItem(lCurrentTrack - 1);
    lvwTracks->setCurrentItem(row);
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
    const QString title = ripping::cleanName(row->text(TitleColumn));
    row->setText(TitleColumn, title);
    const QString number = row->text(TrackColumn);
    const QString fileName = trackFile(lCurrentTrack);
    if (!paths::isSafeFileName(fileName)) {
        cRipmate1_RipError(ripmate::CannotWriteOutput, QStringLiteral("\"%1\" cannot name a file").arg(fileName));
        return;
    }
    control.OutputFile(albums::pathIn(albumfolder, fileName));
    Label4->setText(QStringLiteral("Ripping:") + number + QStringLiteral(".  ") + title + QStringLiteral("..."));
    control.TagAlbum(Text1->text());
    control.TagArtist(Text2->text());
    control.TagCompilation(Combo1->currentText() == QLatin1String("Multi-artist compilation")
                               ? QStringLiteral("[Compilation]")
                               : QString());
    control.TagGenre(Combo2->currentText());
    control.TagYear(txtyear->text());
    control.TagTitle(title);
    control.TagTrack(number);
    control.StartRip();
}

void Quarip::catalogue()
{
    const int32_t start = currenttrack;
    QString problem;
    resumeNext("record", [&] {
        problem = ripping::catalogueRip(main, albumfolder, Text2->text(), Text1->text(), Combo2->currentText());
    });
    resumeNext("album list", [&] { main.populate(); });
    resumeNext("grid", [&] { main.unloader(); });
    if (isChecked(start - 1))
        setRowState(start - 1, QStringLiteral("Done"));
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
    endRip();
    dialogs::msgbox(QStringLiteral("%1(%2)").arg(description).arg(number), dialogs::Critical);
}
