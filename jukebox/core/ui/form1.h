#pragma once
// The main screen: the program's hub and its start-up screen. Other screens work on
// its controls, public variables and public procedures directly, so those are public.
// The class is one screen split over several files by concern: design (controls and
// menus), start-up and shutdown, and the grid and its pages.

#include "controls/fader.h"
#include "controls/slider.h"
#include "jukebox/core/cover_cache.h"
#include "jukebox/core/cover_grid_layout.h"
#include "jukebox/core/settings_keys.h"
#include "jukebox/core/main_records.h"
#include "jukebox/lists/collection_files.h"
#include "jukebox/playback/end_of_track.h"
#include "jukebox/playback/jukebox_queue.h"
#include "jukebox/playback/play_count.h"
#include "jukebox/playback/play_modes.h"
#include "jukebox/playback/random_picks.h"
#include "platform/forms/controls.h"
#include "platform/forms/file_list.h"
#include "platform/forms/forms.h"
#include "platform/forms/list_box.h"
#include "platform/media/player.h"

#include <QAction>
#include <QFrame>
#include <QListWidget>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QStringList>
#include <QTimer>
#include <QToolButton>
#include <optional>
#include <vector>

class Form1 : public forms::Form, public MainRecords {
    Q_OBJECT
public:
    Form1();

    // ---- design controls (twips geometry through forms::setTwips) ----
    QFrame* albumframe;           // cover grid area
    forms::Image* Image13;        // wallpaper behind the grid
    forms::Label* Label6;         // hover strip that reveals the letter bar
    QFrame* letterbar;            // letter bar, hidden until hovered
    std::vector<forms::Label*> Charlabel; // "A".."Z"; element 0 is the design's
    forms::Label* Label7;         // "#"
    QFrame* Picture2;             // button bar below the grid
    forms::Image* Image19;        // button bar picture, opens the search
    forms::Image *Image3, *Image4;   // next page: up, down
    forms::Image *Image5, *Image6;   // previous page: up, down
    forms::Image *Image7, *Image8;   // Mode: up, down
    forms::Image *Image9, *Image10;  // Options: up, down
    forms::Image *Image11, *Image12; // help: up, down
    QFrame* RtFrame;              // right-hand panel
    media::Player media1;         // the media player
    QWidget* media1Interface;     // its own on-screen interface, in the player area
    QFrame* PlayerBox;            // skinned player panel
    forms::Image* Image18;        // the panel's background
    forms::Shape* Shape3;         // backing behind the transport buttons
    Slider* Slider1;              // seek bar, position in percent of the track
    Fader* Fader1;                // volume
    QToolButton *command7, *Command6, *Command4, *Command5; // Play, Pause, Stop, Skip
    forms::Image* Image16;        // picture below the player area
    forms::Image* Image2;         // cover of the open album
    forms::Label* Label9;         // heading over the track list
    forms::ListBox* List1;        // track list
    forms::ListBox* List2;        // jukebox queue
    forms::Image* Image15;        // cover of the playing queue entry
    QFrame* collFrame;            // collections panel (jukebox/lists/ui/form1_collections_panel.cpp)
    forms::Image* collBackdrop;   // its background picture
    QPushButton *Command1, *NewColl, *CollSave, *Command2, *CollEdit, *Command3; // My Colls., New, Save, Delete, Edit, Save
    forms::Image* Image14;        // cover of the collection album playing
    forms::Label* Label4;         // hint and status line
    QFrame* outpic;               // window onto the list of collections
    QFrame* inpic;                // the strip of rows that scrolls in it
    QScrollBar* VScroll1;
    // Row k of the list: banner and title; element 0 is the design's.
    std::vector<forms::Image*> collImage1;
    std::vector<forms::Label*> CollLabel1;
    forms::Image* Picture1;       // welcome picture

    // Grid slot i: cover, shadow, name, hidden ID, genre label; element 0 is the design's.
    std::vector<forms::Image*> Image1;
    std::vector<forms::Shape*> Shape2;
    std::vector<forms::Label*> Label1;
    std::vector<forms::Label*> Label5;
    std::vector<forms::Label*> lblgenre;

    QPixmap Image20;    // built-in no-cover picture
    QPixmap Imagebank1; // stored player-area picture
    QTimer Timer2;      // seek bar, 500 ms

    // ---- menus (popups only) ----
    QMenu* mnurt;        // album popup
    QAction *mnuplsh, *mnulist, *mnuart, *mnuexplore, *mnushuff, *mnuaddsongs, *mnurename, *mnumaindel;
    QMenu* mnufg;        // Filter by Genre
    std::vector<QAction*> mnufg1;
    QMenu* mnugenre;     // Set Genre for Album
    std::vector<QAction*> mnugenre1;
    QMenu* mnuMode;
    QAction *mnunormal, *mnurandom, *mnujuke, *mnufaves;
    QMenu* mnugen;       // Mode > Genres
    std::vector<QAction*> mnugensel;
    QMenu* mnupl;        // Mode > Playlists
    std::vector<QAction*> mnuplay2;
    QMenu* mnupldel;     // Mode > Playlists > [Delete a Playlist]
    std::vector<QAction*> mnupldel2;
    QAction* mnucoll;    // Mode > Collections
    QMenu* mnuoptions;
    QAction *mnufind, *mnuorg, *mnurip, *mnuopt;
    QMenu* mnustats;
    QAction *mnulab, *mnutop30;
    QMenu* mnufaves1;    // track popup
    QMenu* mnuap;        // Add to Playlist
    std::vector<QAction*> mnuplyright;
    QAction *mnulyrics, *mnucancel;
    QMenu* men1;         // queue popup
    QAction *mnutop, *playdel, *mnuqlyrics;
    QMenu* mnufd;        // track popup in playlist mode
    QAction* mnufd2;
    QMenu* mnucolledit;  // track popup while editing a collection
    QAction* mnurtr;

    // ---- hidden value holders ----
    QStringList albumlist;   // display names of the current album set
    int albumlistIndex = -1; // its selected entry
    QStringList playlist;    // full paths of the queue, in step with List2
    forms::FileList SongList; // audio files of the open album, in the order of List1
    forms::FileList File1;    // pictures of an album folder
    QString Label2;   // folder of the album listed in List1, without its trailing separator
    QString Label3;   // title queued last from List1: the queue's repeat guard
    QString selected; // display name of the album listed in List1
    QString bText15;  // folder of the album listed in List1, with its trailing separator
    QString Text1;    // played list of the shuffles: "," then each played List1 index and ","
    QString Text3;    // [Display] List Font Size, as read
    QString Text4;    // [Display] Buttonset: the button set's folder name

    // ---- public variables ----
    int albumx = 0;
    bool autoplay = true;
    bool scrollVar = true;
    bool modefave = false;
    QString playlistname;
    bool locklist = false;
    QString VarFav;
    QString musiclocation;
    bool sentfromsearch = false;
    bool bounce = true;
    bool shufflejukeboxlist = false;
    bool startshuffle = false;
    CoverCache covers;
    // The wallpaper pictures at their own size (other screens show them at theirs), decoded once
    // for all the grid's rebuilds; room for a few large ones.
    CoverCache wallpapers{128 * 1024 * 1024};
    // The button set's pictures, likewise decoded once for all the rebuilds.
    CoverCache buttonPictures{8 * 1024 * 1024};

    // ---- play mode ----
    // Several flags can be on at once (Favourite Albums sets shuffleall too). What follows the end
    // of a track is decided by the first that is on of: shuffleall, modefave, jukeboxon,
    // collectionmode, albumshuffle; what `player` starts, by jukeboxon, then collectionmode, then
    // shuffleall's caption over the album track.
    bool normalplay = true;
    bool jukeboxon = false;
    bool addrandomsongs = false;
    bool shuffleall = false;         // also on in Favourite Albums
    bool collectionmode = false;
    bool collectionedit = false;     // a collection is being built or edited
    bool albumshuffle = false;       // the open album plays shuffled
    bool favouritesmode = false;
    void jukeboxmode();

    // ---- start-up and shutdown ----
    void Form_Load();
    void Picture1_Click();

    // ---- menus built from the catalogue ----
    void updategenres();
    void updateplaylists();

    // ---- reports (Options > Statistics) ----
    void mnutop30_Click();
    void mnulab_Click();
    void wireReports();

    // ---- genres, playlists and the track-listing popup (jukebox/lists/ui/) ----
    forms::FileList playpicfile; // pictures of the folder of the playlist entry playing
    void mnugenre1_Click(int Index);
    void mnufg1_Click(int Index);
    void mnugensel_Click(int Index);
    void mnuplay2_Click(int Index);
    void mnupldel2_Click(int Index);
    void mnuplyright_Click(int Index);
    void mnufd2_Click();
    void mnulist_Click();
    // Opens the track-listing popup on the album of grid slot `clickedslot`.
    void showlist();
    // Plays a random entry of the open playlist that has not played yet, and counts it.
    void faver();
    // Fills List1 with the entries of the playlist, or of every playlist for "All Playlists";
    // false, with List1 empty, when they could not be read.
    bool fillPlaylist(const QString& name);
    // Plays the playlist entry selected in List1 and shows its folder's first picture beside the
    // list. Answers the entry's folder, or nothing when the entry or its file cannot be found.
    std::optional<QString> playSelectedEntry();

    // ---- album list and cover grid ----
    void populate();
    void populatefilter(const QString& Value);
    void genres();
    void thumb();
    void unloader();
    void showborders();
    void hideborders();
    int gridSlotCount() const { return gridslots; }

    // ---- cover pages and album opening ----
    void display();
    void image6click();
    void Image4_Click();
    void Image6_Click();
    void Image1_MouseDown(int Index, int Button);
    void albumselect(int slot);
    int clickedslot = 0;
    int openalbumslot = 0;

    // ---- keyboard, letter bar and button bar ----
    void Form_KeyDown(int KeyCode, int Shift);
    void List1_KeyDown(int KeyCode, int Shift);
    void Charlabel_Click(int Index);
    void Label7_Click();
    void showLetterBar();

    // ---- the search screen's openers (jukebox/albums/ui/form1_search.cpp) ----
    void Image19_Click();
    void mnufind_Click();

    // ---- playback: what plays, what follows the end of a track, the transport ----
    int playlistIndex = -1; // the selected entry of the hidden queue list `playlist`
    QString colltrackpath;  // full path of the collection track chosen last

    // Starts the current track of the current mode.
    void player();
    void media1_PlayStateChange(int NewState);
    // The idle picture shown where nothing is queued or open.
    static QString idlePicturePath();

    void Command4_Click(); // Stop
    void Command5_Click(); // Skip
    void Command6_Click(); // Pause
    void command7_Click(); // Play
    void Fader1_Scrolling();
    void Slider1_Scroll();
    void Slider1_MouseUp(short Button, short Shift, float X, float Y);
    void Timer2_Timer();
    void Image2_Click();
    void Image14_Click();
    // The player panel takes the theme's colours and the fader the player's volume.
    void applycolours();
    // The media player's own interface (true) or the skinned player panel in the player area.
    void showPlayerInterface(bool own);

    // ---- jukebox queue, random pickers and mode switches (jukebox/playback/ui) ----
    void List1_MouseDown(int Button, int Shift, int X, int Y); // X, Y in pixels of the list
    int ListBoxHit(const forms::ListBox* ListBox, int X, int Y) const;
    void List2_MouseDown(int Button, int Shift, int X, int Y);
    void List2_KeyDown(int KeyCode, int Shift);
    void mnutop_Click();
    void playdel_Click();
    void Image15_Click();
    void playskip();
    void jshuffle();
    void playlistpic();
    void randomiser();
    void fillsub();
    void mnunormal_Click();
    void mnurandom_Click();
    void mnuplaylist_Click(); // Mode > Jukebox (mnujuke)
    void mnufaves_Click();
    void mnushuff_Click();
    void mnuplsh_Click();
    playback::ModeFlags modeFlags() const;

    // ---- collections and collection editing (jukebox/lists/ui/form1_collection*.cpp) ----
    bool collectionopen = false; // a collection has been opened from the list: rows ignore clicks
    int collindex = 0;           // the row clicked last
    QString newcollname;         // title of the collection being built
    void mnucoll_Click();
    void Command1_Click(); // My Colls.
    void collpics();
    void VScroll1_Change();
    void collImage1_Click(int Index);
    void CollLabel1_Click(int Index);
    void collpicclick();
    // Plays a random track of a random album of the working list (List1).
    void collrandomiser();
    void Command2_Click(); // Delete
    void NewColl_Click();
    void CollSave_Click();
    void CollEdit_Click();
    void mnurtr_Click();
    void Command3_Click(); // Save after editing

    // ---- album creation (jukebox/albums/ui/form1_albums.cpp) ----
    void mnuorg_Click();
    void wireAlbumCreation();
    void mnurip_Click(); // Options > Rip CD to Brisela (jukebox/ripping/ui/form1_ripping.cpp)
    void wireRipping();

    // ---- settings screen, button sets and help (jukebox/settings/ui/form1_settings.cpp) ----
    void mnuopt_Click();
    void Image12_Click(); // the help button (form1_navigation.cpp)
    // Loads the button set named in Text4 onto the button bar; skinfolder names its folder.
    void loadButtonSet();

    // ---- album popup actions and drops on covers (jukebox/albums/ui/form1_album_popup.cpp) ----
    void Image1_OLEDragDrop(int Index, const QStringList& files);
    void mnuaddsongs_Click();
    void mnurename_Click();
    void mnuart_Click();
    void mnuexplore_Click();
    void mnumaindel_Click();
    void wireAlbumPopup();
    // Makes the cover of grid slot i take files dropped on it.
    void acceptCoverDrops(int i);

protected:
    void Form_Unload() override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void createDesign();
    void createPanels();
    void createButtonBar();
    void createPlayerArea();
    void createGridSlotZero();
    void createMenus();
    void wireSettings(); // the settings screen's ways in (form1_settings.cpp)
    // Lays the screen out from the screen size; the version check falls between its two halves.
    void layoutCoverArea(int screenWidth, int screenHeight);
    void layoutRest(int screenHeight);
    void buildLetterBar();
    // The grid build's steps: settings and look, then slot 0, then the other slots.
    void applyDisplaySettings();
    void loadWallpaper(forms::Image* target, const settingkeys::Key& key, bool clearOnNoPicture);
    void choosePlayerInterface();
    void setUpSlotZero(bool showGenres, int inset);
    void createSlot(int i);
    void removeSlot(int i);
    void placeSlot(int i, covergrid::SlotPosition at, bool showGenres, int inset);
    void wireSlot(int i);
    void wireNavigation();
    void buttonsToRest();
    bool letterJumpTo(const QString& letter);
    // Fills the slot's captions from the album at that entry of the list; the picture it shows
    // is returned (empty: none), to be decoded with the page's others.
    QString fillSlot(int i, std::optional<int> entry);
    QPixmap coverFor(const QString& path, const QWidget* shownIn);

    // Album popup actions: makes the record of the album the slot shows current; false, with the
    // current record left as it was, when the slot shows none or its record is gone.
    bool findAlbumOfSlot(int slot);

    // The search screen: opened in jukebox mode with the mode in its caption.
    void wireSearch();
    void showSearch(QWidget* owner);

    // Genres and playlists.
    void wireLists();
    void filterByGenre(const QString& caption);
    void createPlaylist();
    void openPlaylist(const QString& name);
    void enterPlaylistMode(const QString& name);

    // Playback.
    void setUpPlayer();
    void jukeboxTrackEnded();
    void albumShuffleTrackEnded();
    void albumTrackEnded();
    void countPlay(const QString& folder, playback::FolderEnd end);
    // Plays the file and remembers its album for the count at its end.
    void startTrack(const QString& file);
    playback::EndOfTrackLatch trackended;
    QString playingalbum; // folder of the album whose track started last, counted when it ends

    // Jukebox queue, random pickers and mode switches.
    void setUpModes();
    playback::JukeboxQueue queue() const;
    void showQueue(const playback::JukeboxQueue& rows);
    void queueTappedTrack();
    void playPlaylistRow();
    void pickRandomAlbum(bool refill);
    void queueRandomTrack();
    void setModeFlags(const playback::ModeFlags& flags);
    // The steps every mode of the Mode menu but the jukebox takes to come in.
    void changeMode(const playback::ModeFlags& after);
    void leaveModes(const playback::ModeFlags& before, const playback::ModeFlags& after);
    // Covers and their captions of the grid page take clicks, or ignore them as the collections
    // screens want while no collection is being built or edited.
    void setGridEnabled(bool enabled);
    // The cover the record names for an album folder, scaled for the picture that shows it; null
    // when there is none or it cannot be read.
    QPixmap albumCover(const QString& folder, const QString& picture, const QWidget* shownIn);
    // The current record's album opened beside the grid: its cover, its tracks from the top and
    // the heading over the track list (the album's name as its cover's caption shows it).
    void showCurrentAlbum(const QString& heading);
    // SongList lists the current record's album folder, which becomes the open album with its
    // name: what is stored or queued from its tracks names that album.
    void listAlbumFolder();
    // List1 shows SongList's tracks without their extensions.
    void listAlbumTracks();
    playback::SkipCount skipcount;

    // Collections.
    void createCollectionsPanel();
    void wireCollections();
    void newCollectionRow(int k);
    void rereadCollections();
    // Back to the list of collections, none open.
    void showCollectionList();
    void hideFirstRow();
    QString collectionPath(const QString& fileName) const;
    // The working list as it stands, row by row.
    QStringList workingList() const;
    std::vector<lists::CollectionFile> collfiles; // the collection files as last read
    std::vector<QString> collRowFile;             // the file each row of the list opens
    QString opencollection;                       // title of the collection opened last
    QString opencollectionfile;                   // and its file
    // The working list holds a collection's albums (opened, new or edited); otherwise it holds
    // the titles of the list of collections, or nothing, and no random pick is made from it.
    bool collectionAlbumsListed = false;

    // Start-up state.
    int gridslots = 0;
    int thumbsize = 2400;
    int thumbgap = 150;
    bool gridrebuild = false;
    QString musicroot;
    bool randomfill = false;
    QString coverartname;
};
