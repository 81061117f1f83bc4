#pragma once
// The collections panel on a started, shown main screen over albums made on disk: collection
// files in the program folder, the panel's buttons and rows clicked with the pointer, and the
// panel's state read back as one line.

#include "tests/jukebox/lists/ui/shown_shelf.h"
#include "tests/support/scripted_random.h"

#include <QDir>
#include <QFile>

struct CollectionsShelf : ShownShelf {
    // The draw that picks entry `index` of `count`.
    static double pick(int index, int count) { return (index + 0.5) / count; }

    QString plyPath(const QString& name) const { return shelf.env.program() + "/" + name; }
    void writePly(const QString& name, const QByteArray& bytes) const { writeFile(plyPath(name), bytes); }
    QByteArray ply(const QString& name) const
    {
        QFile file(plyPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<no file>");
    }
    QStringList plyFiles() const
    {
        return QDir(shelf.env.program()).entryList({"*.ply", "*.PLY"}, QDir::Files, QDir::Name | QDir::IgnoreCase);
    }

    QStringList started() const { return shelf.engine().startedUnder(shelf.library()); }
    QString plays(const QString& album) const
    {
        return stored("SELECT ifnull(TrackNo, 'NULL') FROM songs WHERE Album = '" + album + "'");
    }
    void playToEnd()
    {
        shelf.engine().finish();
        drainPostedEvents();
    }
    // The texts of the message boxes shown, in order (not the input boxes' prompts).
    QStringList messages() const
    {
        QStringList texts;
        for (const auto& shown : shelf.env.dialogs.shown)
            if (shown.kind == "msgbox")
                texts << shown.text;
        return texts;
    }

    void enterCollections() { ASSERT_EQ(fromModeMenu({"Collections"}), ""); }
    void pressOnTrackList(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        QTest::keyClick(form->List1, key, modifiers);
        drainPostedEvents();
    }

    // A click on row k's title, as the user would after scrolling it into view.
    void clickRow(int k) { clickWidget(form->CollLabel1[size_t(k)]); }
    QStringList rowTitles() const
    {
        QStringList titles;
        for (size_t k = 0; k < form->CollLabel1.size(); ++k)
            if (!form->CollLabel1[k]->isHidden() && form->CollLabel1[k]->y() < form->inpic->height())
                titles << form->CollLabel1[k]->text();
        return titles;
    }

    // Which covers of the grid take taps: "on", "off", or each slot's state in turn when they differ.
    QString covers() const
    {
        QStringList states;
        for (size_t i = 0; i < form->Image1.size(); ++i)
            states << (form->Image1[i]->isEnabled() && form->Label1[i]->isEnabled() ? "on" : "off");
        return states.count("on") == states.size() ? "on" : states.count("off") == states.size() ? "off" : states.join('/');
    }

    // The panel at a glance: each button Enabled, Disabled or Hidden; the list of collections
    // and the first row Shown or Hidden; whether covers take taps; the flags and the caption.
    QString panel() const
    {
        const auto state = [](const QWidget* w) {
            return QString(w->isHidden() ? "H" : w->isEnabled() ? "E" : "D");
        };
        const auto shown = [](const QWidget* w) { return QString(w->isHidden() ? "H" : "S"); };
        if (form->collFrame->isHidden())
            return QString("off list=%1 covers=%2 mode=%3 edit=%4")
                .arg(shown(form->outpic), covers())
                .arg(form->collectionmode)
                .arg(form->collectionedit);
        return QString("MyColls=%1 New=%2 Save=%3 Delete=%4 Edit=%5 EditSave=%6 list=%7 row0=%8 cover=%9 covers=%10 "
                       "open=%11 edit=%12 | %13")
            .arg(state(form->Command1), state(form->NewColl), state(form->CollSave), state(form->Command2),
                 state(form->CollEdit), state(form->Command3), shown(form->outpic), shown(form->CollLabel1[0]),
                 state(form->Image14))
            .arg(covers())
            .arg(form->collectionopen)
            .arg(form->collectionedit)
            .arg(form->windowTitle());
    }
};
