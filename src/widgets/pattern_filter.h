#pragma once

#include <QRegularExpression>
#include <QValidator>

// An input filter for entry boxes: keeps only the characters that match a pattern, or only the
// part of the text from its start that matches it.
class PatternFilter : public QValidator {
    Q_OBJECT

public:
    enum Mode { characters, prefix };

    PatternFilter(const QString& pattern, Mode mode, QObject* parent = nullptr);
    // A number as it is typed: a minus sign, digits and one point, in any amount; what it may be
    // is left to the box that commits it.
    static PatternFilter* number(QObject* parent);

    State validate(QString& input, int& position) const override;

private:
    QRegularExpression _pattern;
    Mode _mode;
};
