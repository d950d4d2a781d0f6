/*
 * Gives the application's widgets a dark look as a proxy over the Fusion style, choosing fonts,
 * colours, padding and shapes by each widget's object name, its parent's name and the properties
 * "kind", "unwritten", "live", "selected" and "inList". polish sets fonts, label palettes and
 * hover once per widget; the draw overrides paint buttons, fields, combo boxes, progress bars,
 * frames and backgrounds, handing everything else to Fusion. Rounded shapes go through
 * paintRounded, which keeps drawn pictures in the global pixmap cache under compact keys, and
 * one-line captions are kept as prepared static texts. The constructor opens the fonts its rules
 * and extra sizes name before any widget shows.
 */
#include "widgets/dark_style.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QFontMetricsF>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyleFactory>
#include <QStyleOption>
#include <QToolButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

namespace {

// Indexed by the value of DarkStyle::Colour, so the entries must stay in the order of that enum.
constexpr std::array<QRgb, 33> colours = {
    0xff029de0,  // accent
    0xff1e1f22,  // page
    0xff141518,  // bar
    0xff18191c,  // toolBar
    0xff26282c,  // panel
    0xff2b2d31,  // field
    0xff222326,  // fieldOff
    0xff5b5f66,  // border
    0xff3a3c40,  // line
    0xffffffff,  // text
    0xff7a7a7a,  // dimText
    0xff9a9a9a,  // unitText
    0xffffcc80,  // note
    0xffff8a80,  // problem
    0xffc42b1c,  // danger
    0x28ffffff,  // soft
    0xde000000,  // toast
    0x61ffffff,  // curve
    0xff607d8b,  // marker
    0x61000000,  // shade
    0xaa000000,  // backing
    0x8a000000,  // dimming
    0x0effffff,  // faint
    0xff4caf50,  // on
    0xff45474c,  // handle
    0xffffca28,  // phase
    0xffbdbdbd,  // measured
    0xff69f0ae,  // predicted
    0xfffff59d,  // target
    0xffff5252,  // difference
    0xffea80fc,  // seatSum
    0xff84ffff,  // analyser
};

// Colours handed out to output channels in turn; outputColour wraps around this list.
constexpr std::array<QRgb, 16> outputColours = {
    0xffef5350, 0xff66bb6a, 0xffab47bc, 0xffff7043, 0xff26c6da, 0xffec407a, 0xff9ccc65, 0xff7e57c2,
    0xffffa726, 0xff26a69a, 0xffd4e157, 0xffa1887f, 0xff90a4ae, 0xfff48fb1, 0xff80cbc4, 0xffce93d8};

using C = DarkStyle::Colour;

bool named(const QWidget* widget, std::string_view name) {
    // A null widget matches no name, so every helper that tests a parent is safe when there is
    // none.
    return widget != nullptr && widget->objectName() == QLatin1String(name.data(), name.size());
}

bool parentNamed(const QWidget* widget, std::string_view name) {
    return widget != nullptr && named(widget->parentWidget(), name);
}

bool flag(const QWidget* widget, const char* property) {
    return widget != nullptr && widget->property(property).toBool();
}

QString kindOf(const QWidget* widget) {
    return widget != nullptr ? widget->property("kind").toString() : QString();
}

// Values the processor told before it went away are drawn as not live.
bool notLive(const QWidget* widget) {
    // Only a widget carrying a "live" property set to false is not live; without the property it
    // is drawn as live.
    return widget != nullptr && widget->property("live").isValid() && !flag(widget, "live");
}

// The pixel size and weight of each kind of text, by the widget's name or its box's.
struct FontRule {
    std::string_view name;
    std::string_view parent;
    int size;
    QFont::Weight weight = QFont::Normal;
};

// The first rule that matches wins, so the "entryField" rules tied to a box stand before the one
// for any box: an entry field in "gainBox" gets 9 pixels, one elsewhere 11.
constexpr std::array<FontRule, 18> fontRules = {{
    {"dialogTitle", {}, 17, QFont::Medium},
    {"filterTitle", {}, 16, QFont::Bold},
    {"panelTitle", {}, 16, QFont::Bold},
    {"passwordField", {}, 20},
    {"nameField", {}, 12},
    {"distanceField", {}, 12},
    {"distanceEntry", {}, 14},
    {"entryUnit", {}, DarkStyle::unitTextSize},
    {"entryField", "frequencyBox", 9},
    {"entryField", "gainBox", 9},
    {"entryField", "filterBox", 14},
    {"entryField", "delayBox", 14},
    {"entryField", "volumeBox", 12},
    {"entryField", {}, 11},
    {"slopeBox", {}, 14},
    {"phaseButton", {}, 12},
    {"phaseBox", {}, 11},
    {"optionButton", {}, 14},
}};

// What tells the window's fonts apart, for the captions kept: the toolkit's own key writes out
// every attribute of the font, which took a third of drawing a caption; its hash of them is one
// number.
QString captionFontKey(const QFont& font) {
    // Written in base 36 to keep the key short; it is joined to the caption's text in
    // drawItemText.
    return QString::number(qHash(font), 36);
}

// The sizes text takes beyond the rules: buttons, combo boxes, the step buttons of the delay and
// percent boxes, the names of the EQ page's outputs, and the curve's markers, scales and names.
constexpr std::array<int, 7> otherTextSizes = {8, 10, 11, 12, 13, 14, 16};

// The rules come first; only widgets they miss fall to the sizes by class: the step buttons of the
// delay and percent boxes, then push buttons (12 pixels in the overlay bar, 14 elsewhere), then
// ValueComboBox.
std::optional<FontRule> fontRuleOf(const QWidget* widget) {
    for (const auto& rule : fontRules) {
        if (named(widget, rule.name) && (rule.parent.empty() || parentNamed(widget, rule.parent))) {
            return rule;
        }
    }
    if (qobject_cast<const QToolButton*>(widget) != nullptr) {
        if (parentNamed(widget, "delayBox")) {
            return FontRule{{}, {}, 16};
        }
        if (parentNamed(widget, "percentBox")) {
            return FontRule{{}, {}, 11};
        }
    }
    if (qobject_cast<const QPushButton*>(widget) != nullptr) {
        return FontRule{{}, {}, parentNamed(widget, "overlayBar") ? 12 : 14};
    }
    if (widget->inherits("ValueComboBox")) {
        return FontRule{{}, {}, 13};
    }
    return std::nullopt;
}

// The colour a label's text takes, by its name.
std::optional<C> labelColourOf(const QWidget* widget) {
    // Checked in order, so a name has one colour; labels named nothing here keep their palette.
    if (named(widget, "dialogNote") || named(widget, "connectionHint")) {
        return C::note;
    }
    if (named(widget, "dialogMessage")) {
        return C::problem;
    }
    if (named(widget, "entryUnit") || named(widget, "distanceField")) {
        return C::unitText;
    }
    return std::nullopt;
}

// The space around a push button's caption, by the button's name.
QSize paddingOf(const QWidget* widget) {
    if (named(widget, "recentButton") || named(widget, "abStore")) {
        return {5, 6};
    }
    if (named(widget, "abSlot") || named(widget, "historyButton")) {
        return {7, 6};
    }
    if (parentNamed(widget, "overlayBar")) {
        return {12, 2};
    }
    if (named(widget, "phaseButton")) {
        return {0, 2};
    }
    if (named(widget, "channelButton")) {
        return {0, 0};
    }
    // Every other push button gets 14 pixels beside its caption and 6 above and below.
    return {14, 6};
}

// The narrowest a drop-down list's box is, by its name.
int comboWidthOf(const QWidget* widget) {
    if (named(widget, "modeBox")) {
        return 64;
    }
    if (named(widget, "slopeBox")) {
        return 80;
    }
    if (widget != nullptr && widget->inherits("ValueComboBox")) {
        return 100;
    }
    // Plain combo boxes get 110 pixels, value combo boxes 100, the mode and slope boxes less.
    return 110;
}

// Made at every paint of a rounded shape, so its numbers are packed as characters: formatted as
// text, the key took twelve thousand instructions, more than drawing the kept picture it finds.
QString cacheKey(const char* what, const QSize& size, qreal radius, const QColor& fill,
                 const QColor& outline, qreal ratio) {
    // Radius and ratio are kept in sixty-fourths, so a radius of 4 becomes 256 and a ratio of 1.5
    // becomes 96; a missing outline counts as 0.
    const std::array<quint32, 6> fields = {static_cast<quint32>(size.width()),
                                           static_cast<quint32>(size.height()),
                                           static_cast<quint32>(std::lround(radius * 64)),
                                           fill.rgba(),
                                           outline.isValid() ? outline.rgba() : 0U,
                                           static_cast<quint32>(std::lround(ratio * 64))};
    QString key = QLatin1String(what);
    key.reserve(key.size() + 2 * static_cast<qsizetype>(fields.size()));
    for (const auto field : fields) {
        // Each 32-bit field becomes two UTF-16 characters, low half first, so every key has the
        // name followed by exactly twelve characters.
        key.append(QChar(static_cast<char16_t>(field & 0xffffU)));
        key.append(QChar(static_cast<char16_t>(field >> 16U)));
    }
    return key;
}

// From this many square pixels on, a rounded shape is drawn in pieces rather than kept whole: a
// kept picture is blended pixel by pixel, where the inside of the pieces is a plain fill.
constexpr int largeArea = 16384;

// Whether whole logical pixels are whole pixels of the device: stretched pieces meet without a
// seam only there.
bool onWholePixels(const QPainter& painter) {
    // A tolerance of a millionth lets values that are whole only within rounding count as whole.
    const auto whole = [](qreal value) { return std::abs(value - std::round(value)) < 1e-6; };
    const QTransform& transform = painter.deviceTransform();
    // Only scaling and moving are allowed, with the same whole factor on both axes and a whole
    // offset.
    return transform.type() <= QTransform::TxScale && whole(transform.m11()) &&
           transform.m11() == transform.m22() && whole(transform.dx()) && whole(transform.dy());
}

// A picture of a rounded shape whose middle rows and columns repeat, drawn over `rect`: its
// corners as they are, its one-pixel edges stretched, its inside filled with `fill`.
void paintPieces(QPainter* painter, const QRect& rect, int corner, const QPixmap& picture,
                 const QColor& fill) {
    const qreal ratio = picture.devicePixelRatio();
    const qreal side = picture.width();
    // Source rectangles are in the picture's device pixels: at a ratio of 2, a corner of 8 logical
    // pixels spans 16 of them.
    const qreal from = corner * ratio;
    // The middle strip between the corners; with a corner of 8 the pattern is 18 pixels, 36 at a
    // ratio of 2, leaving a strip of 4.
    const qreal length = side - 2 * from;
    const int x = rect.x();
    const int y = rect.y();
    const int w = rect.width();
    const int h = rect.height();
    const auto piece = [&](const QRectF& target, const QRectF& source) {
        painter->drawPixmap(target, picture, source);
    };
    // The four corners are copied at their own size, so the arcs keep their smoothing.
    piece(QRectF(x, y, corner, corner), QRectF(0, 0, from, from));
    piece(QRectF(x + w - corner, y, corner, corner), QRectF(side - from, 0, from, from));
    piece(QRectF(x, y + h - corner, corner, corner), QRectF(0, side - from, from, from));
    piece(QRectF(x + w - corner, y + h - corner, corner, corner),
          QRectF(side - from, side - from, from, from));
    // The top and bottom edges are one logical pixel tall, stretched from the pattern's middle
    // strip across the width between the corners.
    piece(QRectF(x + corner, y, w - 2 * corner, 1), QRectF(from, 0, length, ratio));
    piece(QRectF(x + corner, y + h - 1, w - 2 * corner, 1),
          QRectF(from, side - ratio, length, ratio));
    // The left and right edges are stretched the same way down the height between the corners.
    piece(QRectF(x, y + corner, 1, h - 2 * corner), QRectF(0, from, ratio, length));
    piece(QRectF(x + w - 1, y + corner, 1, h - 2 * corner),
          QRectF(side - ratio, from, ratio, length));
    // Outline-only shapes have nothing inside to fill.
    if (fill.alpha() == 0) {
        return;
    }
    // The middle band runs inside the side edges from one corner row to the other; the two bands
    // below fill between the corners above and below it, stopping one pixel short of each edge.
    painter->fillRect(QRect(x + 1, y + corner, w - 2, h - 2 * corner), fill);
    painter->fillRect(QRect(x + corner, y + 1, w - 2 * corner, corner - 1), fill);
    painter->fillRect(QRect(x + corner, y + h - corner, w - 2 * corner, corner - 1), fill);
}

qreal ratioOf(const QPainter* painter) {
    // A painter without a device is treated as drawing at a ratio of 1.
    return painter->device() != nullptr ? painter->device()->devicePixelRatioF() : 1.0;
}

}  // namespace

QColor DarkStyle::colour(Colour colour) {
    // at() checks the index against the table.
    return QColor::fromRgba(colours.at(static_cast<std::size_t>(colour)));
}

QColor DarkStyle::outputColour(int channel) {
    // Channels past the end of the table start again from the first colour: channel 17 gets the
    // colour of channel 1.
    return QColor::fromRgba(
        outputColours.at(static_cast<std::size_t>(channel) % outputColours.size()));
}

// The first text drawn in a size and weight made the toolkit match and open its font files, the
// Latin one and the Chinese one it falls back on, in the middle of a click: 8 of the 55 million
// instructions of the EQ page's first visit and 10 of the 57 million of the switch to Chinese
// (Callgrind, 1920 x 1080). Measuring a sample of both scripts in each of them here opens them
// before the window is shown; the fonts are kept so that the toolkit keeps them open.
DarkStyle::DarkStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {
    // Every size and weight named by the rules, plus the extra sizes at normal weight.
    std::vector<std::pair<int, QFont::Weight>> kinds;
    for (const auto& rule : fontRules) {
        kinds.emplace_back(rule.size, rule.weight);
    }
    for (const int size : otherTextSizes) {
        kinds.emplace_back(size, QFont::Normal);
    }
    std::sort(kinds.begin(), kinds.end());
    // Sorting first lets unique drop the repeats, so each font is opened once.
    kinds.erase(std::unique(kinds.begin(), kinds.end()), kinds.end());
    // The application font is kept too, at its own size, for text that no rule sizes.
    _fonts.push_back(QGuiApplication::font());
    for (const auto& [size, weight] : kinds) {
        auto font = QGuiApplication::font();
        font.setPixelSize(size);
        font.setWeight(weight);
        _fonts.push_back(font);
    }
    for (const auto& font : _fonts) {
        // The width is thrown away; measuring is only done so that the fonts are matched and
        // loaded now.
        QFontMetricsF(font).horizontalAdvance(QStringLiteral("0 dB Hz \u6a21\u5f0f"));
    }
}

QPalette DarkStyle::standardPalette() const {
    QPalette palette;
    palette.setColor(QPalette::Window, colour(C::page));
    // Window text is a little softer than the text of fields and buttons.
    palette.setColor(QPalette::WindowText, QColor(0xe8, 0xe8, 0xe8));
    palette.setColor(QPalette::Base, colour(C::field));
    palette.setColor(QPalette::AlternateBase, colour(C::panel));
    palette.setColor(QPalette::Text, colour(C::text));
    palette.setColor(QPalette::Button, colour(C::field));
    palette.setColor(QPalette::ButtonText, colour(C::text));
    palette.setColor(QPalette::BrightText, colour(C::text));
    palette.setColor(QPalette::Light, colour(C::border));
    palette.setColor(QPalette::Midlight, colour(C::line));
    palette.setColor(QPalette::Mid, colour(C::border));
    palette.setColor(QPalette::Dark, colour(C::line));
    palette.setColor(QPalette::Shadow, Qt::black);
    palette.setColor(QPalette::Highlight, colour(C::accent));
    palette.setColor(QPalette::HighlightedText, colour(C::text));
    palette.setColor(QPalette::Link, colour(C::accent));
    palette.setColor(QPalette::ToolTipBase, colour(C::field));
    palette.setColor(QPalette::ToolTipText, colour(C::text));
    palette.setColor(QPalette::PlaceholderText, colour(C::unitText));
    // Disabled text of every kind is dim grey, and disabled fields and buttons sit on the darker
    // field colour.
    for (const auto role : {QPalette::Text, QPalette::ButtonText, QPalette::WindowText}) {
        palette.setColor(QPalette::Disabled, role, colour(C::dimText));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, colour(C::fieldOff));
    palette.setColor(QPalette::Disabled, QPalette::Button, colour(C::fieldOff));
    return palette;
}

void DarkStyle::polish(QWidget* widget) {
    QProxyStyle::polish(widget);
    // A font set on the widget by code wins over the rule, since the rule is applied only when
    // none was set.
    if (const auto rule = fontRuleOf(widget); rule && !widget->testAttribute(Qt::WA_SetFont)) {
        auto font = widget->font();
        font.setPixelSize(rule->size);
        font.setWeight(rule->weight);
        widget->setFont(font);
    }
    if (const auto role = labelColourOf(widget)) {
        auto palette = widget->palette();
        // Both roles are set so the colour holds whichever role the label draws with.
        palette.setColor(QPalette::WindowText, colour(*role));
        palette.setColor(QPalette::Text, colour(*role));
        widget->setPalette(palette);
    }
    // Hover is drawn: the buttons' outlines light up under the mouse.
    if (qobject_cast<QPushButton*>(widget) != nullptr ||
        qobject_cast<QToolButton*>(widget) != nullptr ||
        qobject_cast<QComboBox*>(widget) != nullptr) {
        // Without this attribute the widget gets no hover repaints and the style never sees
        // State_MouseOver.
        widget->setAttribute(Qt::WA_Hover);
    }
    if (named(widget, "toast")) {
        // Styled background makes the widget's plain background go through this style's PE_Widget,
        // where the toast's rounded plate is drawn.
        widget->setAttribute(Qt::WA_StyledBackground);
        widget->setContentsMargins(18, 10, 18, 10);
    }
    if (named(widget, "outputNameFrame")) {
        widget->setContentsMargins(3, 3, 3, 3);
    }
}

void DarkStyle::paintRounded(QPainter* painter, const QRect& rect, qreal radius, const QColor& fill,
                             const QColor& outline) {
    // An empty rectangle draws nothing and makes no cache entry.
    if (rect.isEmpty()) {
        return;
    }
    const qreal ratio = ratioOf(painter);
    const auto shape = [&](QSize size) {
        // Fill and outline are captured by reference, which holds because the drawing runs within
        // this call.
        return [size, radius, &fill, &outline](QPainter& draw) {
            draw.setPen(outline.isValid() ? QPen(outline, 1) : QPen(Qt::NoPen));
            draw.setBrush(fill);
            // A one-pixel pen is inset half a pixel so it lies wholly inside the picture instead
            // of being cut at the edges.
            const qreal inset = outline.isValid() ? 0.5 : 0;
            draw.drawRoundedRect(
                QRectF(QPointF(0, 0), QSizeF(size)).adjusted(inset, inset, -inset, -inset), radius,
                radius);
        };
    };
    // The corners hold the arcs and their smoothing; an even number of pixels stays whole at a
    // ratio of 1.5 too.
    const int corner = 2 * static_cast<int>(std::ceil((radius + 1) / 2));
    const QSize pattern(2 * corner + 2, 2 * corner + 2);
    // A 200 by 40 button covers 8000 square pixels and is kept whole; a 400 by 300 panel covers
    // 120000 and is drawn in pieces, unless it is narrower or shorter than the pattern or the
    // painter is not on whole pixels.
    if (rect.width() * rect.height() < largeArea || rect.width() < pattern.width() ||
        rect.height() < pattern.height() || !onWholePixels(*painter)) {
        // The key holds the whole size, so each size of shape is kept as its own picture.
        const auto key = cacheKey("rounded", rect.size(), radius, fill, outline, ratio);
        painter->drawPixmap(rect.topLeft(),
                            cachedPicture(key, rect.size(), ratio, shape(rect.size())));
        return;
    }
    // A large shape kept whole was drawn with its smoothing on first sight (the ten shapes the
    // Atmos page first showed, its panels among them, took 3.8 of the 26 million instructions of
    // its first visit, Callgrind at 1920 x 1080) and blended pixel by pixel at every paint; its
    // corners are kept instead, and its edges and inside filled.
    const auto key = cacheKey("rounded-pieces", pattern, radius, fill, outline, ratio);
    paintPieces(painter, rect, corner, cachedPicture(key, pattern, ratio, shape(pattern)), fill);
}

QPixmap DarkStyle::cachedPicture(const QString& key, QSizeF size, qreal ratio,
                                 const std::function<void(QPainter&)>& draw) {
    QPixmap picture;
    // A picture already in the cache is returned without drawing.
    if (QPixmapCache::find(key, &picture)) {
        return picture;
    }
    // Made in device pixels and marked with the ratio, so it is drawn at its logical size without
    // scaling.
    picture = QPixmap((size * ratio).toSize());
    picture.setDevicePixelRatio(ratio);
    // Filled transparent first, since a new pixmap holds undefined pixels and the corners outside
    // the shape must stay see-through.
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    draw(painter);
    painter.end();
    QPixmapCache::insert(key, picture);
    return picture;
}

void DarkStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
    switch (element) {
        case PE_PanelButtonCommand:
            _drawButtonBevel(option, painter, widget);
            return;
        case PE_PanelLineEdit:
            _drawField(option, painter, widget);
            return;
        case PE_FrameLineEdit:
            // Nothing is drawn for the frame, since _drawField draws the field's outline itself.
            return;
        case PE_IndicatorCheckBox:
            _drawCheckIndicator(option, painter);
            return;
        case PE_PanelButtonTool: {
            // Tool buttons have no background at rest, only while hovered or pressed and enabled;
            // the close button then shows the danger colour.
            const bool lit = (option->state & (State_MouseOver | State_Sunken)) != 0 &&
                             (option->state & State_Enabled) != 0;
            if (lit) {
                paintRounded(painter, option->rect, smallRadius,
                             colour(named(widget, "closeButton") ? C::danger : C::field), {});
            }
            return;
        }
        case PE_FrameFocusRect:
            // No focus rectangle is drawn; focus shows in outlines instead.
            return;
        case PE_Widget:
            _drawWidgetBackground(option, painter, widget);
            return;
        case PE_PanelTipLabel:
            // Tooltips get a rounded field-coloured plate with a border.
            paintRounded(painter, option->rect, smallRadius, colour(C::field), colour(C::border));
            return;
        default:
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void DarkStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const {
    switch (element) {
        case CE_PushButtonBevel:
            _drawButtonBevel(option, painter, widget);
            return;
        case CE_PushButtonLabel:
            _drawButtonLabel(option, painter, widget);
            return;
        case CE_ComboBoxLabel: {
            const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            if (box == nullptr) {
                break;
            }
            auto label = *box;
            // "unwritten" wins over not live, and not live over the usual white text.
            const auto text = flag(widget, "unwritten") ? colour(C::note)
                              : notLive(widget)         ? colour(C::dimText)
                                                        : colour(C::text);
            label.palette.setColor(QPalette::ButtonText, text);
            label.palette.setColor(QPalette::Text, text);
            QProxyStyle::drawControl(element, &label, painter, widget);
            return;
        }
        case CE_ProgressBarGroove:
            paintRounded(painter, option->rect, option->rect.height() / 2.0, colour(C::line), {});
            return;
        case CE_ProgressBarContents: {
            const auto* bar = qstyleoption_cast<const QStyleOptionProgressBar*>(option);
            // A bar without a range draws nothing, which also avoids dividing by zero.
            if (bar == nullptr || bar->maximum <= bar->minimum) {
                return;
            }
            // Progress 30 in a range of 0 to 120 fills a quarter: 50 pixels of a 200-pixel groove.
            const double done =
                double(bar->progress - bar->minimum) / double(bar->maximum - bar->minimum);
            auto chunk = option->rect;
            // Clamped, so a progress outside the range never draws past the groove or backwards.
            chunk.setWidth(static_cast<int>(chunk.width() * std::clamp(done, 0.0, 1.0)));
            if (chunk.width() > 0) {
                paintRounded(painter, chunk, chunk.height() / 2.0, colour(C::accent), {});
            }
            return;
        }
        case CE_ProgressBarLabel:
            // The bar shows no text.
            return;
        case CE_ShapedFrame: {
            const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
            if (frame != nullptr &&
                (frame->frameShape == QFrame::HLine || frame->frameShape == QFrame::VLine)) {
                const auto& r = option->rect;
                // A horizontal or vertical line frame becomes one pixel across the middle of its
                // rectangle.
                painter->fillRect(frame->frameShape == QFrame::HLine
                                      ? QRect(r.left(), r.center().y(), r.width(), 1)
                                      : QRect(r.center().x(), r.top(), 1, r.height()),
                                  colour(C::line));
                return;
            }
            if (named(widget, "panoramicPanel")) {
                paintRounded(painter, option->rect, radius, Qt::transparent, colour(C::line));
                return;
            }
            if (named(widget, "outputNameFrame")) {
                paintRounded(painter, option->rect, 3, Qt::transparent, colour(C::border));
                return;
            }
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        default:
            break;
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

void DarkStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
    if (control == CC_ComboBox) {
        _drawComboBox(option, painter, widget);
        return;
    }
    QProxyStyle::drawComplexControl(control, option, painter, widget);
}

QSize DarkStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
    switch (type) {
        case CT_PushButton: {
            const auto padding = paddingOf(widget);
            const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
            const int menu =
                button != nullptr && (button->features & QStyleOptionButton::HasMenu) != 0 ? 14 : 0;
            // Padding goes on both sides, plus 2 for the outline and 14 for a menu arrow: a 40 by
            // 16 caption with the usual padding of 14 by 6 makes a 70 by 30 button.
            return {size.width() + 2 * padding.width() + 2 + menu,
                    size.height() + 2 * padding.height() + 2};
        }
        case CT_ComboBox: {
            // Ten pixels each side, 18 for the arrow, and 4 above and below plus 2 for the
            // outline: a 50 by 16 text gives 88 by 26, widened to 100 for a value combo box.
            const QSize framed(size.width() + 2 * 10 + 18, size.height() + 2 * 4 + 2);
            return {std::max(framed.width(), comboWidthOf(widget)), framed.height()};
        }
        case CT_ProgressBar:
            // Progress bars are a fixed 6 pixels tall.
            return {size.width(), 6};
        case CT_ToolButton:
            if (parentNamed(widget, "delayBox")) {
                return {std::max(size.width(), 22), size.height()};
            }
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        case CT_ItemViewItem:
            if (named(widget, "deviceList")) {
                // Rows of the device list are 16 pixels taller than the base style makes them.
                return QProxyStyle::sizeFromContents(type, option, size, widget) + QSize(0, 16);
            }
            return QProxyStyle::sizeFromContents(type, option, size, widget);
        default:
            return QProxyStyle::sizeFromContents(type, option, size, widget);
    }
}

int DarkStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_IndicatorHeight:
            return indicatorSize;
        case PM_DefaultFrameWidth:
            // Line edits keep one pixel of frame, matching the one-pixel outline _drawField draws.
            return qobject_cast<const QLineEdit*>(widget) != nullptr
                       ? 1
                       : QProxyStyle::pixelMetric(metric, option, widget);
        case PM_ButtonShiftHorizontal:
        case PM_ButtonShiftVertical:
            // A pressed button's caption does not shift; pressing shows in the fill instead.
            return 0;
        default:
            return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int DarkStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* data) const {
    switch (hint) {
        // A drop-down list opens below its box, every item a row of its own.
        case SH_ComboBox_Popup:
            return 0;
        case SH_LineEdit_PasswordCharacter:
            return 0x2022;
        default:
            return QProxyStyle::styleHint(hint, option, widget, data);
    }
}

void DarkStyle::drawItemText(QPainter* painter, const QRect& rect, int flags,
                             const QPalette& palette, bool enabled, const QString& text,
                             QPalette::ColorRole textRole) const {
    const bool oneLine = (flags & Qt::TextWordWrap) == 0 && !text.contains(QLatin1Char('\n')) &&
                         !text.contains(QLatin1Char('&'));
    if (text.isEmpty() || !oneLine) {
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
        return;
    }
    // The separator keeps a text from running into the font key, so two texts cannot share a key
    // by where they end.
    const auto key = text + QChar(0x1f) + captionFontKey(painter->font());
    auto* caption = _captions.object(key);
    if (caption == nullptr) {
        caption = new QStaticText(text);
        caption->setTextFormat(Qt::PlainText);
        // Laid out once for this font, so later paints of the same caption only draw it.
        caption->prepare(QTransform(), painter->font());
        _captions.insert(key, caption);
    }
    const auto size = caption->size();
    // Left and right are read as if the layout ran left to right.
    const auto horizontal = QStyle::visualAlignment(Qt::LeftToRight, Qt::Alignment(flags));
    qreal x = rect.left();
    if ((horizontal & Qt::AlignRight) != 0) {
        x = rect.right() + 1 - size.width();
    } else if ((horizontal & Qt::AlignHCenter) != 0) {
        // A 40-pixel caption centred in a 100-pixel rectangle starts 30 pixels in.
        x = rect.left() + (rect.width() - size.width()) / 2;
    }
    qreal y = rect.top();
    if ((flags & Qt::AlignBottom) != 0) {
        y = rect.bottom() + 1 - size.height();
    } else if ((flags & Qt::AlignVCenter) != 0) {
        y = rect.top() + (rect.height() - size.height()) / 2;
    }
    const QPen kept = painter->pen();
    if (textRole != QPalette::NoRole) {
        // Only the pen's colour follows the role; its width is kept, and the pen is put back after
        // drawing.
        painter->setPen(QPen(palette.brush(textRole), kept.widthF()));
    }
    // Floored to whole pixels so the prepared text lands on the pixel grid.
    painter->drawStaticText(QPointF(std::floor(x), std::floor(y)), *caption);
    painter->setPen(kept);
}

QRect DarkStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl subControl, const QWidget* widget) const {
    if (control != CC_ComboBox) {
        return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
    const auto& r = option->rect;
    switch (subControl) {
        case SC_ComboBoxArrow:
            // The arrow takes the 18 pixels at the box's right.
            return {r.right() - 18, r.top(), 18, r.height()};
        case SC_ComboBoxEditField:
            // The text sits 10 pixels in from the left and stops 20 short of the right, clear of
            // the arrow.
            return r.adjusted(10, 1, -20, -1);
        case SC_ComboBoxListBoxPopup:
            // The list opens over the whole box's rectangle.
            return r;
        default:
            return QProxyStyle::subControlRect(control, option, subControl, widget);
    }
}

// A push button's outline and background: outlined while usable (the accent under the mouse or
// with the focus, amber for edits no mode holds), filled with the accent while checked; a
// channel's name sits on a soft plate instead.
void DarkStyle::_drawButtonBevel(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const bool enabled = (option->state & State_Enabled) != 0;
    if (named(widget, "channelButton")) {
        // Channel buttons ignore state: the accent when "inList" is set, the soft plate otherwise.
        paintRounded(painter, option->rect, smallRadius,
                     flag(widget, "inList") ? colour(C::accent) : colour(C::soft), {});
        return;
    }
    QColor fill = Qt::transparent;
    QColor outline = enabled ? colour(C::border) : colour(C::line);
    // Checked beats "unwritten", which beats hover and focus; buttons of kind "label" never light
    // up.
    if ((option->state & State_On) != 0) {
        fill = colour(C::accent);
        outline = colour(C::accent);
    } else if (flag(widget, "unwritten")) {
        outline = colour(C::note);
    } else if (enabled && (option->state & (State_MouseOver | State_HasFocus)) != 0 &&
               kindOf(widget) != QLatin1String("label")) {
        outline = colour(C::accent);
    }
    // Pressing shows the field colour, except on a checked button, which keeps the accent.
    if (enabled && (option->state & State_Sunken) != 0 && (option->state & State_On) == 0) {
        fill = colour(C::field);
    }
    paintRounded(painter, option->rect, radius, fill, outline);
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button != nullptr && (button->features & QStyleOptionButton::HasMenu) != 0) {
        QStyleOption arrow = *option;
        // The arrow sits in the 14 pixels sizeFromContents added at the right.
        arrow.rect =
            QRect(option->rect.right() - 16, option->rect.top(), 12, option->rect.height());
        QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
    }
}

// The caption: white while usable (always, on a highlighted button), grey when not or not live,
// amber for edits no mode holds; a read-only line reads from the left.
void DarkStyle::_drawButtonLabel(const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
    const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
    if (button == nullptr) {
        QProxyStyle::drawControl(CE_PushButtonLabel, option, painter, widget);
        return;
    }
    auto label = *button;
    const bool enabled = (option->state & State_Enabled) != 0;
    const auto kind = kindOf(widget);
    QColor text = colour(C::text);
    // A checked button keeps white text on the accent even when "unwritten".
    if (flag(widget, "unwritten") && (option->state & State_On) == 0) {
        text = colour(C::note);
    } else if (notLive(widget) || (!enabled && kind != QLatin1String("highlight"))) {
        text = colour(C::dimText);
    }
    label.palette.setColor(QPalette::ButtonText, text);
    // The disabled colour is set too, and the state is forced enabled below, so the base style
    // does not grey the caption over the colour chosen here.
    label.palette.setColor(QPalette::Disabled, QPalette::ButtonText, text);
    if (kind == QLatin1String("label")) {
        // The caption starts after the button's own left padding, read from the left.
        const auto area = option->rect.adjusted(paddingOf(widget).width(), 0, 0, 0);
        drawItemText(painter, area, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                     label.palette, true, label.text, QPalette::ButtonText);
        return;
    }
    label.state |= State_Enabled;
    QProxyStyle::drawControl(CE_PushButtonLabel, &label, painter, widget);
}

// Fields are square: a background with a one-pixel line around it, the accent while typed in. A
// channel's name in place is no field until it is edited, and plain text (the accent behind it
// while chosen) at rest.
void DarkStyle::_drawField(const QStyleOption* option, QPainter* painter,
                           const QWidget* widget) const {
    const auto* edit = qobject_cast<const QLineEdit*>(widget);
    // The distance field draws no background or outline at all.
    if (named(widget, "distanceField")) {
        return;
    }
    if (named(widget, "editableLabel") && edit != nullptr && edit->isReadOnly()) {
        // A read-only editable label draws only the accent behind it when selected, and nothing
        // otherwise.
        if (flag(widget, "selected")) {
            paintRounded(painter, option->rect, 3, colour(C::accent), {});
        }
        return;
    }
    const bool enabled = (option->state & State_Enabled) != 0;
    const bool focused = (option->state & State_HasFocus) != 0;
    painter->fillRect(option->rect, enabled ? colour(C::field) : colour(C::fieldOff));
    const auto outline = focused ? colour(C::accent) : colour(C::line);
    const auto& r = option->rect;
    // The outline is four one-pixel fills along the edges rather than a pen, so it stays square
    // and sharp.
    painter->fillRect(QRect(r.left(), r.top(), r.width(), 1), outline);
    painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), outline);
    painter->fillRect(QRect(r.left(), r.top(), 1, r.height()), outline);
    painter->fillRect(QRect(r.right(), r.top(), 1, r.height()), outline);
}

void DarkStyle::_drawCheckIndicator(const QStyleOption* option, QPainter* painter) const {
    const bool on = (option->state & State_On) != 0;
    const bool enabled = (option->state & State_Enabled) != 0;
    const QRect box(option->rect.topLeft(), QSize(indicatorSize, indicatorSize));
    const auto fill = on ? colour(C::accent) : colour(C::field);
    const auto outline = on ? colour(C::accent) : enabled ? colour(C::unitText) : colour(C::line);
    // A checked box is accent inside and out; an unchecked one shows its outline in the unit
    // colour, or the line colour when disabled.
    paintRounded(painter, box, 3, fill, outline);
    if (!on) {
        return;
    }
    const qreal ratio = ratioOf(painter);
    // The tick is kept per size and ratio, so it is drawn once and then copied.
    const auto key = cacheKey("tick", box.size(), 0, colour(C::text), {}, ratio);
    painter->drawPixmap(
        box.topLeft(), cachedPicture(key, box.size(), ratio, [](QPainter& draw) {
            draw.setPen(QPen(colour(C::text), 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            QPainterPath path;
            // The path is in the box's logical pixels, so it assumes a box of indicatorSize.
            path.moveTo(4, 8.5);
            path.lineTo(7, 11.5);
            path.lineTo(12, 5);
            draw.drawPath(path);
        }));
}

// A drop-down list's box: a field with rounded corners and an arrow; amber for edits no mode holds.
void DarkStyle::_drawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                              const QWidget* widget) const {
    const bool enabled = (option->state & State_Enabled) != 0;
    // Hover or an open list lights the outline, but only while enabled; "unwritten" wins over
    // both.
    const bool lit = enabled && (option->state & (State_MouseOver | State_On)) != 0;
    const auto outline = flag(widget, "unwritten") ? colour(C::note)
                         : lit                     ? colour(C::accent)
                         : enabled                 ? colour(C::border)
                                                   : colour(C::line);
    paintRounded(painter, option->rect, smallRadius,
                 enabled ? colour(C::field) : colour(C::fieldOff), outline);
    QStyleOption arrow = *option;
    arrow.rect =
        subControlRect(CC_ComboBox, option, SC_ComboBoxArrow, widget).adjusted(3, 0, -5, 0);
    arrow.palette.setColor(QPalette::ButtonText, enabled ? colour(C::text) : colour(C::dimText));
    QProxyStyle::drawPrimitive(PE_IndicatorArrowDown, &arrow, painter, widget);
}

// The backgrounds of the window's bars, a dialog's panel, a short message and the cards.
void DarkStyle::_drawWidgetBackground(const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
    const auto& r = option->rect;
    if (named(widget, "titleBar") || named(widget, "toolBar")) {
        painter->fillRect(r, colour(named(widget, "titleBar") ? C::bar : C::toolBar));
        // The title and tool bars get a one-pixel line at the bottom in the field colour.
        painter->fillRect(QRect(r.left(), r.bottom(), r.width(), 1), colour(C::field));
    } else if (named(widget, "filterBar") || named(widget, "routeBar")) {
        painter->fillRect(r, colour(C::bar));
    } else if (named(widget, "dialogPanel")) {
        paintRounded(painter, r, 8, colour(C::panel), colour(C::line));
    } else if (named(widget, "toast")) {
        paintRounded(painter, r, 10, colour(C::toast), {});
    } else if (named(widget, "outputCard")) {
        paintRounded(painter, r, 3, flag(widget, "selected") ? colour(C::accent) : colour(C::soft),
                     {});
    } else if (named(widget, "inputCard") && (option->state & State_HasFocus) != 0) {
        paintRounded(painter, r, smallRadius, Qt::transparent, colour(C::accent));
    } else {
        QProxyStyle::drawPrimitive(PE_Widget, option, painter, widget);
    }
}
