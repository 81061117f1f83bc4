/*
 * Encodes a QImage as a GIF89a file. Each pixel is mapped to the nearest entry of a fixed
 * 256-colour palette and sent as a 9-bit literal code, with periodic clear codes. BitPacker packs
 * the codes into bytes, which are split into length-prefixed sub-blocks and written to the file in
 * one go.
 */
#include "assets/artwork/gif_writer.h"

#include <QFile>
#include <array>
#include <cstdint>
#include <vector>

namespace artwork {
namespace {

// 6×6×6 colour cube plus 40 greys: good enough for the buttons' shapes and gradients.
std::array<QRgb, 256> palette()
{
    // The colour cube (steps of 51) fills indices 0–215; the second loop fills 216–255 with 40
    // greys from 6 to 240.
    std::array<QRgb, 256> p{};
    int i = 0;
    for (int r = 0; r < 6; ++r)
        for (int g = 0; g < 6; ++g)
            for (int b = 0; b < 6; ++b)
                p[i++] = qRgb(r * 51, g * 51, b * 51);
    for (int k = 0; i < 256; ++i, ++k)
        p[i] = qRgb(6 + k * 6, 6 + k * 6, 6 + k * 6);
    return p;
}

int nearest(const std::array<QRgb, 256>& p, QRgb c)
{
    int best = 0;
    long bestDistance = -1;
    for (int i = 0; i < 256; ++i) {
        const long dr = qRed(p[i]) - qRed(c), dg = qGreen(p[i]) - qGreen(c), db = qBlue(p[i]) - qBlue(c);
        // Squared distance weighted 3:4:2 for red, green and blue, searched over all 256 entries;
        // ties keep the lower index.
        const long d = dr * dr * 3 + dg * dg * 4 + db * db * 2;
        if (bestDistance < 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    return best;
}

// Packs codes of a fixed 9-bit width, least significant bit first.
class BitPacker {
public:
    void put(int code)
    {
        // For example, put(256) emits byte 0x00 and leaves one bit pending; then put(5) gives 5<<1
        // | 1 = 11, emitting 0x0B with two zero bits pending. At most 16 bits are ever held.
        accumulator |= uint32_t(code) << bits;
        bits += 9;
        while (bits >= 8) {
            bytes.push_back(uint8_t(accumulator & 0xFF));
            accumulator >>= 8;
            bits -= 8;
        }
    }
    std::vector<uint8_t> finish()
    {
        // Flushes the partial last byte, padded with zero bits.
        if (bits > 0)
            bytes.push_back(uint8_t(accumulator & 0xFF));
        return bytes;
    }

private:
    uint32_t accumulator = 0;
    int bits = 0;
    std::vector<uint8_t> bytes;
};

} // namespace

bool writeGif(const QImage& source, const QString& path)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB32);
    const auto colours = palette();
    QByteArray out("GIF89a");
    auto word = [&out](int v) { out.append(char(v & 0xFF)).append(char((v >> 8) & 0xFF)); };
    word(image.width());
    word(image.height());
    // Packed field: global table present, 8-bit colour resolution, and size field 7, meaning
    // 2^(7+1) = 256 entries. Then come background index 0 and no aspect ratio.
    out.append(char(0xF7)).append(char(0)).append(char(0)); // global table of 256 colours
    for (QRgb c : colours)
        out.append(char(qRed(c))).append(char(qGreen(c))).append(char(qBlue(c)));
    // Image descriptor at the origin covering the whole picture, with no local table and no
    // interlacing.
    out.append(',');
    word(0);
    word(0);
    word(image.width());
    word(image.height());
    out.append(char(0));
    out.append(char(8)); // minimum code size

    // Every pixel is sent as a literal code; a clear code before the table would grow
    // past 9 bits keeps the width fixed, which every decoder accepts.
    constexpr int clearCode = 256, endCode = 257, literalsPerClear = 254;
    BitPacker packer;
    // Starting at the limit makes the first code a clear code.
    int sinceClear = literalsPerClear;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (sinceClear == literalsPerClear) {
                packer.put(clearCode);
                sinceClear = 0;
            }
            packer.put(nearest(colours, row[x]));
            ++sinceClear;
        }
    }
    packer.put(endCode);
    const auto data = packer.finish();
    // Sub-blocks hold at most 255 bytes each; for example, 600 bytes become 255, 255 and 90.
    for (size_t i = 0; i < data.size(); i += 255) {
        const size_t n = std::min<size_t>(255, data.size() - i);
        out.append(char(n));
        out.append(reinterpret_cast<const char*>(data.data() + i), qsizetype(n));
    }
    // A zero-length block ends the image data and ';' is the trailer.
    out.append(char(0)).append(';');

    QFile file(path);
    // Returns false when the file can't be opened or fewer bytes than were built get written.
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(out) == out.size();
}

} // namespace artwork
