// The bare minimum the program's start is weighed against: a Qt Widgets program that opens the
// catalogue on the SQLite C API, orders the names by sort keys, and shows the wallpaper and the
// first page's covers (each decoded at the size shown) with their names on a 1280x1024 window.
// Run by grid_startup_bench as: grid_startup_bare <catalogue> <wallpaper>; it reports its first
// paint the way the program does.
#include "platform/forms/first_paint_report.h"

#include <QApplication>
#include <QCollator>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <algorithm>
#include <sqlite3.h>
#include <vector>

namespace {

constexpr int firstPage = 20; // the program's first page on this screen at the default cover size
constexpr int coverSide = 160;
constexpr int slotSide = 185;

struct Album {
    QString name;
    QString cover;
};

std::vector<Album> albumsOf(const QString& catalogue)
{
    std::vector<Album> albums;
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(catalogue.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        sqlite3_prepare_v2(db, "SELECT Album, Path, Picture FROM songs WHERE Album IS NOT NULL ORDER BY ID", -1,
                           &statement, nullptr);
        auto text = [&](int column) {
            return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement, column)),
                                     sqlite3_column_bytes(statement, column));
        };
        while (sqlite3_step(statement) == SQLITE_ROW)
            albums.push_back({text(0), text(1) + text(2)});
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return albums;
}

// The albums' places in name order.
std::vector<size_t> nameOrder(const std::vector<Album>& albums)
{
    QCollator collator{QLocale(QLocale::English)};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::vector<std::pair<QCollatorSortKey, size_t>> keys;
    keys.reserve(albums.size());
    for (size_t i = 0; i < albums.size(); ++i)
        keys.emplace_back(collator.sortKey(albums[i].name), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first.compare(b.first) < 0; });
    std::vector<size_t> order;
    for (const auto& key : keys)
        order.push_back(key.second);
    return order;
}

QPixmap decoded(const QString& path, QSize size)
{
    QImageReader reader(path);
    reader.setScaledSize(size);
    return QPixmap::fromImage(reader.read());
}

} // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    if (argc < 3)
        return 2;
    const std::vector<Album> albums = albumsOf(QString::fromLocal8Bit(argv[1]));
    const std::vector<size_t> order = nameOrder(albums);

    QWidget window;
    window.setWindowFlags(Qt::FramelessWindowHint);
    window.setGeometry(0, 0, 1280, 1024);
    auto* wallpaper = new QLabel(&window);
    wallpaper->setGeometry(0, 0, 965, 885);
    wallpaper->setPixmap(decoded(QString::fromLocal8Bit(argv[2]), wallpaper->size()));
    QLabel* last = nullptr;
    for (int i = 0; i < firstPage && size_t(i) < order.size(); ++i) {
        const Album& album = albums[order[size_t(i)]];
        const QPoint at(10 + i % 5 * slotSide, 10 + i / 5 * (slotSide + 30));
        last = new QLabel(&window);
        last->setGeometry(QRect(at, QSize(coverSide, coverSide)));
        last->setPixmap(decoded(album.cover, last->size()));
        auto* name = new QLabel(album.name, &window);
        name->setGeometry(at.x(), at.y() + coverSide, coverSide, 25);
    }
    forms::reportFirstPaintWhenAsked(last ? last : &window);
    window.show();
    return QApplication::exec();
}
