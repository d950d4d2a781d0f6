#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QSlider>

#include "widgets/rich_slider.h"

namespace {

// The band above the groove, where the scale is.
QImage scaleOf(RichSlider& slider) {
    const QRect band(0, 0, slider.width(), slider.slider()->geometry().top());
    return slider.grab(band).toImage().convertToFormat(QImage::Format_RGB32);
}

// A slider of `width` in `font`, shown.
void showAt(RichSlider& slider, int width, const QFont& font) {
    slider.setFont(font);
    slider.resize(width, slider.height());
    slider.show();
    QApplication::processEvents();
}

// The slider keeps its scale as it last drew it: at another width, or in another font, it draws
// it again and looks as a slider that only ever had that width and font.
TEST(RichSliderTest, TheScaleFollowsTheWidthAndTheFont) {
    const QStringList labels = {QStringLiteral("0"), QStringLiteral("127")};
    RichSlider kept(0, 127, 10, labels);
    auto font = kept.font();
    showAt(kept, 500, font);
    const int narrower = kept.slider()->width();
    scaleOf(kept);

    showAt(kept, 700, font);
    RichSlider wider(0, 127, 10, labels);
    showAt(wider, 700, font);
    ASSERT_GT(kept.slider()->width(), narrower);
    EXPECT_EQ(scaleOf(kept), scaleOf(wider));

    font.setBold(true);
    showAt(kept, 700, font);
    RichSlider bold(0, 127, 10, labels);
    showAt(bold, 700, font);
    EXPECT_EQ(scaleOf(kept), scaleOf(bold));
}

}  // namespace
