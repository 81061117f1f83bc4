-- The catalogue: one record per album, the playlists and the one row of saved state.
-- ID is assigned on insert and never reused, so an ID a cover slot still holds after its
-- album was deleted cannot find another album.
-- A Path beginning with "\" is relative to the music folder ("\Album/"); any other Path is
-- an absolute folder ending with "/".
CREATE TABLE songs (
    ID INTEGER PRIMARY KEY AUTOINCREMENT,
    Path TEXT,
    Album TEXT,
    Artist TEXT,
    Picture TEXT,
    Track TEXT,
    TrackNo INTEGER,
    Probability TEXT
);

CREATE TABLE Playlists (
    Playlist varchar(100),
    Album varchar(100),
    Display varchar(150),
    Played varchar(10),
    Title varchar(100),
    Track varchar(100),
    Path varchar(250)
);

CREATE TABLE opts (
    folders TEXT,
    formtext TEXT,
    formcolor TEXT
);

INSERT INTO opts (folders, formtext, formcolor) VALUES ('50', 'False', '');
