#pragma once

#include <QApplication>

// The application object. Every user action and every timer reaches the code as an event; one
// that fails is written to the console and told to the user in a short message, and the
// application goes on instead of ending.
class GuardedApplication : public QApplication {
    Q_OBJECT

public:
    GuardedApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};
