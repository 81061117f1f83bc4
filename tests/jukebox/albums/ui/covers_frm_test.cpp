// The cover-art editor driven as a user drives it, opened from the album popup, with the web
// engine behind its browser: pictures from the clipboard and from files, Okay and Cancel on real
// files and a real catalogue, and a web image search answered by a service on the loopback
// interface, from which a picture is copied through the browser's own context menu. And the editor
// without the engine, which says once why.
#include "jukebox/albums/ui/covers_frm.h"
#include "platform/browser/ui/web_engine_view.h"
#include "tests/jukebox/albums/ui/album_popup_shelf.h"
#include "tests/support/contrast.h"
#include "tests/support/desktop_recorder.h"

#include <QBuffer>
#include <QClipboard>
#include <QFileInfo>
#include <QImageReader>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>
#include <QTcpServer>
#include <QTcpSocket>
#include <QWebEngineView>
#include <memory>

namespace {

// The test pictures are filled with these two colours so that sameColour can tell apart a pasted,
// saved or downloaded picture from the album covers made by colourOf.
const QColor red(200, 30, 40);
const QColor green(30, 160, 60);

// A web image-search service on the loopback interface: every search gets a page showing one
// picture, which it serves too. It keeps the request lines it got.
class LoopbackImageSearch {
public:
    // Starts listening at once, so host() is valid as soon as the object exists; the PNG it serves
    // is made here, once, and reused for every request.
    LoopbackImageSearch()
    {
        // Port 0 lets the system pick a free port on the loopback interface; host() reads back
        // whichever port was given.
        server.listen(QHostAddress::LocalHost, 0);
        // A burst of connections can raise newConnection only once, so every pending client is
        // taken in the loop, not just one.
        QObject::connect(&server, &QTcpServer::newConnection, [this] {
            while (QTcpSocket* client = server.nextPendingConnection())
                serve(client);
        });
        // A 64 by 64 picture filled with green, so a copy of it pasted into the editor shows green
        // at its centre.
        QImage picture(64, 64, QImage::Format_RGB32);
        picture.fill(green);
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    // The port is only known after listen, which is why this is read from the server each time
    // rather than stored.
    QString host() const { return QStringLiteral("127.0.0.1:%1").arg(server.serverPort()); }
    // The requests for search pages, as their request lines.
    QStringList searches;

private:
    // Each connection gets its own buffer and serves exactly one request, because every answer
    // closes the connection.
    void serve(QTcpSocket* client)
    {
        // The buffer is held by a shared pointer so it lives in the lambda's captures across
        // several readyRead calls and goes away with the connection.
        auto received = std::make_shared<QByteArray>();
        // The socket deletes itself once the peer has gone, so the server never has to track its
        // clients.
        QObject::connect(client, &QTcpSocket::disconnected, client, &QObject::deleteLater);
        QObject::connect(client, &QTcpSocket::readyRead, client, [this, client, received] {
            *received += client->readAll();
            // A request is only parsed once the blank line ending its headers has arrived; partial
            // reads just accumulate.
            if (!received->contains("\r\n\r\n"))
                return;
            // The request line is everything before the first CRLF, for example "GET /images?q=x
            // HTTP/1.1".
            const QByteArray requestLine = received->left(received->indexOf("\r\n"));
            // The path is the second space-separated word; value(1) gives an empty array for a
            // malformed line, which then falls through to the 404 answer.
            const QByteArray path = requestLine.split(' ').value(1);
            // Only search pages are recorded in searches; the picture fetch and any other path are
            // not.
            if (path.startsWith("/images?")) {
                searches << QString::fromLatin1(requestLine);
                // The page places the picture at 10,10 with a size of 128 by 128, so its centre
                // lies at 74,74 within the page; the right press in the web test relies on this.
                answer(client, "200 OK", "text/html",
                       "<!DOCTYPE html><html><head><title>Images</title></head><body style=\"margin:0\">"
                       "<img id=\"cover\" src=\"/cover.png\" style=\"position:absolute;left:10px;top:10px;"
                       "width:128px;height:128px\"></body></html>");
            } else if (path == "/cover.png") {
                // Serves the green PNG built in the constructor.
                answer(client, "200 OK", "image/png", png);
            } else {
                // Anything else, such as a favicon request from the engine, gets a plain 404 so
                // the browser never waits on it.
                answer(client, "404 Not Found", "text/plain", "not here");
            }
        });
    }
    // Writes a complete HTTP/1.1 response with an exact Content-Length and Connection: close, then
    // closes, so the browser knows the body is whole without chunking.
    static void answer(QTcpSocket* client, const char* status, const char* type, const QByteArray& body)
    {
        client->write(QByteArray("HTTP/1.1 ") + status + "\r\nContent-Type: " + type
                      + "\r\nContent-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n"
                      + body);
        // Closing after the write lets the disconnected signal trigger the socket's deleteLater
        // connected in serve.
        client->disconnectFromHost();
    }

    // Declared before png, but both are only touched inside the constructor body, after both
    // exist.
    QTcpServer server;
    QByteArray png;
};

// Adds the web engine and the editor-opening helpers to the shared album shelf fixture; each test
// opens the editor through the album popup, as a user would.
struct CoverEditor : AlbumPopupShelf {
    void SetUp() override
    {
        // The engine refuses to run as root with its sandbox on; ctest turns it off for this test.
        ASSERT_TRUE(browser::installWebEngineViews(QStringLiteral(BRISELA_WEBENGINE_LIBRARY)))
            << "run as root with QTWEBENGINE_DISABLE_SANDBOX=1";
        // An image left on the clipboard by an earlier test would otherwise be pasted as the
        // cover.
        QGuiApplication::clipboard()->clear();
    }
    void TearDown() override
    {
        // The base teardown runs before the browser setup is reset, pairing the
        // installWebEngineViews call made in SetUp.
        AlbumPopupShelf::TearDown();
        browser::install({});
    }

    // The editor opened from the album's popup, with its start page shown.
    CoversFrm& openFor(const QString& album)
    {
        // Every call to this helper in these tests expects an empty returned text for a popup item
        // that was found and chosen.
        EXPECT_EQ(fromAlbumPopup(album, {"Get Cover Art"}), "");
        // The editor is fetched from the forms registry instead of being created here, so the
        // popup is what opens it.
        CoversFrm& editor = forms::instance<CoversFrm>();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
        // The spy is made before waiting for the start page, so pageArrives can count from zero
        // and catch that first load.
        loads = std::make_unique<QSignalSpy>(editor.WebBrowser1, &browser::BrowserView::loadFinished);
        // Each opening replaces the spy, so counts from an earlier editor never leak into this
        // one.
        EXPECT_TRUE(pageArrives());
        return editor;
    }
    // The next page the browser was asked for has arrived.
    bool pageArrives()
    {
        // Loads are counted from the present size, so only a load that finishes after this call
        // counts; earlier loads are ignored.
        const qsizetype before = loads->size();
        // Waits up to 15 seconds for one more loadFinished and then requires its first argument,
        // the success flag, to be true; a failed load therefore counts as no page.
        return waitFor([&] { return loads->size() > before; }, 15000) && loads->last().first().toBool();
    }

    // A 40 by 30 single-colour picture is put on the clipboard and Command4, the paste button, is
    // clicked, so the preview shows that colour at its centre.
    static void pastePicture(CoversFrm& editor, const QColor& colour)
    {
        QImage picture(40, 30, QImage::Format_RGB32);
        picture.fill(colour);
        QGuiApplication::clipboard()->setImage(picture);
        clickWidget(editor.Command4);
    }
    // The format is decided from the bytes, not the extension, so a file saved under a .jpg name
    // with other content still reads.
    static QColor colourOfFile(const QString& path)
    {
        QImageReader reader(path);
        reader.setDecideFormatFromContent(true);
        return centreColour(QPixmap::fromImage(reader.read()));
    }
    // ifnull makes a NULL Picture come back as the text NULL, so an empty field and a missing one
    // can be told apart in the expectations.
    QString pictureOf(const QString& album) const
    {
        return stored("SELECT ifnull(Picture, 'NULL') FROM songs WHERE Album = '" + album + "'");
    }

    // Replaced by each openFor, since every editor has its own browser to watch.
    std::unique_ptr<QSignalSpy> loads;
};

// Two albums are shelved so the test can show that only the one the editor was opened for is
// changed.
TEST_F(CoverEditor, APastedPictureBecomesTheCoverInTheFolderTheRecordAndTheGrid)
{
    shelf.addAlbum("Early", colourOf(0));
    shelf.addAlbum("Live Set", colourOf(1));
    startShown();
    const int slot = shelf.slotOf("Live Set");
    CoversFrm& editor = openFor("Live Set");

    // Okay without a picture does nothing; a clipboard without a picture empties the preview.
    clickWidget(editor.Command1);
    // Command1 is Okay; with an empty preview it leaves the editor open.
    EXPECT_FALSE(editor.isUnloaded());
    pastePicture(editor, Qt::blue);
    EXPECT_TRUE(sameColour(centreColour(editor.Image1->picture()), Qt::blue));
    // Text on the clipboard is not a picture, so the paste that follows clears the blue preview
    // and Okay again has nothing to save.
    QGuiApplication::clipboard()->setText("no picture");
    clickWidget(editor.Command4);
    EXPECT_TRUE(editor.Image1->picture().isNull());
    clickWidget(editor.Command1);
    EXPECT_FALSE(editor.isUnloaded());

    pastePicture(editor, red);
    clickWidget(editor.Command1);
    // The editor unloads only once the save has gone through.
    EXPECT_TRUE(editor.isUnloaded());
    // The saved cover is named 00- plus the album name plus .jpg, in the album's own folder.
    const QString cover = shelf.folderOf("Live Set") + "00-Live Set.jpg";
    // The bytes under the .jpg name are expected to begin with BM; colourOfFile reads them by
    // content, so the colour check below still works.
    EXPECT_TRUE(readFile(cover).startsWith("BM"));
    EXPECT_TRUE(sameColour(colourOfFile(cover), red));
    // Without central covers the record stores the name with a leading slash, while the untouched
    // album keeps its plain front.jpg.
    EXPECT_EQ(pictureOf("Live Set"), "/00-Live Set.jpg");
    EXPECT_EQ(pictureOf("Early"), "front.jpg");
    // The grid slot that shows the album already displays the new cover, without reopening the
    // screen.
    EXPECT_TRUE(sameColour(centreColour(form->Image1[size_t(slot)]->picture()), red));
    // With central covers off, no central covers folder is created.
    EXPECT_FALSE(QFileInfo::exists(shelf.env.program() + "/files/covers"));
    // A successful save shows no dialog at all.
    EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{});

    // The stored value finds the cover when the album is opened.
    ASSERT_EQ(tapCover("Live Set"), "");
    // Opening the album reads the stored value, and Image2 then shows the red cover.
    EXPECT_TRUE(sameColour(centreColour(form->Image2->picture()), red));
}

TEST_F(CoverEditor, WithCentralCoversTheCoverIsCopiedThereAndNamedSoAndSavingAgainReplacesBoth)
{
    // Central storage is switched on before the album is added and the screen is shown.
    shelf.setting("Program", "Store Images Centrally", "True");
    shelf.addAlbum("Live Set", colourOf(1));
    // The central covers folder already exists and holds a file, so saving adds to a folder that
    // is already there.
    writeCover(shelf.env.program() + "/files/covers/front.jpg", colourOf(1));
    startShown();
    const QString inFolder = shelf.folderOf("Live Set") + "00-Live Set.jpg";
    const QString central = shelf.env.program() + "/files/covers/Live Set.jpg";
    // Two rounds, red and then green, check that a second save replaces both copies instead of
    // keeping the first.
    for (const QColor& colour : {red, green}) {
        CoversFrm& editor = openFor("Live Set");
        pastePicture(editor, colour);
        clickWidget(editor.Command1);
        EXPECT_TRUE(editor.isUnloaded());
        // Flushing deferred deletions destroys the unloaded editor, so the next openFor gets a
        // freshly made one from the forms registry.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(sameColour(colourOfFile(inFolder), colour));
        EXPECT_TRUE(sameColour(colourOfFile(central), colour));
        // Both copies must be byte for byte the same, so the central one is a copy of the folder
        // file, not a second encoding.
        EXPECT_EQ(readFile(inFolder), readFile(central));
        // With central covers on, the record stores the central name without a leading slash.
        EXPECT_EQ(pictureOf("Live Set"), "Live Set.jpg");
        EXPECT_TRUE(sameColour(centreColour(form->Image1[size_t(shelf.slotOf("Live Set"))]->picture()), colour));
    }
}

TEST_F(CoverEditor, BrowsePcLoadsPicturesByContentAndKeepsThePreviewOnAFileThatIsNone)
{
    shelf.addAlbum("Live Set", colourOf(1));
    startShown();
    CoversFrm& editor = openFor("Live Set");
    // The pictures are written to a Pictures folder under the test's root, and the dialog stub
    // hands back the paths chosen below.
    const QString folder = shelf.env.root() + "/Pictures/";
    struct Case {
        const char* what;
        QString answer;   // what the user picks; empty: the dialog is cancelled
        QColor preview;   // invalid: the preview is empty
    };
    // Each file gets its own colour, so the preview shows which file was last read.
    writeCover(folder + "a.bmp", Qt::blue);
    writeCover(folder + "b.jpg", red);
    writeCover(folder + "c.png", green);
    writeCover(folder + "yellow.png", Qt::yellow);
    // The renamed file holds PNG data under a .gif name; only content-based reading can show it.
    QFile::rename(folder + "yellow.png", folder + "png inside.gif");
    // A file with a .jpg name whose content cannot be read as a picture, used for the corrupt
    // cases.
    writeFile(folder + "corrupt.jpg", QByteArray("\xff\xd8\xff\xe0 broken", 12) + QByteArray(300, '\x5a'));
    // The cases run in order and each preview depends on the one before: the corrupt file keeps
    // red from b.jpg, the missing file keeps green from c.png, and cancelling empties the preview.
    const Case cases[] = {
        {"a bmp", folder + "a.bmp", Qt::blue},
        {"a jpg", folder + "b.jpg", red},
        {"a corrupt file keeps the preview", folder + "corrupt.jpg", red},
        {"a png", folder + "c.png", green},
        {"a file that is gone keeps it too", folder + "gone.jpg", green},
        {"a png under a gif's name", folder + "png inside.gif", Qt::yellow},
        {"cancelled", QString(), QColor()},
        {"a corrupt file on an empty preview", folder + "corrupt.jpg", QColor()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The record of shown dialogs is cleared so that each click is checked on its own single
        // dialog.
        shelf.env.dialogs.shown.clear();
        // The stub's next file answer; an empty string stands for a cancelled dialog.
        shelf.env.dialogs.files = {c.answer};
        clickWidget(editor.Command5);
        // One click of Command5 shows exactly one open-file dialog.
        ASSERT_EQ(shelf.env.dialogs.shown.size(), 1u);
        EXPECT_EQ(shelf.env.dialogs.shown[0].kind, "openFile");
        // The filter text lists bmp, jpg and gif only; the PNG cases still load because the picked
        // path is read by content.
        EXPECT_EQ(shelf.env.dialogs.shown[0].text,
                  "All image files (*.bmp,*.jpg,*.gif) (*.BMP *.JPG *.gif);;BMP files (*.bmp) (*.BMP);;"
                  "JPG files (*.jpg) (*.JPG);;GIF files (*.gif) (*.GIF)");
        // An invalid colour in the case means the preview must be empty.
        if (c.preview.isValid())
            EXPECT_TRUE(sameColour(centreColour(editor.Image1->picture()), c.preview));
        else
            EXPECT_TRUE(editor.Image1->picture().isNull());
    }
}

TEST_F(CoverEditor, CancelAndTheCloseBoxWriteNothing)
{
    shelf.addAlbum("Live Set", colourOf(1));
    startShown();
    // The folder's files are noted before editing, so the test can show that neither way of
    // leaving wrote anything.
    const QStringList before = QDir(shelf.folderOf("Live Set")).entryList(QDir::Files);
    CoversFrm& editor = openFor("Live Set");
    pastePicture(editor, red);
    // Command2 is Cancel; it unloads the editor even with a picture pasted.
    clickWidget(editor.Command2);
    EXPECT_TRUE(editor.isUnloaded());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    CoversFrm& again = openFor("Live Set");
    // A reopened editor starts with an empty preview, so the red paste from before was not carried
    // over.
    EXPECT_TRUE(again.Image1->picture().isNull());
    pastePicture(again, red);
    // Closing the window through close() stands for the close box.
    again.close();
    EXPECT_TRUE(again.isUnloaded());
    EXPECT_EQ(QDir(shelf.folderOf("Live Set")).entryList(QDir::Files), before);
    EXPECT_EQ(pictureOf("Live Set"), "front.jpg");
    // The grid slot still shows the album's original cover colour.
    EXPECT_TRUE(sameColour(centreColour(form->Image1[size_t(shelf.slotOf("Live Set"))]->picture()), colourOf(1)));
}

TEST_F(CoverEditor, TheCoverGoesToTheAlbumItWasOpenedForAfterTheGridMovedOn)
{
    // Forty albums fill more than one page, so moving to the next page puts another album in the
    // tested slot.
    for (int i = 0; i < 40; ++i)
        shelf.addAlbum(QStringLiteral("Album %1").arg(i, 2, 10, QLatin1Char('0')), colourOf(i));
    startShown();
    // The slot is noted before the page moves; afterwards it shows a different album.
    const int slot = shelf.slotOf("Album 03");
    CoversFrm& editor = openFor("Album 03");
    pastePicture(editor, red);

    // The next page puts another album in the slot and makes other records current.
    QTest::mouseMove(form->Image3, form->Image3->rect().center());
    clickWidget(form->Image4);
    const QString nowShown = form->Label1[size_t(slot)]->text();
    // The test only holds if paging really put another album in the slot.
    ASSERT_NE(nowShown, "Album 03");
    // The cover now in the slot is recorded so the test can show that saving leaves it alone.
    const QColor nowCover = centreColour(form->Image1[size_t(slot)]->picture());

    clickWidget(editor.Command1);
    EXPECT_TRUE(editor.isUnloaded());
    EXPECT_TRUE(sameColour(colourOfFile(shelf.folderOf("Album 03") + "00-Album 03.jpg"), red));
    // The save used the album the editor was opened for, not the record current now.
    EXPECT_EQ(pictureOf("Album 03"), "/00-Album 03.jpg");
    EXPECT_EQ(pictureOf(nowShown), "front.jpg");
    // Neither the folder of the album now shown nor its record was touched.
    EXPECT_FALSE(QFileInfo::exists(shelf.folderOf(nowShown) + "00-" + nowShown + ".jpg"));
    // The slot's picture is compared exactly, so the save must not repaint the slot with red.
    EXPECT_EQ(centreColour(form->Image1[size_t(slot)]->picture()), nowCover);
}

TEST_F(CoverEditor, ACoverThatCannotBeSavedIsToldAndTheAlbumKeepsItsCover)
{
    shelf.addAlbum("Present", colourOf(0));
    // Gone Away has a record but addRecord makes no folder, so there is nowhere to save its cover.
    shelf.addRecord(shelf.folderOf("Gone Away"), "Gone Away", "front.jpg");
    // The record's album name contains a slash, while its folder is called ACDC.
    shelf.addRecord(shelf.folderOf("ACDC"), "AC/DC", "front.jpg");
    writeCover(shelf.folderOf("ACDC") + "front.jpg", colourOf(2));
    startShown();
    struct Case {
        const char* album;
        QString told;
    };
    // Each message is matched by its start, since the first one ends with a reason that comes from
    // elsewhere.
    const Case cases[] = {
        {"Gone Away", "The cover could not be saved, so the album keeps the cover it had: "},
        {"AC/DC", "The cover cannot be saved: the album's name \"AC/DC\" cannot be part of a file name. Rename the "
                  "album first."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.album);
        shelf.env.dialogs.shown.clear();
        CoversFrm& editor = openFor(c.album);
        pastePicture(editor, red);
        clickWidget(editor.Command1);
        // A failed save leaves the editor open so the user can try again or cancel.
        EXPECT_FALSE(editor.isUnloaded());
        ASSERT_EQ(shelf.env.dialogs.texts().size(), 1);
        EXPECT_TRUE(shelf.env.dialogs.texts()[0].startsWith(c.told)) << shelf.env.dialogs.texts()[0].toStdString();
        EXPECT_EQ(pictureOf(c.album), "front.jpg");
        // Cancel and the flush of deferred deletions leave a fresh editor for the next case.
        clickWidget(editor.Command2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Saving for Gone Away created no folder, so only the two folders made in setup remain.
    EXPECT_EQ(QDir(shelf.library()).entryList(QDir::Dirs | QDir::NoDotAndDotDot), (QStringList{"ACDC", "Present"}));
    // The refused AC/DC save wrote nothing into the ACDC folder.
    EXPECT_EQ(QDir(shelf.folderOf("ACDC")).entryList(QDir::Files), QStringList{"front.jpg"});

    // The file is written but the record refuses the change: the record keeps its cover.
    ASSERT_TRUE(executeSql(shelf.catalogue(), "CREATE TRIGGER keep BEFORE UPDATE OF Picture ON songs BEGIN SELECT "
                                              "RAISE(ABORT, 'kept as it is'); END;"));
    shelf.env.dialogs.shown.clear();
    CoversFrm& editor = openFor("Present");
    pastePicture(editor, red);
    clickWidget(editor.Command1);
    EXPECT_FALSE(editor.isUnloaded());
    // The message names both outcomes and carries the trigger's text as the reason.
    EXPECT_EQ(shelf.env.dialogs.texts(),
              QStringList{"The cover was saved in the album's folder, but the album's record could not be changed to "
                          "show it: kept as it is"});
    EXPECT_EQ(pictureOf("Present"), "front.jpg");
    // bText9 still shows the old picture name, so the screen stays in step with the unchanged
    // record.
    EXPECT_EQ(form->bText9.Text(), "front.jpg");
}

TEST_F(CoverEditor, AWebSearchAsksForTheWholeNameAndAPictureIsCopiedFromItsPage)
{
    // The search host setting points the editor at this local service instead of a public one.
    LoopbackImageSearch search;
    shelf.setting("Program", "Image Search Host", search.host());
    // An ampersand and a hash in the name check how the query is encoded.
    shelf.addAlbum("Live Set & Co #1", colourOf(1));
    startShown();
    CoversFrm& editor = openFor("Live Set & Co #1");
    // Command6 goes back; on the start page there is nothing to go back to, so it starts disabled.
    EXPECT_FALSE(editor.Command6->isEnabled());

    // Command3 starts the web search.
    clickWidget(editor.Command3);
    EXPECT_TRUE(editor.Command6->isEnabled());
    ASSERT_TRUE(pageArrives());
    // The name's words are joined by commas, with & sent as %26 and # as %23, so the whole name
    // reaches the service.
    EXPECT_EQ(search.searches, QStringList{"GET /images?svnum=10&hl=en&lr=&q=Live,Set,%26,Co,%231 HTTP/1.1"});

    // A right press on the picture opens the browser's menu, whose Copy image puts it on the clipboard.
    auto* engine = editor.WebBrowser1->findChild<QWebEngineView*>();
    ASSERT_NE(engine, nullptr);
    // Mouse events are sent to the engine's focus proxy, the widget that draws the page.
    QWidget* page = engine->focusProxy();
    ASSERT_NE(page, nullptr);
    // A single right press can come before the page is ready for input, so the press is repeated
    // every poll until a QMenu becomes the active popup or 15 seconds pass.
    const bool menuShown = waitFor(
        [&] {
            if (qobject_cast<QMenu*>(QApplication::activePopupWidget()))
                return true;
            // 74,74 is the centre of the picture, placed at 10,10 and 128 pixels wide and high.
            clickWidget(page, Qt::RightButton, QPoint(74, 74));
            return false;
        },
        15000);
    ASSERT_TRUE(menuShown);
    ASSERT_EQ(choosePopupItem({"Copy image"}), "");
    // The engine fills the clipboard later, so the test waits up to 10 seconds for a picture to
    // appear there.
    ASSERT_TRUE(waitFor([] { return !QGuiApplication::clipboard()->image().isNull(); }, 10000));
    clickWidget(editor.Command4);
    // The pasted picture is green, the colour the service served, so it came from the page and not
    // from a cover.
    EXPECT_TRUE(sameColour(centreColour(editor.Image1->picture()), green));

    // Back to the start page; going back from there fails and disables the button.
    clickWidget(editor.Command6);
    // After the first back, from the search page to the start page, the button stays enabled.
    EXPECT_TRUE(editor.Command6->isEnabled());
    ASSERT_TRUE(pageArrives());
    clickWidget(editor.Command6);
    // The second back, from the start page, cannot go anywhere, and that failure disables the
    // button.
    EXPECT_FALSE(editor.Command6->isEnabled());

    clickWidget(editor.Command1);
    EXPECT_TRUE(editor.isUnloaded());
    EXPECT_TRUE(sameColour(colourOfFile(shelf.folderOf("Live Set & Co #1") + "00-Live Set & Co #1.jpg"), green));
    // Going back to the start page did not send the search again.
    EXPECT_EQ(search.searches.size(), 1);
}

// The engine refused to run (as root with its sandbox on): the editor shows the plain view and
// tells the refusal once, over the editor, the first time it opens; later openings say nothing.
struct EditorWithoutEngine : AlbumPopupShelf {
    // Resets the browser setup after the base teardown, so the refusal set by a test does not
    // reach the next one.
    void TearDown() override
    {
        AlbumPopupShelf::TearDown();
        browser::install({});
    }
};

TEST_F(EditorWithoutEngine, TellsWhyOnceASession)
{
    shelf.addAlbum("Live Set", colourOf(1));
    startShown();
    const QString refusal = QStringLiteral("The web engine cannot run here: web pages open in the desktop's browser.");
    // The refusal is recorded before the first opening, as if the engine had turned itself down at
    // startup.
    browser::engineRefused(refusal);
    // The dialog record is not cleared between openings, so still exactly one text after the
    // second opening shows that it said nothing the second time.
    for (int opening = 1; opening <= 2; ++opening) {
        SCOPED_TRACE(opening);
        ASSERT_EQ(fromAlbumPopup("Live Set", {"Get Cover Art"}), "");
        CoversFrm& editor = forms::instance<CoversFrm>();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
        // Pending events are drained so that any message posted on showing has been shown before
        // it is checked.
        drainPostedEvents();
        // Without the engine the browser area holds a QTextBrowser.
        EXPECT_NE(editor.WebBrowser1->findChild<QTextBrowser*>(), nullptr);
        EXPECT_EQ(shelf.env.dialogs.texts(), QStringList{refusal});
        clickWidget(editor.Command2);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Under a dark theme the editor takes the covers' black, but its buttons keep a face their
// captions can be read on.
TEST_F(EditorWithoutEngine, ItsButtonsCanBeReadOnADarkTheme)
{
    shelf.addAlbum("Live Set", colourOf(1));
    startShown();
    // The album frame is painted black before the editor opens, since the editor takes its
    // background from it.
    forms::setBackColor(form->albumframe, Qt::black);
    browser::engineRefused(QStringLiteral("The web engine cannot run here."));
    ASSERT_EQ(fromAlbumPopup("Live Set", {"Get Cover Art"}), "");
    CoversFrm& editor = forms::instance<CoversFrm>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    drainPostedEvents();
    EXPECT_EQ(forms::backColor(&editor), QColor(Qt::black));
    // Only visible, enabled buttons with a caption are checked; others have nothing to read.
    for (QPushButton* button : editor.findChildren<QPushButton*>()) {
        if (!button->isVisible() || !button->isEnabled() || button->text().isEmpty())
            continue;
        SCOPED_TRACE(button->text().toStdString());
        const QColor face = button->palette().color(QPalette::Button);
        // The face and caption colours from the palette must differ by a contrast ratio of at
        // least 3.
        EXPECT_GE(contrastRatio(face, button->palette().color(QPalette::ButtonText)), 3.0);
        // Besides the palette, the grabbed picture of the button must hold pixels that stand out
        // from black, so the drawn face is not simply black.
        EXPECT_GT(pixelsStandingOut(button->grab().toImage(), QColor(Qt::black)), 0);
    }
    clickWidget(editor.Command2);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// An engine library that is there but will not load (a machine without the engine's run time),
// then a desktop without a browser for the search: the editor says both, and nothing else.
TEST_F(EditorWithoutEngine, SaysWhenTheEngineWillNotLoadAndWhenNoBrowserTakesTheSearch)
{
    // A file under the library's name that holds only text: it is there but cannot be loaded as a
    // library.
    const QString broken = writeFile(shelf.env.root() + "/engine/libbrisela_webengine.so", "no library");
    // Installing the path succeeds; the failure only shows when the editor opens.
    ASSERT_TRUE(browser::installWebEngineViews(broken));
    // Port 9 on the loopback interface appears in the search address the message reports.
    shelf.setting("Program", "Image Search Host", "127.0.0.1:9");
    shelf.addAlbum("Live Set", colourOf(1));
    startShown();
    ASSERT_EQ(fromAlbumPopup("Live Set", {"Get Cover Art"}), "");
    CoversFrm& editor = forms::instance<CoversFrm>();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    drainPostedEvents();
    EXPECT_NE(editor.WebBrowser1->findChild<QTextBrowser*>(), nullptr);
    // Opening shows exactly one message, the load failure, before the search is tried.
    ASSERT_EQ(shelf.env.dialogs.texts().size(), 1);
    EXPECT_TRUE(shelf.env.dialogs.texts().at(0).startsWith("The web engine cannot be loaded"));

    // For as long as this object exists, no browser can be started for the search.
    DesktopWithoutLauncher desktop;
    clickWidget(editor.Command3);
    ASSERT_EQ(shelf.env.dialogs.texts().size(), 2);
    // Only the words of the name go into the query, joined by a comma.
    EXPECT_EQ(shelf.env.dialogs.texts().at(1),
              "The desktop's browser could not be started to show "
              "http://127.0.0.1:9/images?svnum=10&hl=en&lr=&q=Live,Set");
    clickWidget(editor.Command2);
}

} // namespace
