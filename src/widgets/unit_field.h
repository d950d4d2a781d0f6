#pragma once

#include <QLineEdit>

// A field that shows the unit of its number inside its frame, after the number. The field draws
// it: a label of its own on each of the routing page's 64 level boxes and the 16 volume boxes of
// the EQ page was shown, hidden and painted at every switch to or from those pages.
class UnitField : public QLineEdit {
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    void setUnit(const QString& unit);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont _unitFont() const;

    QString _unit;
};
