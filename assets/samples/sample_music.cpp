/*
 * Synthesises each sample track from its seed as plucked-string arpeggios, turns the mono sound
 * into normalised 16-bit stereo, encodes it to MP3 with LAME and then tags the finished file with
 * TagLib. writeTrack drives that chain in the order compose, toStereo, encode, tag, because the
 * tags go into the file that encode has already written and closed. sampleAlbums holds the one
 * list of albums every caller shares. A given seed always yields the same piece, because the noise
 * generator is seeded from it.
 */
#include "assets/samples/sample_music.h"

#include <lame/lame.h>
#include <taglib/id3v2tag.h>
#include <taglib/mpegfile.h>
#include <taglib/tstring.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>

namespace samples {
namespace {

constexpr int sampleRate = 44100;
constexpr double pieceSeconds = 8.0;

// A plucked string (Karplus–Strong): a burst of noise circulating through a damped delay line.
void pluck(std::vector<float>& out, size_t start, double frequency, double gain, std::mt19937& noise)
{
    // One pass through the delay line is one period of the tone: at 440 Hz, 44100 / 440 gives 100
    // samples. The floor of 2 keeps the neighbour averaging below working.
    const size_t period = std::max<size_t>(2, size_t(sampleRate / frequency));
    std::vector<float> line(period);
    std::uniform_real_distribution<float> burst(-1.f, 1.f);
    for (auto& s : line)
        s = burst(noise);
    // A note rings for at most 2.5 s (110250 samples) and is cut at the buffer's end; start must
    // not be past out.size().
    const size_t length = std::min(out.size() - start, size_t(sampleRate * 2.5));
    for (size_t i = 0; i < length; ++i) {
        const size_t k = i % period;
        const float next = line[(k + 1) % period];
        const float value = line[k];
        out[start + i] += float(gain) * value;
        // Averaging each sample with its neighbour and scaling by just under one half softens the
        // tone and makes it die away on every pass.
        line[k] = 0.4985f * (value + next);
    }
}

double noteFrequency(int semitonesFromA4)
{
    // Equal temperament: 0 gives 440 Hz, 12 gives 880 Hz and -9 gives about 261.6 Hz.
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

// Arpeggios over a I–vi–IV–V progression with a bass note on each bar.
std::vector<float> compose(int seed)
{
    std::vector<float> mono(size_t(sampleRate * pieceSeconds), 0.f);
    std::mt19937 noise(unsigned(seed) * 7919u + 17u);
    const int key = -9 + seed % 5; // C to E below A4
    const std::array<std::array<int, 3>, 4> chords{{{0, 4, 7}, {9, 12, 16}, {5, 9, 12}, {7, 11, 14}}};
    const std::array<int, 8> pattern = seed % 2 ? std::array<int, 8>{0, 1, 2, 1, 0, 2, 1, 2}
                                                : std::array<int, 8>{0, 2, 1, 2, 0, 1, 2, 1};
    // At 104 beats a minute, an eighth lasts about 0.288 s.
    const double eighth = 60.0 / 104.0 / 2.0;
    const int eighthsPerBar = 8;
    // 8 / 0.288 gives 27 whole eighths; four fewer leaves the last notes room to ring into the
    // fade.
    const int totalEighths = int(pieceSeconds / eighth) - 4;
    for (int n = 0; n < totalEighths; ++n) {
        // The chord changes every eight eighths, that is once per bar.
        const auto& chord = chords[(n / eighthsPerBar) % chords.size()];
        const size_t at = size_t(n * eighth * sampleRate);
        pluck(mono, at, noteFrequency(key + chord[pattern[n % 8]]), 0.32, noise);
        // The first eighth of each bar also gets the chord's root two octaves lower, louder than
        // the arpeggio.
        if (n % eighthsPerBar == 0)
            pluck(mono, at, noteFrequency(key + chord[0] - 24), 0.45, noise);
    }
    // Fade the last second so the piece ends rather than stops.
    const size_t fade = sampleRate;
    // The last 44100 samples are scaled linearly from 1 down towards 0.
    for (size_t i = 0; i < fade; ++i)
        mono[mono.size() - fade + i] *= float(fade - i) / float(fade);
    return mono;
}

std::vector<short> toStereo(const std::vector<float>& mono)
{
    float peak = 0.f;
    for (float s : mono)
        peak = std::max(peak, std::fabs(s));
    // Scales the loudest sample to 80% of full scale: a peak of 2.0 gives 0.8 * 32767 / 2 ≈ 13107.
    // Silence gives a scale of 0 and all-zero output.
    const float scale = peak > 0 ? 0.8f * 32767.f / peak : 0.f;
    std::vector<short> pcm(mono.size() * 2);
    for (size_t i = 0; i < mono.size(); ++i) {
        // A short delay on the right channel widens the sound.
        const float left = mono[i];
        // A 0.8/0.2 mix cannot exceed the peak, so the right channel also stays within the 16-bit
        // range. The first 600 samples have nothing to delay and are copied as they are.
        const float right = i >= 600 ? 0.8f * mono[i] + 0.2f * mono[i - 600] : mono[i];
        pcm[2 * i] = short(left * scale);
        pcm[2 * i + 1] = short(right * scale);
    }
    return pcm;
}

bool encode(const std::vector<short>& pcm, const QString& path)
{
    // The deleters release both the encoder and the file on every return path.
    std::unique_ptr<lame_global_flags, decltype(&lame_close)> lame(lame_init(), &lame_close);
    if (!lame)
        return false;
    lame_set_in_samplerate(lame.get(), sampleRate);
    lame_set_num_channels(lame.get(), 2);
    lame_set_brate(lame.get(), 128);
    lame_set_quality(lame.get(), 3);
    if (lame_init_params(lame.get()) < 0)
        return false;
    // "w+b": the encoder re-reads the file to write the header that gives players the exact length.
    std::unique_ptr<FILE, decltype(&fclose)> file(fopen(path.toLocal8Bit().constData(), "w+b"), &fclose);
    if (!file)
        return false;
    const int frames = int(pcm.size() / 2);
    // This is LAME's worst-case output size: for 352800 frames, 1.25 * 352800 + 7200 = 448200
    // bytes. The flush below reuses the same buffer.
    std::vector<unsigned char> buffer(size_t(1.25 * frames + 7200));
    // The const_cast is needed only because LAME's signature takes a non-const pointer.
    int n = lame_encode_buffer_interleaved(lame.get(), const_cast<short*>(pcm.data()), frames, buffer.data(),
                                           int(buffer.size()));
    if (n < 0 || fwrite(buffer.data(), 1, size_t(n), file.get()) != size_t(n))
        return false;
    n = lame_encode_flush(lame.get(), buffer.data(), int(buffer.size()));
    if (n < 0 || fwrite(buffer.data(), 1, size_t(n), file.get()) != size_t(n))
        return false;
    lame_mp3_tags_fid(lame.get(), file.get());
    return fflush(file.get()) == 0;
}

TagLib::String utf8(const QString& text)
{
    return TagLib::String(text.toUtf8().constData(), TagLib::String::UTF8);
}

bool tag(const Album& album, int number, const QString& path)
{
    TagLib::MPEG::File file(path.toLocal8Bit().constData());
    if (!file.isValid())
        return false;
    // Passing true creates an ID3v2 tag when the file has none.
    TagLib::ID3v2::Tag* id3 = file.ID3v2Tag(true);
    id3->setTitle(utf8(album.tracks[size_t(number - 1)].title));
    id3->setArtist(utf8(album.artist));
    id3->setAlbum(utf8(album.title));
    id3->setGenre(utf8(album.genre));
    id3->setTrack(unsigned(number));
    id3->setYear(2026);
    // Keeps only the ID3v2 tag, written as version 2.3, and removes any other kinds of tag from
    // the file.
    return file.save(TagLib::MPEG::File::ID3v2, TagLib::File::StripOthers, TagLib::ID3v2::v3);
}

} // namespace

QString Album::trackFileName(int number, const QString& title)
{
    // Pads the number to two digits, so 3 and "Slow Tide" give "03.  Slow Tide.mp3".
    return QStringLiteral("%1.  %2.mp3").arg(number, 2, 10, QLatin1Char('0')).arg(title);
}

const std::vector<Album>& sampleAlbums()
{
    // Built on the first call and returned by reference, so every caller walks the same albums in
    // the same order. Seeds 1 to 4 give four different keys.
    static const std::vector<Album> albums{
        {QStringLiteral("Nadia Verel"), QStringLiteral("Morning Circuits"), QStringLiteral("Ambient"), 200,
         {{QStringLiteral("Harbour Lights"), 1}, {QStringLiteral("Paper Lanterns"), 2}}},
        {QStringLiteral("Orla Benn"), QStringLiteral("Glass Rivers"), QStringLiteral("Folk"), 25,
         {{QStringLiteral("Northern Line"), 3}, {QStringLiteral("Slow Tide"), 4}}},
    };
    return albums;
}

bool writeTrack(const Album& album, int number, const QString& path)
{
    // at() throws std::out_of_range for any number outside 1 to tracks.size().
    const auto& track = album.tracks.at(size_t(number - 1));
    // Because of &&, a failed encode is never tagged.
    return encode(toStereo(compose(track.seed)), path) && tag(album, number, path);
}

} // namespace samples
