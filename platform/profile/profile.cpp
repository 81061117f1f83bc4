#include "platform/profile/profile.h"

#include "platform/textfile/textfile.h"

#include <QFile>
#include <QSaveFile>
#include <QStringList>
#include <optional>

namespace profile {
namespace {

struct IniText {
    QStringList lines;
    QString lineEnd = QStringLiteral("\n");
};

std::optional<IniText> load(const QString& file)
{
    QFile f(file);
    if (!f.exists())
        return IniText{};
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = textfile::decode(f.readAll());
    IniText ini;
    if (text.contains(QLatin1String("\r\n")))
        ini.lineEnd = QStringLiteral("\r\n");
    QString normalised = text;
    normalised.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    ini.lines = normalised.split(QLatin1Char('\n'));
    if (!ini.lines.isEmpty() && ini.lines.last().isEmpty())
        ini.lines.removeLast();
    return ini;
}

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

// Index range [first, end) of the lines inside the named section, or nullopt.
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

bool hasLineBreak(const QString& s)
{
    return s.contains(QLatin1Char('\r')) || s.contains(QLatin1Char('\n'));
}

bool acceptableNames(const QString& section, const QString& key, const QString& value)
{
    if (hasLineBreak(section) || hasLineBreak(key) || hasLineBreak(value))
        return false;
    if (section.trimmed().isEmpty() || section.contains(QLatin1Char(']')))
        return false;
    const QString k = key.trimmed();
    return !k.isEmpty() && !k.contains(QLatin1Char('=')) && !k.startsWith(QLatin1Char('['))
        && !k.startsWith(QLatin1Char(';'));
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

QString readString(const QString& file, const QString& section, const QString& key)
{
    const auto ini = load(file);
    if (!ini)
        return {};
    const auto range = findSection(ini->lines, section);
    if (!range)
        return {};
    for (int i = range->header + 1; i < range->end; ++i) {
        const auto kl = keyLine(ini->lines[i]);
        if (kl && sameName(kl->key, key))
            return kl->value.left(maxValueLength);
    }
    return {};
}

bool writeString(const QString& file, const QString& section, const QString& key, const QString& value)
{
    if (!acceptableNames(section, key, value))
        return false;
    auto ini = load(file);
    if (!ini)
        return false;
    QStringList& lines = ini->lines;
    const QString newLine = key.trimmed() + QLatin1Char('=') + storedValue(value);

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
        lines << QLatin1Char('[') + section.trimmed() + QLatin1Char(']') << newLine;
    }

    QSaveFile out(file);
    // Unbuffered: a buffered write's failure at flush time would not stop the commit.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    const QByteArray bytes = (lines.join(ini->lineEnd) + ini->lineEnd).toUtf8();
    if (out.write(bytes) != bytes.size())
        return false;
    return out.commit();
}

} // namespace profile
