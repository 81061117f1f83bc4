// Pictures of the drawn controls at 0, 50 and 100 for people to look at, written to the test
// output folder four times enlarged. What a look would catch first is checked too: a control
// whose picture does not follow its value.

#include "controls/fader.h"
#include "controls/slider.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <gtest/gtest.h>
#include <map>
#include <vector>

namespace {

// Scales by four with nearest-pixel sampling so each pixel stays a sharp block, then saves a PNG
// in the test output folder. A failed save fails the test and names the path, and the ASSERT
// returns from this helper only.
void writeEnlarged(const QImage& image, const QString& name)
{
    const QString path = QDir(testOutputFolder()).filePath(name + ".png");
    const QImage enlarged = image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_TRUE(enlarged.save(path)) << path.toStdString();
}

TEST(ControlGallery, EachControlIsWrittenAtThreeValuesAndDrawnByItsValue)
{
    QWidget host;
    host.resize(800, 800);
    host.show();
    // Keyed by file name stem; each vector collects the pictures in the value loop's order, 0, 50
    // and 100.
    std::map<QString, std::vector<QImage>> picturesByControl; // at 0, 50 and 100
    for (int value : {0, 50, 100}) {
        // Zero-padded to three digits, giving -000, -050 and -100.
        const QString suffix = QString("-%1").arg(value, 3, 10, QChar('0'));
        for (int style : {0, 1}) {
            Slider slider(&host);
            slider.show();
            slider.readProperties(QVariantMap{{"value", value}, {"min", 0}, {"style", style}});
            // Sized after loading: style 1 stands 20 by 150 and style 0 lies 273 by 20.
            slider.resize(style ? QSize(20, 150) : QSize(273, 20));
            const QString name = style ? "slider-vertical" : "slider-horizontal";
            picturesByControl[name].push_back(slider.image());
            writeEnlarged(slider.image(), name + suffix);
        }
        for (int style : {0, 1})
            for (int size : {0, 1}) {
                Fader fader(&host);
                fader.show();
                fader.readProperties(QVariantMap{{"style", style}, {"halfmark", true}, {"tickmarkcnt", 10},
                                                 {"butsz", size}, {"value", value}});
                // Fader style 1 lies 122 by 22 and style 0 stands 22 by 122.
                fader.resize(style ? QSize(122, 22) : QSize(22, 122));
                const QString name = QString("fader-%1-%2").arg(style ? "horizontal" : "vertical",
                                                               size ? "large" : "small");
                picturesByControl[name].push_back(fader.image());
                writeEnlarged(fader.image(), name + suffix);
            }
    }
    // Each control must yield three pictures, the first not null and all three pairwise different,
    // so a control that ignores its value fails.
    for (const auto& [name, pictures] : picturesByControl) {
        SCOPED_TRACE(name.toStdString());
        ASSERT_EQ(pictures.size(), 3u);
        EXPECT_FALSE(pictures[0].isNull());
        EXPECT_NE(pictures[0], pictures[1]);
        EXPECT_NE(pictures[1], pictures[2]);
        EXPECT_NE(pictures[0], pictures[2]);
    }
}

} // namespace
