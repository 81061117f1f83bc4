/*
 * Lays the keys out once, in twips: a number row, three staggered letter rows with punctuation
 * after them, and a row of word keys. A press becomes text and a change of Shift or Caps state by
 * the key's kind alone.
 */
#include "controls/keyboard_keys.h"

namespace keyboard {
namespace {

constexpr int keyWidth = 855;
constexpr int keyHeight = 615;
// The pitch exceeds the key width by 105, the gap between keys.
constexpr int pitch = 960;

std::vector<Key> layout()
{
    std::vector<Key> all;
    const auto add = [&](KeyKind kind, int index, const QString& caption, int left, int top, int width = keyWidth,
                         bool small = false) { all.push_back({kind, index, caption, left, top, width, keyHeight, small}); };
    for (int i = 0; i < 10; ++i) {
        // Digits run 1 to 9 and then 0, which lands at the right end: i = 9 gives 0 at 8640.
        const int digit = (i + 1) % 10;
        add(KeyKind::Numeric, digit, QString::number(digit), i * pitch, 0);
    }
    const QString rows[] = {QStringLiteral("QWERTYUIOP"), QStringLiteral("ASDFGHJKL"), QStringLiteral("ZXCVBNM")};
    const int rowLeft[] = {240, 480, 720};
    for (int r = 0; r < 3; ++r)
        for (int i = 0; i < rows[r].size(); ++i) {
            const QChar letter = rows[r][i];
            // Each letter's index is its place in the alphabet, so Q is 17; each row starts 240
            // twips further right than the one above.
            add(KeyKind::Alpha, letter.unicode() - 'A' + 1, QString(letter), rowLeft[r] + i * pitch, 720 * (r + 1));
        }
    add(KeyKind::Hyphen, 0, QStringLiteral("-"), 9120, 1440);
    add(KeyKind::Comma, 0, QStringLiteral(","), 7440, 2160);
    add(KeyKind::Dot, 0, QStringLiteral("."), 8400, 2160);
    add(KeyKind::Apost, 0, QStringLiteral("'"), 9360, 2160);
    add(KeyKind::Shift, 0, QStringLiteral("Shift"), 300, 2880, 1275, true);
    add(KeyKind::Space, 0, QString(), 1680, 2880, 5175);
    add(KeyKind::BackSpace, 0, QStringLiteral("BackSp"), 6960, 2880, 1095, true);
    add(KeyKind::Enter, 0, QStringLiteral("Search"), 8160, 2880, 1875, true);
    add(KeyKind::Shift, 1, QStringLiteral("Shift"), 780, 3990, 1815, true);
    add(KeyKind::CapsLock, 0, QStringLiteral("Caps"), 3420, 4050, keyWidth, true);
    return all;
}

} // namespace

const std::vector<Key>& keys()
{
    static const std::vector<Key> all = layout();
    return all;
}

std::optional<QString> State::text(const Key& key) const
{
    switch (key.kind) {
    case KeyKind::Alpha:
        // Caps or Shift alone gives capitals, and both together cancel: with Caps and Shift on, Q
        // gives q.
        return CapsLock != Shift ? key.caption.toUpper() : key.caption.toLower();
    case KeyKind::Numeric:
        return QString::number(key.index);
    case KeyKind::Space:
        return QStringLiteral(" ");
    case KeyKind::Comma:
    case KeyKind::Dot:
    case KeyKind::Hyphen:
    case KeyKind::Apost:
        return key.caption;
    case KeyKind::BackSpace:
        return QStringLiteral("BS");
    case KeyKind::Enter:
        return QStringLiteral("CR");
    case KeyKind::Shift:
    case KeyKind::CapsLock:
        break;
    }
    return std::nullopt;
}

void State::afterPress(const Key& key)
{
    // A Shift press toggles even when Shift is on, and a letter turns it off; other keys leave it
    // as it is.
    if (key.kind == KeyKind::Shift || (key.kind == KeyKind::Alpha && Shift))
        Shift = !Shift;
    else if (key.kind == KeyKind::CapsLock)
        CapsLock = !CapsLock;
}

} // namespace keyboard
