// Pictures of the drawn controls at 0, 50 and 100 for people to look at, written to the test
// output folder four times enlarged.

#include "controls/fader.h"
#include "controls/slider.h"
#include "tests/support/temp_environment.h"

#include <QDir>
#include <gtest/gtest.h>

namespace {

void writeEnlarged(const QImage& image, const QString& name)
{
    const QString path = QDir(testOutputFolder()).filePath(name + ".png");
    const QImage enlarged = image.scaled(image.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    ASSERT_TRUE(enlarged.save(path)) << path.toStdString();
    EXPECT_EQ(QImage(path).convertToFormat(QImage::Format_RGB32), enlarged.convertToFormat(QImage::Format_RGB32));
}

TEST(ControlGallery, WritesEachControlAtThreeValues)
{
    QWidget host;
    host.resize(800, 800);
    host.show();
    for (int value : {0, 50, 100}) {
        const QString suffix = QString("-%1").arg(value, 3, 10, QChar('0'));
        for (int style : {0, 1}) {
            Slider slider(&host);
            slider.show();
            slider.readProperties(QVariantMap{{"value", value}, {"min", 0}, {"style", style}});
            slider.resize(style ? QSize(20, 150) : QSize(273, 20));
            writeEnlarged(slider.image(), (style ? "slider-vertical" : "slider-horizontal") + suffix);
        }
        for (int style : {0, 1})
            for (int size : {0, 1}) {
                Fader fader(&host);
                fader.show();
                fader.readProperties(QVariantMap{{"style", style}, {"halfmark", true}, {"tickmarkcnt", 10},
                                                 {"butsz", size}, {"value", value}});
                fader.resize(style ? QSize(122, 22) : QSize(22, 122));
                const QString name = QString("fader-%1-%2").arg(style ? "horizontal" : "vertical",
                                                               size ? "large" : "small");
                writeEnlarged(fader.image(), name + suffix);
            }
    }
}

} // namespace
