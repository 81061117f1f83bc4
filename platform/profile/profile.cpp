#include "platform/profile/profile.h"

#include "platform/files/regular_file.h"
#include "platform/textfile/text_writer.h"
#include "platform/textfile/textfile.h"

#include <QMutex>
#include <QStringList>
#include <map>
#include <memory>
#include <unordered_map>

namespace profile {
namespace {

// The section name of a "[name]" line, or nullopt for any other line.
std::optional<QString> sectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (!t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int close = t.indexOf(QLatin1Char(']'));
    if (close < 0)
        return std::nullopt;
    return t.mid(1, close - 1).trimmed();
}

struct KeyLine {
    QString key;
    QString value;
};

std::optional<KeyLine> keyLine(const QString& line)
{
    const QString t = line.trimmed();
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || t.startsWith(QLatin1Char('[')))
        return std::nullopt;
    const int eq = line.indexOf(QLatin1Char('='));
    if (eq < 0)
        return std::nullopt;
    QString value = line.mid(eq + 1).trimmed();
    if (value.size() >= 2 && (value.front() == QLatin1Char('"') || value.front() == QLatin1Char('\''))
        && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return KeyLine{line.left(eq).trimmed(), value};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// A profile as read: its lines for the writer, and for the readers the value of each key of
// the first section of each name, the first line of each key winning, as a walk would find it.
// A key line whose name or value the writer would refuse (a control character, a replacement
// character) is passed over, so that one damaged line costs no other key.
struct Parsed {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
    std::unordered_map<QString, std::unordered_map<QString, QString>> values; // case-folded names
    // A file with lines that are no text and not one whole section line is taken for a binary
    // or damaged file, which must not be rewritten as if it were a profile.
    bool holdsText = true;
};

std::shared_ptr<const Parsed> parse(const QString& text)
{
    auto ini = std::make_shared<Parsed>();
    if (text.contains(QLatin1String("\r\n")))
        ini->lineEnd = QStringLiteral("\r\n");
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ini->lines = normalised.split(QLatin1Char('\n'));
    if (!ini->lines.isEmpty() && ini->lines.last().isEmpty())
        ini->lines.removeLast();
    bool damagedLine = false, wholeSection = false;
    std::unordered_map<QString, QString>* section = nullptr;
    for (const QString& line : std::as_const(ini->lines)) {
        const bool storable = textfile::isStorableText(line);
        damagedLine = damagedLine || !storable;
        if (const auto name = sectionName(line)) {
            wholeSection = wholeSection || storable;
            const auto [it, first] = ini->values.try_emplace(name->toCaseFolded());
            section = first ? &it->second : nullptr;
        } else if (const auto kl = section ? keyLine(line) : std::nullopt) {
            if (textfile::isStorableText(kl->key) && textfile::isStorableText(kl->value))
                section->try_emplace(kl->key.toCaseFolded(), kl->value);
        }
    }
    ini->holdsText = wholeSection || !damagedLine;
    return ini;
}

struct Loaded {
    std::optional<QString> problem;
    std::shared_ptr<const Parsed> ini; // set when there is no problem
};

struct CacheEntry {
    files::Identity identity;
    Loaded loaded;
};

QMutex cacheLock;
std::map<QString, CacheEntry> cache;

Loaded loadedFrom(const files::ReadResult& read)
{
    if (!read.whole)
        return {files::describe(files::Refusal::TooLarge), nullptr};
    std::shared_ptr<const Parsed> ini = parse(textfile::decode(read.bytes));
    if (!ini->holdsText)
        return {QStringLiteral("it does not hold text"), nullptr};
    return {std::nullopt, std::move(ini)};
}

Loaded readFile(const QString& file)
{
    const files::ReadResult read = files::read(file, maxFileSize);
    if (!read) {
        if (*read.refusal == files::Refusal::Missing)
            return {std::nullopt, std::make_shared<Parsed>()};
        return {files::describe(*read.refusal), nullptr};
    }
    const Loaded loaded = loadedFrom(read);
    // A reading is kept only when the next change is sure to show.
    if (files::settled(read.identity, files::nowNs())) {
        const QMutexLocker locked(&cacheLock);
        cache[file] = {read.identity, loaded};
    }
    return loaded;
}

Loaded load(const QString& file)
{
    if (const auto identity = files::identityOf(file)) {
        const QMutexLocker locked(&cacheLock);
        if (const auto it = cache.find(file); it != cache.end() && it->second.identity == *identity)
            return it->second.loaded;
    }
    return readFile(file);
}

void forget(const QString& file)
{
    const QMutexLocker locked(&cacheLock);
    cache.erase(file);
}

// Index range [header, end) of the lines of the named section, or nullopt.
struct SectionRange {
    int header;
    int end;
};

std::optional<SectionRange> findSection(const QStringList& lines, const QString& section)
{
    for (int i = 0; i < lines.size(); ++i) {
        const auto name = sectionName(lines[i]);
        if (!name || !sameName(*name, section))
            continue;
        int end = i + 1;
        while (end < lines.size() && !sectionName(lines[end]))
            ++end;
        return SectionRange{i, end};
    }
    return std::nullopt;
}

// Names are read back trimmed, up to the first "=" (keys) or "]" (sections), and lines that
// begin with "[" or ";" are no keys: a name that would read back otherwise is refused, and so is
// text the reader passes over.
bool acceptableNames(const QString& section, const QString& key, const QString& value)
{
    if (!textfile::isStorableText(section) || !textfile::isStorableText(key) || !textfile::isStorableText(value))
        return false;
    if (section.isEmpty() || section != section.trimmed() || section.contains(QLatin1Char(']')))
        return false;
    return !key.isEmpty() && key == key.trimmed() && !key.contains(QLatin1Char('='))
        && !key.startsWith(QLatin1Char('[')) && !key.startsWith(QLatin1Char(';'));
}

// Surrounding blanks or quotes would be trimmed on the way back in: quote such a value.
QString storedValue(const QString& value)
{
    if (value.isEmpty())
        return value;
    const QChar first = value.front(), last = value.back();
    const bool needsQuotes = first.isSpace() || last.isSpace()
        || ((first == QLatin1Char('"') || first == QLatin1Char('\'')) && last == first && value.size() >= 2);
    return needsQuotes ? QLatin1Char('"') + value + QLatin1Char('"') : value;
}

} // namespace

std::optional<QString> problem(const QString& file)
{
    return load(file).problem;
}

QString readString(const QString& file, const QString& section, const QString& key)
{
    const Loaded loaded = load(file);
    if (!loaded.ini)
        return {};
    const auto inSection = loaded.ini->values.find(section.toCaseFolded());
    if (inSection == loaded.ini->values.end())
        return {};
    const auto value = inSection->second.find(key.toCaseFolded());
    return value == inSection->second.end() ? QString() : value->second.left(maxValueLength);
}

bool writeString(const QString& file, const QString& section, const QString& key, const QString& value)
{
    if (!acceptableNames(section, key, value))
        return false;
    const Loaded loaded = load(file);
    if (!loaded.ini)
        return false;
    QStringList lines = loaded.ini->lines;
    const QString newLine = key + QLatin1Char('=') + storedValue(value);

    if (const auto range = findSection(lines, section)) {
        int lastKey = range->header;
        bool replaced = false;
        for (int i = range->header + 1; i < range->end; ++i) {
            const auto kl = keyLine(lines[i]);
            if (!kl)
                continue;
            if (sameName(kl->key, key)) {
                lines[i] = newLine;
                replaced = true;
                break;
            }
            lastKey = i;
        }
        if (!replaced)
            lines.insert(lastKey + 1, newLine);
    } else {
        lines << QLatin1Char('[') + section + QLatin1Char(']') << newLine;
    }

    const bool committed = textfile::replace(file, lines.join(loaded.ini->lineEnd) + loaded.ini->lineEnd);
    forget(file);
    return committed;
}

} // namespace profile
