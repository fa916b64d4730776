#pragma once
// Helpers shared by the window tests.

#include "programdialogs.h"
#include "programwindows.h"
#include "scripteddialogs.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>

// The dialogs of the window tests: a question the test has queued an answer
// for is answered so, any other shows the program's real dialog.
struct ProgramDialogsHolder {
    ProgramDialogs programDialogs;
};
class TestDialogs : private ProgramDialogsHolder, public ScriptedDialogs {
public:
    TestDialogs() : ScriptedDialogs(programDialogs) {}
};

// Runs `inspect` on the next modal window once it is shown, then closes it.
inline void CloseModalWhenShown(std::function<void(QWidget *)> inspect, int triesLeft, int delay)
{
    QTimer::singleShot(delay, [inspect, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (triesLeft > 0)
                CloseModalWhenShown(inspect, triesLeft - 1, 10);
            return;
        }
        if (inspect)
            inspect(modal);
        modal->close();
    });
}

inline void OnNextModal(std::function<void(QWidget *)> inspect = {})
{
    CloseModalWhenShown(std::move(inspect), 300, 0);
}

// The program's own application set-up (title, icon, window font), so that
// tests and renders see the windows as a user does.
inline void UseProgramFont()
{
    SetUpApplication(*qApp);
}
