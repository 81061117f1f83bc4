// The reports chosen from the Options menu with the pointer: the page is written into the
// documents folder and handed to the desktop.
#include "tests/jukebox/core/ui/album_shelf.h"
#include "tests/support/pointer_input.h"
#include "tests/support/sqlite_files.h"

#include <QDesktopServices>
#include <QFile>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Stands in for the desktop's browser: remembers what it was asked to open.
class Opened : public QObject {
    Q_OBJECT
public:
    Opened() { QDesktopServices::setUrlHandler(QStringLiteral("file"), this, "open"); }
    ~Opened() override { QDesktopServices::unsetUrlHandler(QStringLiteral("file")); }
    QStringList paths;
public slots:
    void open(const QUrl& url) { paths << url.toLocalFile(); }
};

TEST(Form1Reports, TopThirtyFromTheOptionsMenu)
{
    AlbumShelf shelf;
    shelf.addAlbum(QStringLiteral("Played & Loved"), colourOf(1));
    executeSql(shelf.catalogue(), QStringLiteral("UPDATE songs SET TrackNo = 4"));
    Form1& form = shelf.start();
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    Opened opened;

    QTest::mouseMove(&form, form.Image9->mapTo(&form, form.Image9->rect().center()));
    clickWidget(form.Image10);
    ASSERT_EQ(choosePopupItem({"Statistics", "Top 30 Albums"}), "");

    const QString page = shelf.env.docs() + QStringLiteral("/top.htm");
    EXPECT_EQ(opened.paths, QStringList{page});
    EXPECT_TRUE(readFile(page).contains("Played &amp; Loved"));
}

} // namespace

#include "form1_reports_test.moc"
