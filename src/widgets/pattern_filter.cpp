/*
 * Filters typed text in place and always reports it as acceptable, so the box shows the filtered
 * text instead of refusing the keystroke.
 */
#include "widgets/pattern_filter.h"

PatternFilter::PatternFilter(const QString& pattern, Mode mode, QObject* parent)
    : QValidator(parent), _pattern(pattern), _mode(mode) {}

PatternFilter* PatternFilter::number(QObject* parent) {
    return new PatternFilter(QStringLiteral("^-?[0-9]*\\.?[0-9]*"), prefix, parent);
}

QValidator::State PatternFilter::validate(QString& input, int& position) const {
    QString kept;
    if (_mode == prefix) {
        // Anchored at offset 0, the match keeps the longest leading part: with the number pattern,
        // "-1.2.3" keeps "-1.2".
        const auto match = _pattern.match(input, 0, QRegularExpression::NormalMatch,
                                          QRegularExpression::AnchorAtOffsetMatchOption);
        kept = match.hasMatch() ? match.captured(0) : QString();
    } else {
        for (const auto character : input) {
            if (_pattern.match(QString(character)).hasMatch()) {
                kept += character;
            }
        }
    }
    if (kept != input) {
        // Keeps the cursor from pointing past the shortened text.
        position = std::min(position, static_cast<int>(kept.size()));
        input = kept;
    }
    return Acceptable;
}
