// Builds a catalogue file from SQL scripts: make_catalogue <output> <script>...
// The file is written beside the output and renamed over it, so a failed run never leaves a
// half-built catalogue in the program folder.
#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

bool readScript(const char* path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text += buffer.str();
    text += "\n;\n";
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: make_catalogue <output> <script>...\n");
        return 2;
    }
    const std::filesystem::path output = argv[1];
    std::filesystem::path building = output;
    building += ".building";

    std::string sql = "BEGIN;\n";
    for (int i = 2; i < argc; ++i)
        if (!readScript(argv[i], sql)) {
            std::fprintf(stderr, "make_catalogue: cannot read %s\n", argv[i]);
            return 1;
        }
    sql += "COMMIT;\n";

    std::error_code ignored;
    std::filesystem::remove(building, ignored);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(building.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    char* message = nullptr;
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
    if (rc != SQLITE_OK)
        std::fprintf(stderr, "make_catalogue: %s\n", message ? message : sqlite3_errmsg(db));
    sqlite3_free(message);
    if (sqlite3_close(db) != SQLITE_OK && rc == SQLITE_OK)
        rc = SQLITE_ERROR;
    if (rc != SQLITE_OK) {
        std::filesystem::remove(building, ignored);
        return 1;
    }
    std::filesystem::create_directories(output.parent_path(), ignored);
    std::filesystem::rename(building, output);
    return 0;
}
