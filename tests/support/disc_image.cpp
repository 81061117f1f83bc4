/*
 * Builds BIN/CUE disc images byte by byte. makeDiscImage appends each audio track's samples from
 * discImageAudio to the .bin, then one dataSector per data frame, while addTrack writes each
 * track's cue line at its start position, formatted by cueTime. The running frame position is
 * shared by the cue lines and the data sectors' headers, so both give the same addresses. The .cue
 * is written only after the .bin is closed.
 */
#include "tests/support/disc_image.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cmath>
#include <numbers>

namespace {

// A raw 2352-byte sector with the 12-byte sync (zero, ten 0xFF bytes, zero) and a header holding
// the address and mode byte; the rest stays zero.
QByteArray dataSector(int lba, DataSectors kind)
{
    QByteArray sector(BytesPerFrame, '\0');
    for (int i = 1; i <= 10; ++i)
        sector[i] = char(0xFF);
    // Packs two decimal digits into one byte: 59 becomes 0x59.
    const auto bcd = [](int v) { return char((v / 10) << 4 | (v % 10)); };
    // CD addresses count 150 frames (two seconds) ahead of the logical block, so lba 0 becomes
    // 150, giving minute 00, second 02, frame 00.
    const int absolute = lba + 150;
    sector[12] = bcd(absolute / 4500);
    sector[13] = bcd(absolute / 75 % 60);
    sector[14] = bcd(absolute % 75);
    sector[15] = kind == DataSectors::Mode1 ? 1 : 2;
    // The sub-header: file, channel, sub-mode (0x08 data, 0x20 form 2), coding; twice over.
    const char subMode = kind == DataSectors::Mode2Form2 ? 0x20 : 0x08;
    const QByteArray subHeader = QByteArray::fromRawData("\x01\x00", 2) + subMode + '\0';
    switch (kind) {
    case DataSectors::Mode1:
        break;
    case DataSectors::Mode2Form1:
    case DataSectors::Mode2Form2:
        sector.replace(16, 4, subHeader);
        sector.replace(20, 4, subHeader);
        break;
    // Mode 2 without sub-headers leaves nothing to mark the form, so every byte from 16 on carries
    // a counting pattern.
    case DataSectors::Mode2Formless:
        for (int i = 16; i < BytesPerFrame; ++i)
            sector[i] = char(i & 0xFF); // user data from byte 16 on
        break;
    }
    return sector;
}

} // namespace

QString cueTime(int frames)
{
    // Splits frames into minutes, seconds and frames: 4576 frames is 01:01:01.
    return QStringLiteral("%1:%2:%3")
        .arg(frames / (60 * FramesPerSecond), 2, 10, QLatin1Char('0'))
        .arg(frames / FramesPerSecond % 60, 2, 10, QLatin1Char('0'))
        .arg(frames % FramesPerSecond, 2, 10, QLatin1Char('0'));
}

QByteArray discImageAudio(int index, int frames)
{
    constexpr int SampleRate = 44100;
    // Track 0 sounds at 220 Hz, track 1 at 440 Hz, so the tracks differ from one another.
    const double frequency = 220.0 * (index + 1);
    // Each frame holds 2352 / 4 = 588 stereo samples of two 16-bit values.
    const int samples = frames * (BytesPerFrame / 4);
    QByteArray audio(qsizetype(samples) * 4, '\0');
    for (int i = 0; i < samples; ++i) {
        const auto value = static_cast<int16_t>(std::lround(12000.0 * std::sin(2 * std::numbers::pi * frequency * i / SampleRate)));
        qToLittleEndian(value, audio.data() + 4 * i);
        // The right channel gets half the left's value, so the two channels differ as well.
        qToLittleEndian(static_cast<int16_t>(value / 2), audio.data() + 4 * i + 2);
    }
    return audio;
}

QString makeDiscImage(const QString& folder, const QString& name, const DiscImageSpec& spec)
{
    const int trackCount = int(spec.audioFrames.size()) + (spec.dataFrames > 0 ? 1 : 0);
    // A first track of 98 with three tracks would end at 100, past what a cue can number, so
    // nothing is written.
    if (trackCount == 0 || spec.firstTrack < 1 || spec.firstTrack + trackCount - 1 > 99)
        return {};
    QDir().mkpath(folder);
    const QString cuePath = folder + QLatin1Char('/') + name + QStringLiteral(".cue");
    QFile bin(folder + QLatin1Char('/') + name + QStringLiteral(".bin"));
    if (!bin.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return {};

    QString cue = QStringLiteral("FILE \"%1.bin\" BINARY\n").arg(name);
    int position = 0;
    int number = spec.firstTrack;
    const auto addTrack = [&](const char* mode, int frames) {
        cue += QStringLiteral("  TRACK %1 %2\n    INDEX 01 %3\n")
                   .arg(number++, 2, 10, QLatin1Char('0'))
                   .arg(QLatin1String(mode), cueTime(position));
        position += frames;
    };
    for (std::size_t i = 0; i < spec.audioFrames.size(); ++i) {
        if (!spec.silent && bin.write(discImageAudio(int(i), spec.audioFrames[i])) < 0)
            return {};
        addTrack("AUDIO", spec.audioFrames[i]);
    }
    if (spec.dataFrames > 0) {
        for (int f = 0; f < spec.dataFrames && !spec.silent; ++f) {
            // Data sectors are addressed from position, which is already past the audio, so their
            // headers continue the disc's addresses.
            if (bin.write(dataSector(position + f, spec.dataSectors)) < 0)
                return {};
        }
        addTrack(spec.dataSectors == DataSectors::Mode1 ? "MODE1/2352" : "MODE2/2352", spec.dataFrames);
    }
    // A silent image writes nothing and only sets the length, so the .bin reads as zeros and holds
    // no sectors on disk.
    if (spec.silent && !bin.resize(qint64(position) * BytesPerFrame))
        return {};
    bin.close();

    QFile cueFile(cuePath);
    if (!cueFile.open(QIODevice::WriteOnly | QIODevice::Truncate) || cueFile.write(cue.toUtf8()) < 0)
        return {};
    return cuePath;
}
