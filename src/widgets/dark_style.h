#pragma once

#include <QCache>
#include <QProxyStyle>
#include <QStaticText>
#include <functional>
#include <vector>

class QPainter;

// The application's one look: dark, with the accent blue for selected and active states. A style
// over Fusion that draws every control the window uses from its palette and a few metrics kept
// here, and gives each kind of widget its font. Rounded shapes are drawn once per size, state,
// colour and pixel ratio and kept in the pixmap cache, as Fusion keeps its own.
//
// Widgets say what they are through their object names and a few properties the style reads as it
// paints ("kind" of a push button: "check", "click", "highlight" or "label"; "live" false for
// values the processor told before it went away; "unwritten" for edits no mode holds; "selected"
// and "inList" for a chosen name or channel), so a change of one only needs a repaint.
class DarkStyle : public QProxyStyle {
    Q_OBJECT

public:
    // The theme's colours beyond the palette's roles.
    enum class Colour {
        accent,      // the selected or active state
        page,        // the page's background
        bar,         // the title bar and the bars that frame a page
        toolBar,     // the tool bar under the title bar
        panel,       // a dialog's panel
        field,       // a field's or a button's background
        fieldOff,    // a field that cannot be used
        border,      // a usable control's outline
        line,        // a line between parts, a disabled control's outline
        text,        // text
        dimText,     // text of what cannot be used or is not live
        unitText,    // a unit beside a number, and other quiet text
        note,        // what the user should look at (unwritten edits, offline)
        problem,     // what went wrong
        danger,      // the close button under the mouse, a drop target taken
        soft,        // a name's plate, a routing card
        toast,       // a short message's background
        curve,       // a response curve's grid
        marker,      // a band's marker on the curve
        shade,       // what lies beneath a panel drawn over a page (the curve's band area)
        backing,     // behind a label drawn over a curve
        dimming,     // over the window while a dialog is open
        faint,       // a routing card on an output the processor leaves out
        on,          // a switch that is on, where the accent means "selected"
        handle,      // a slider's handle
        phase,       // the curves the EQ page draws behind the selected output: the phase,
        measured,    // a measurement,
        predicted,   // the response it predicts,
        target,      // the target
        difference,  // the prediction minus the target,
        seatSum,     // outputs heard together at the seat,
        analyser,    // and the real-time analyser
    };
    static QColor colour(Colour colour);
    // The colour each output's curve is drawn in, told apart from the others and the accent.
    static QColor outputColour(int channel);

    // The metrics every control shares.
    static constexpr int radius = 6;
    static constexpr int smallRadius = 4;
    static constexpr int indicatorSize = 16;
    // The pixel size of a unit's text under a number.
    static constexpr int unitTextSize = 9;
    // The pixel size of a unit's text inside a field, after the number.
    static constexpr int suffixTextSize = 11;

    DarkStyle();

    // The dark palette: window, text, fields, buttons and the accent.
    QPalette standardPalette() const override;
    void polish(QWidget* widget) override;
    using QProxyStyle::polish;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget = nullptr) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget = nullptr) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget = nullptr) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;
    int styleHint(StyleHint hint, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr, QStyleHintReturn* data = nullptr) const override;
    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                         SubControl subControl, const QWidget* widget = nullptr) const override;
    // A caption of one line is drawn as static text, laid out once for its text and font: the
    // toolkit lays every caption out as a paragraph at every paint (a whole repaint of the routing
    // page at 1920 x 1080 took 1.18 million instructions, 1.06 million with the captions kept; of
    // the EQ page 3.06 and 2.85 million). Anything else (several lines, wrapping, a mnemonic) goes
    // the toolkit's way.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    // A rounded rectangle filled with `fill` and outlined with `outline` (none when invalid),
    // from the pixmap cache: a small one kept whole per size, a large one as its corners.
    static void paintRounded(QPainter* painter, const QRect& rect, qreal radius, const QColor& fill,
                             const QColor& outline);
    // The picture `key` names, of `size` at pixel `ratio`: from the pixmap cache, or drawn by
    // `draw` on a transparent, antialiased picture and kept there.
    static QPixmap cachedPicture(const QString& key, QSizeF size, qreal ratio,
                                 const std::function<void(QPainter&)>& draw);

private:
    void _drawButtonBevel(const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const;
    void _drawButtonLabel(const QStyleOption* option, QPainter* painter,
                          const QWidget* widget) const;
    void _drawField(const QStyleOption* option, QPainter* painter, const QWidget* widget) const;
    void _drawCheckIndicator(const QStyleOption* option, QPainter* painter) const;
    void _drawComboBox(const QStyleOptionComplex* option, QPainter* painter,
                       const QWidget* widget) const;
    void _drawWidgetBackground(const QStyleOption* option, QPainter* painter,
                               const QWidget* widget) const;

    // The captions laid out, by text and font; the least used go past the limit.
    mutable QCache<QString, QStaticText> _captions{4096};
    // Every size and weight the window draws text in, opened for Latin and Chinese text when the
    // style is made and kept open while it lives.
    std::vector<QFont> _fonts;
};
