#pragma once

#include <QWidget>

class EditableLabel;
class QLabel;

// The card of an output at the top of its column: the name (editable in place where the view
// allows it), highlighted while the output is the one selected in every routing view. A click
// selects it.
class OutputCard : public QWidget {
    Q_OBJECT

public:
    OutputCard(int output, bool editableName, QWidget* parent = nullptr);

    // The name at `size`, one for every output card of a view.
    void setName(const QString& name, int size);
    static constexpr int nameWidth = 54;
    static constexpr int nameSize = 15;
    void setSelected(bool selected);
    // The name's element: the editable label, or the plain one.
    EditableLabel* editableName() const { return _editable; }
    QLabel* plainName() const { return _plain; }

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    int _output;
    EditableLabel* _editable = nullptr;
    QLabel* _plain = nullptr;
};
