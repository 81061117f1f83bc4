#pragma once
// A shown main screen over albums on disk, and its search screen opened and driven as a user
// does: keys into the search box, clicks and double-clicks on result rows, right presses.

#include "jukebox/albums/ui/kb.h"
#include "jukebox/albums/ui/search.h"
#include "tests/jukebox/lists/ui/shown_shelf.h"

struct SearchScreen : ShownShelf {
    void TearDown() override
    {
        // Screens without an owner outlive the main screen unless unloaded.
        for (forms::Form* f : forms::loadedForms())
            if (dynamic_cast<Search*>(f) || dynamic_cast<KB*>(f))
                f->unload();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The loaded screen of type T that is shown, or null.
    template <typename T>
    static T* shown()
    {
        for (forms::Form* f : forms::loadedForms())
            if (auto* form = dynamic_cast<T*>(f); form && form->isVisible())
                return form;
        return nullptr;
    }
    static Search* search() { return shown<Search>(); }

    void pressCtrlS() { QTest::keyClick(form, Qt::Key_S, Qt::ControlModifier); drainPostedEvents(); }

    // Types into the search box and presses Enter; answers the result rows.
    QStringList find(const QString& text)
    {
        Search* screen = search();
        if (!screen)
            return {"no search screen is shown"};
        clickWidget(screen->Text3);
        QTest::keyClicks(screen->Text3, text);
        QTest::keyClick(screen->Text3, Qt::Key_Return);
        return results();
    }
    static QStringList results()
    {
        QStringList rows;
        for (int i = 0; search() && i < search()->List3->count(); ++i)
            rows << search()->List3->item(i)->text();
        return rows;
    }
    static QString selectedResult()
    {
        const auto rows = search() ? search()->List3->selectedItems() : QList<QListWidgetItem*>();
        return rows.size() == 1 ? rows.first()->text() : QString();
    }
    // A double click on the result row showing `text`; false when it is not listed.
    static bool doubleClickResult(const QString& text)
    {
        QListWidget* list = search()->List3;
        if (!clickRow(list, text))
            return false;
        const QPoint at = list->visualItemRect(list->findItems(text, Qt::MatchExactly).first()).center();
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        drainPostedEvents();
        return true;
    }
};
