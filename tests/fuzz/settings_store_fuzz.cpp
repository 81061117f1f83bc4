// The settings store's writer and reader as a pair. A section, key and value from the fuzzer are
// written into a file of the fuzzer's bytes and into a new file: whatever the writer takes must
// read back the same, and whatever it refuses must leave the file as it was. The file's bytes sit
// between two whole probe sections, whose keys must read the same before and after the write:
// no line of arbitrary bytes may cost a key on another line.
#include "platform/profile/profile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <fuzzer/FuzzedDataProvider.h>

namespace {

struct Probe {
    QString section, key, value;
};

const Probe head{QStringLiteral("Head Probe"), QStringLiteral("Probe"), QString::fromUtf8("Gr\xc3\xbc\xc3\x9f\t\xf0\x9f\x8e\xb5")};
const Probe tail{QStringLiteral("Tail Probe"), QStringLiteral("Probe"), QStringLiteral("  kept  ")};

QByteArray probeLines(const Probe& probe)
{
    return "[" + probe.section.toUtf8() + "]\n" + probe.key.toUtf8() + "=\"" + probe.value.toUtf8() + "\"\n";
}

void expect(bool holds)
{
    if (!holds)
        std::abort();
}

void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(bytes) == bytes.size());
}

QByteArray readBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Names and values as the program gets them: from UTF-8 (bytes that are none become replacement
// characters, as a file name's do) or from UTF-16 units (lone surrogates included).
QString consumeText(FuzzedDataProvider& data)
{
    const bool units = data.ConsumeBool();
    const std::string bytes = data.ConsumeRandomLengthString(300);
    if (!units)
        return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
    std::u16string utf16(bytes.size() / 2, u'\0');
    std::memcpy(utf16.data(), bytes.data(), utf16.size() * 2);
    return QString::fromStdU16String(utf16);
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// What the probe must read after a write that `written` says was taken.
QString expectedProbe(const Probe& probe, bool written, const QString& section, const QString& key, const QString& value)
{
    return written && sameName(section, probe.section) && sameName(key, probe.key) ? value.left(profile::maxValueLength)
                                                                                   : probe.value;
}

// The write is taken and reads back the same, or it is refused and the file keeps its bytes.
bool writeReadsBack(const QString& path, const QString& section, const QString& key, const QString& value)
{
    const QByteArray before = readBytes(path);
    const bool written = profile::writeString(path, section, key, value);
    if (written)
        expect(profile::readString(path, section, key) == value.left(profile::maxValueLength));
    else
        expect(readBytes(path) == before);
    return written;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    static QTemporaryDir folder;
    static const QString framed = folder.path() + "/framed.ini";
    static const QString fresh = folder.path() + "/fresh.ini";

    FuzzedDataProvider data(bytes, size);
    const QString section = consumeText(data);
    const QString key = consumeText(data);
    const QString value = consumeText(data);
    const std::vector<uint8_t> rest = data.ConsumeRemainingBytes<uint8_t>();
    const QByteArray lines(reinterpret_cast<const char*>(rest.data()), qsizetype(rest.size()));

    // The tail probe is only looked for when the bytes cannot hold a section of its name.
    const bool tailAlone = !lines.toLower().contains("probe");
    writeBytes(framed, probeLines(head) + lines + "\n" + probeLines(tail));
    expect(!profile::problem(framed));
    expect(profile::readString(framed, head.section, head.key) == head.value);
    expect(!tailAlone || profile::readString(framed, tail.section, tail.key) == tail.value);

    const bool written = writeReadsBack(framed, section, key, value);
    expect(profile::readString(framed, head.section, head.key) == expectedProbe(head, written, section, key, value));
    expect(!tailAlone
           || profile::readString(framed, tail.section, tail.key) == expectedProbe(tail, written, section, key, value));

    QFile::remove(fresh);
    writeReadsBack(fresh, section, key, value);
    return 0;
}
