#pragma once

#include "widgets/entry_box.h"

// The Q of one EQ band, shown with one decimal, from 0.1 to 10. What is typed is reported as
// typed; the controller rounds it when storing.
class QValueBox : public EntryBox {
    Q_OBJECT

public:
    explicit QValueBox(QWidget* parent = nullptr);
};
