// The look of each control, in each of its states, at pixel ratios 1, 1.5 and 2, against reviewed
// pictures in tests/ui/style_pictures/: a change of look is a change of those pictures, reviewed
// like any other. KESTOVAR_WRITE_STYLE_PICTURES=folder writes the pictures this build draws into
// that folder, for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <functional>
#include <memory>

#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/editable_label.h"
#include "widgets/highlight_button.h"
#include "widgets/label_button.h"
#include "widgets/style_property.h"

namespace {

// One entry per reviewed picture. `name` is the stem of the picture's file name, so every name
// must be unique. `size` is the geometry the control gets inside its window. A new `size` changes
// the drawn picture's size, and mismatch then counts the picture as wholly different.
struct Control {
    const char* name;
    QSize size;
    // Makes the control, in its state, in `window`.
    std::function<QWidget*(QWidget* window)> make;
};

// Sets the caption and returns the same button, so that a control can be made and captioned in one
// expression inside a lambda.
QPushButton* captioned(QPushButton* button, const char* caption) {
    button->setText(QString::fromLatin1(caption));
    return button;
}

// The static is built on the first call. It holds only names, sizes and lambdas; the widgets are
// made afresh inside each drawing, with that drawing's window as their parent.
const std::vector<Control>& controls() {
    static const std::vector<Control> all = {
        {"click_button",
         {90, 30},
         [](QWidget* w) {
             auto* b = new ClickButton(QStringLiteral("Save"), w);
             // The click_button_disabled entry differs from this one only in having no action set.
             b->setAction([] {});
             return b;
         }},
        {"click_button_disabled",
         {90, 30},
         [](QWidget* w) { return new ClickButton(QStringLiteral("Save"), w); }},
        {"click_button_hover",
         {90, 30},
         [](QWidget* w) {
             auto* b = new ClickButton(QStringLiteral("Save"), w);
             b->setAction([] {});
             // Marks the widget as under the mouse without a real cursor, so it is drawn in its
             // hovered state.
             b->setAttribute(Qt::WA_UnderMouse);
             return b;
         }},
        {"check_button",
         {90, 30},
         [](QWidget* w) { return captioned(new CheckButton({}, w), "Linked"); }},
        {"check_button_checked",
         {90, 30},
         [](QWidget* w) {
             auto* b = captioned(new CheckButton({}, w), "Linked");
             b->setChecked(true);
             return b;
         }},
        {"highlight_button_disabled",
         {150, 30},
         [](QWidget* w) { return new HighlightButton(QStringLiteral("Factory reset"), w); }},
        {"label_button",
         {150, 30},
         [](QWidget* w) { return new LabelButton(QStringLiteral("Version: 1.0"), w); }},
        {"unwritten_button",
         {90, 30},
         [](QWidget* w) {
             auto* b = new ClickButton(QStringLiteral("Write"), w);
             b->setAction([] {});
             // The same button as click_button, with the "unwritten" style property added, so the
             // two pictures differ only in what that property changes.
             StyleProperty::set(b, "unwritten", true);
             return b;
         }},
        {"channel_button_in_list",
         {66, 28},
         [](QWidget* w) {
             auto* b = new QPushButton(QStringLiteral("Mid L"), w);
             b->setObjectName(QStringLiteral("channelButton"));
             StyleProperty::set(b, "inList", true);
             return b;
         }},
        {"check_box",
         {120, 22},
         [](QWidget* w) { return new QCheckBox(QStringLiteral("Standby"), w); }},
        {"check_box_checked",
         {120, 22},
         [](QWidget* w) {
             auto* b = new QCheckBox(QStringLiteral("Standby"), w);
             b->setChecked(true);
             return b;
         }},
        {"check_box_disabled",
         {120, 22},
         [](QWidget* w) {
             auto* b = new QCheckBox(QStringLiteral("Standby"), w);
             b->setEnabled(false);
             return b;
         }},
        {"field", {70, 24}, [](QWidget* w) { return new QLineEdit(QStringLiteral("-3.00"), w); }},
        {"field_disabled",
         {70, 24},
         [](QWidget* w) {
             auto* f = new QLineEdit(QStringLiteral("-3.00"), w);
             f->setEnabled(false);
             return f;
         }},
        {"name_selected",
         {60, 22},
         [](QWidget* w) {
             auto* l = new EditableLabel(w);
             l->setLabel(QStringLiteral("Mid L"));
             l->setSelected(true);
             return l;
         }},
        {"combo_box",
         {130, 28},
         [](QWidget* w) {
             auto* c = new QComboBox(w);
             c->addItem(QStringLiteral("High Level"));
             return c;
         }},
        {"combo_box_not_live",
         {130, 28},
         [](QWidget* w) {
             auto* c = new QComboBox(w);
             c->addItem(QStringLiteral("Mode 1"));
             StyleProperty::set(c, "live", false);
             return c;
         }},
        {"combo_box_unwritten",
         {130, 28},
         [](QWidget* w) {
             auto* c = new QComboBox(w);
             c->addItem(QStringLiteral("Mode 1"));
             StyleProperty::set(c, "unwritten", true);
             return c;
         }},
        {"progress_bar",
         {120, 6},
         [](QWidget* w) {
             auto* p = new QProgressBar(w);
             p->setTextVisible(false);
             p->setValue(40);
             return p;
         }},
        {"tool_button_hover",
         {26, 26},
         [](QWidget* w) {
             auto* t = new QToolButton(w);
             t->setText(QStringLiteral("+"));
             t->setAttribute(Qt::WA_UnderMouse);
             return t;
         }},
        {"dialog_panel",
         {80, 40},
         [](QWidget* w) {
             auto* p = new QWidget(w);
             p->setObjectName(QStringLiteral("dialogPanel"));
             // A plain QWidget paints its style-sheet background only with this attribute; without
             // it the panel would show only the window behind it.
             p->setAttribute(Qt::WA_StyledBackground);
             return p;
         }},
        {"toast",
         {120, 36},
         [](QWidget* w) {
             auto* t = new QLabel(QStringLiteral("Preset saved"), w);
             t->setObjectName(QStringLiteral("toast"));
             t->setAlignment(Qt::AlignCenter);
             return t;
         }},
    };
    return all;
}

QString pictureName(const Control& control, qreal ratio) {
    return QStringLiteral("%1@%2x.png").arg(QLatin1String(control.name)).arg(ratio);
}

QImage drawn(const Control& control, qreal ratio) {
    QWidget window;
    // The window is 8 pixels larger each way and the control sits at (4, 4), leaving a 4-pixel
    // margin of window background. For example, field at 70×24 gets a 78×32 window, which at ratio
    // 1.5 becomes a 117×48 image.
    window.resize(control.size + QSize(8, 8));
    auto* widget = control.make(&window);
    widget->setGeometry(QRect(QPoint(4, 4), control.size));
    // Both are polished before the render, so that the style and its sheet apply to the first
    // paint.
    window.ensurePolished();
    widget->ensurePolished();
    QImage image(window.size() * ratio, QImage::Format_ARGB32_Premultiplied);
    // With this ratio, render draws in logical coordinates and the image holds ratio-times the
    // detail.
    image.setDevicePixelRatio(ratio);
    // A new QImage's pixels are uninitialised, so the background is filled first. Otherwise the
    // margin and any pixel the widgets leave unpainted would vary from run to run.
    image.fill(window.palette().color(QPalette::Window));
    window.render(&image);
    return image;
}

// The share of pixels whose colour is off by more than a small tolerance in any channel: text
// and antialiased edges may round a level or two otherwise on another machine.
double mismatch(const QImage& drawn, const QImage& reference) {
    if (drawn.size() != reference.size()) {
        // Any difference in size returns 1, which is far over the 0.02 the test allows.
        return 1;
    }
    int off = 0;
    for (int y = 0; y < drawn.height(); ++y) {
        for (int x = 0; x < drawn.width(); ++x) {
            const auto a = drawn.pixelColor(x, y);
            const auto b = reference.pixelColor(x, y);
            const int difference =
                std::max({std::abs(a.red() - b.red()), std::abs(a.green() - b.green()),
                          std::abs(a.blue() - b.blue())});
            // Alpha is not compared. A pixel counts only if some channel is off by 25 or more.
            off += difference > 24 ? 1 : 0;
        }
    }
    // For a 78×32 picture (2496 pixels), 0.02 allows 49 off pixels, while 50 gives about 0.02003
    // and fails.
    return double(off) / (drawn.width() * drawn.height());
}

TEST(StylePictures, EachControlAndStateLooksAsReviewedAtEveryRatio) {
    // KESTOVAR_STYLE_PICTURES must be defined when this file is compiled, as the folder of
    // reviewed pictures.
    const QDir references(QStringLiteral(KESTOVAR_STYLE_PICTURES));
    const auto writeTo = qEnvironmentVariable("KESTOVAR_WRITE_STYLE_PICTURES");
    for (const auto& control : controls()) {
        for (const qreal ratio : {1.0, 1.5, 2.0}) {
            const auto image = drawn(control, ratio);
            const auto name = pictureName(control, ratio);
            // Pictures are written before the comparison and whatever its result. If a reviewed
            // picture is absent, this build's version is still saved. The ASSERT below then ends
            // the test, so later controls and ratios are neither drawn nor written.
            if (!writeTo.isEmpty()) {
                QDir().mkpath(writeTo);
                image.save(QDir(writeTo).filePath(name));
            }
            const QImage reference(references.filePath(name));
            ASSERT_FALSE(reference.isNull()) << "no reviewed picture " << name.toStdString();
            // The drawn image is converted to the format the PNG loaded as, so that pixelColor
            // reads both images the same way.
            EXPECT_LE(mismatch(image.convertToFormat(reference.format()), reference), 0.02)
                << name.toStdString();
        }
    }
}

}  // namespace
