#pragma once

#include <QWidget>

class QLabel;

// The first column of a routing view: "Output" at the top, "Input" at the bottom, and whatever
// the view puts between them.
class RouteCaptions : public QWidget {
    Q_OBJECT

public:
    explicit RouteCaptions(QWidget* parent, QWidget* middle = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void _retranslate();

    QLabel* _output;
    QLabel* _input;
};
