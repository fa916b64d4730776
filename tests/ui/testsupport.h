#pragma once
// Helpers shared by the window tests.

#include "programdialogs.h"
#include "programwindows.h"
#include "scripteddialogs.h"
#include "spinedit.h"

#include <QAction>
#include <QApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QWidget>
#include <functional>

// The one object named `name` below `parent`, as a T: tests reach a window's
// controls by the object names of its form. A name that is missing, names
// another kind of object, or is used twice (findChild would silently take
// either) ends the test with a message saying so.
template <class T> T *child(const QObject *parent, const char *name)
{
    const QList<QObject *> named = parent->findChildren<QObject *>(QString::fromLatin1(name));
    T *found = named.size() == 1 ? qobject_cast<T *>(named.first()) : nullptr;
    if (!found)
        qFatal("%s holds %lld objects named %s; the test wants one %s", parent->metaObject()->className(),
               static_cast<long long>(named.size()), name, T::staticMetaObject.className());
    return found;
}

// The main window's controls that the tests set and read, each found by its
// object name.
struct MainWindowControls {
    explicit MainWindowControls(const QObject *window)
        : centralWidget(child<QWidget>(window, "centralWidget")), InitialPanel(child<QFrame>(window, "InitialPanel")),
          FinalPanel(child<QFrame>(window, "FinalPanel")), InitTempEdit(child<SpinEdit>(window, "InitTempEdit")),
          InitRHEdit(child<SpinEdit>(window, "InitRHEdit")), InitMCEdit(child<SpinEdit>(window, "InitMCEdit")),
          FinalTempEdit(child<SpinEdit>(window, "FinalTempEdit")), FinalRHEdit(child<SpinEdit>(window, "FinalRHEdit")),
          FinalMCEdit(child<SpinEdit>(window, "FinalMCEdit")),
          InitialRadialLengthEdit(child<SpinEdit>(window, "InitialRadialLengthEdit")),
          InitialTangentialLengthEdit(child<SpinEdit>(window, "InitialTangentialLengthEdit")),
          initialTemperatureLabel(child<QLabel>(window, "initialTemperatureLabel")),
          initialHumidityLabel(child<QLabel>(window, "initialHumidityLabel")),
          initialRadialLengthLabel(child<QLabel>(window, "initialRadialLengthLabel")),
          finalTemperatureLabel(child<QLabel>(window, "finalTemperatureLabel")),
          finalMoistureLabel(child<QLabel>(window, "finalMoistureLabel")),
          HardwoodsButton(child<QRadioButton>(window, "HardwoodsButton")),
          WoodList(child<QListWidget>(window, "WoodList")),
          TemperatureGroup(child<QGroupBox>(window, "TemperatureGroup")),
          ModeSelector(child<QGroupBox>(window, "ModeSelector")),
          ComputeButton(child<QPushButton>(window, "ComputeButton")),
          printerFontAction(child<QAction>(window, "printerFontAction")),
          printerSetupAction(child<QAction>(window, "printerSetupAction")),
          exitAction(child<QAction>(window, "exitAction")), tableFontAction(child<QAction>(window, "tableFontAction")),
          tablePrinterSetupAction(child<QAction>(window, "tablePrinterSetupAction")),
          movementPlannerAction(child<QAction>(window, "movementPlannerAction"))
    {}

    QWidget *centralWidget;
    QFrame *InitialPanel;
    QFrame *FinalPanel;
    SpinEdit *InitTempEdit;
    SpinEdit *InitRHEdit;
    SpinEdit *InitMCEdit;
    SpinEdit *FinalTempEdit;
    SpinEdit *FinalRHEdit;
    SpinEdit *FinalMCEdit;
    SpinEdit *InitialRadialLengthEdit;
    SpinEdit *InitialTangentialLengthEdit;
    QLabel *initialTemperatureLabel;
    QLabel *initialHumidityLabel;
    QLabel *initialRadialLengthLabel;
    QLabel *finalTemperatureLabel;
    QLabel *finalMoistureLabel;
    QRadioButton *HardwoodsButton;
    QListWidget *WoodList;
    QGroupBox *TemperatureGroup;
    QGroupBox *ModeSelector;
    QPushButton *ComputeButton;
    QAction *printerFontAction;
    QAction *printerSetupAction;
    QAction *exitAction;
    QAction *tableFontAction;
    QAction *tablePrinterSetupAction;
    QAction *movementPlannerAction;
};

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
inline void closeModalWhenShown(std::function<void(QWidget *)> inspect, int triesLeft, int delay)
{
    QTimer::singleShot(delay, [inspect, triesLeft] {
        QWidget *modal = QApplication::activeModalWidget();
        if (!modal) {
            if (triesLeft > 0)
                closeModalWhenShown(inspect, triesLeft - 1, 10);
            return;
        }
        if (inspect)
            inspect(modal);
        modal->close();
    });
}

inline void onNextModal(std::function<void(QWidget *)> inspect = {})
{
    closeModalWhenShown(std::move(inspect), 300, 0);
}

// The program's own application set-up (title, icon, window font), so that
// tests and renders see the windows as a user does.
inline void useProgramFont()
{
    setUpApplication(*qApp);
}
