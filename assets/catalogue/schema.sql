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
-- Every page of covers finds each album by its name; without this that is a scan of the
-- whole table per cover.
CREATE INDEX songs_album ON songs (Album);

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
