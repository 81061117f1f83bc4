#pragma once
// A shown main screen over a few albums, and its settings screen opened the way a user opens
// it: the button bar's Options button, then "Settings" in its menu.

#include "jukebox/core/module1.h"
#include "jukebox/settings/ui/options.h"
#include "platform/profile/profile.h"
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/event_loop.h"
#include "tests/support/menu_clicks.h"
#include "tests/support/qt_printers.h"

#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

// Types `text` into a one-line box in place of what it held.
inline void retype(QLineEdit* box, const QString& text)
{
    QTest::mouseClick(box, Qt::LeftButton);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, text);
}

// Whether the picture shows the picture file, pixel for pixel.
inline bool showsFile(const forms::Image* image, const QString& path)
{
    const QImage file(path);
    return !file.isNull()
           && image->picture().toImage().convertToFormat(QImage::Format_ARGB32) == file.convertToFormat(QImage::Format_ARGB32);
}

inline void click(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

struct OptionsFixture : ::testing::Test {
    AlbumShelf shelf;
    Form1* form = nullptr;

    // Three albums, the main screen started on them and shown; settings a test wants differ
    // from the defaults are written before.
    void start()
    {
        for (int i = 0; i < 3; ++i)
            shelf.addAlbum(QString("Album %1").arg(i), colourOf(i));
        form = &shelf.start();
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form));
        drainPostedEvents();
        shelf.env.dialogs.shown.clear();
    }

    void TearDown() override
    {
        forms::unloadall(form);
        drainPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Options& openSettings()
    {
        QTest::mouseMove(form->Image19, QPoint(form->Image19->width() / 2, 2)); // the pointer comes from the bar
        QTest::mouseMove(form->Image9, form->Image9->rect().center());
        EXPECT_TRUE(form->Image10->isVisible()) << "the Options button shows its down picture under the pointer";
        click(form->Image10);
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activePopupWidget() == form->mnuoptions; }, 2000));
        clickShownItem("Settings");
        EXPECT_TRUE(forms::isLoaded<Options>());
        Options& options = forms::instance<Options>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&options));
        return options;
    }

    QString ini() const { return Module1::settingsPath(); }
    QString stored(const char* section, const char* key) const
    {
        return profile::readString(ini(), QString::fromLatin1(section), QString::fromLatin1(key));
    }
    QString program() const { return shelf.env.program(); }
};
