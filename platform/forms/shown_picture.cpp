#include "platform/forms/shown_picture.h"

#include <algorithm>
#include <vector>

namespace forms {

namespace {

// Every picture shown now, on the one UI thread, so that one can be scaled from another's copy.
// Never destroyed: a control may outlive the statics at exit.
std::vector<const ShownPicture*>& shownNow()
{
    static auto* all = new std::vector<const ShownPicture*>;
    return *all;
}

bool covers(QSize larger, QSize size)
{
    return larger.width() >= size.width() && larger.height() >= size.height();
}

} // namespace

ShownPicture::ShownPicture()
{
    shownNow().push_back(this);
}

ShownPicture::~ShownPicture()
{
    std::erase(shownNow(), this);
}

void ShownPicture::setPicture(const QPixmap& picture)
{
    // The same picture again (a grid rebuilt over the same wallpaper) keeps its copy.
    if (picture.cacheKey() != original.cacheKey())
        scaled = QPixmap();
    original = picture;
}

const QPixmap& ShownPicture::at(QSize size)
{
    if (original.isNull() || scaled.size() == size)
        return scaled;
    // The smallest copy made that is no smaller than the one wanted, and no larger than the
    // picture (never scaled up), looks the same scaled down and costs far less than the picture.
    QPixmap from = original;
    for (const ShownPicture* other : shownNow()) {
        const QPixmap& made = other->scaled;
        if (other != this && !made.isNull() && other->original.cacheKey() == original.cacheKey()
            && covers(made.size(), size) && covers(from.size(), made.size()))
            from = made;
    }
    scaled = from.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return scaled;
}

} // namespace forms
