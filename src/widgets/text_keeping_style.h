#pragma once

#include <QFont>
#include <QHash>
#include <QProxyStyle>
#include <QTextLayout>
#include <memory>

// The toolkit's styles lay a text out again every time they draw it: the captions of buttons and
// check boxes, the labels' and the combo boxes' texts, a third of painting a whole page. This
// style keeps the layout of each line of text it draws, by text, font and resolution, and draws it
// again at the place the toolkit's own drawing puts it, with the same pixels. Any other text
// (several lines, a mnemonic, not fitting its rectangle, right to left, disabled) it draws as the
// base style does.
class TextKeepingStyle : public QProxyStyle {
    Q_OBJECT

public:
    // Texts kept at most; past that they are laid out afresh.
    static constexpr qsizetype keptTexts = 4096;

    using QProxyStyle::QProxyStyle;

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole = QPalette::NoRole) const override;

    struct Key {
        QString text;
        QFont font;
        int dpiX = 0;
        int dpiY = 0;
        bool operator==(const Key& other) const = default;
    };

private:
    struct Kept {
        std::shared_ptr<QTextLayout> lines;
        qreal width = 0;
        qreal height = 0;
        qreal advance = 0;
    };
    static bool _isPlainLine(const QPainter& painter, int flags, const QString& text);
    const Kept& _kept(const QPainter& painter, const QString& text) const;

    mutable QHash<Key, Kept> _texts;
};

size_t qHash(const TextKeepingStyle::Key& key, size_t seed = 0) noexcept;
