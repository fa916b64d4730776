#pragma once
// Helpers shared by the window tests.

#include "ui/programdialogs.h"
#include "app/programwindows.h"
#include "scripteddialogs.h"
#include "ui/widgets/spinedit.h"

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
        : centralWidget(child<QWidget>(window, "centralWidget")), initialPanel(child<QFrame>(window, "initialPanel")),
          finalPanel(child<QFrame>(window, "finalPanel")),
          initialTemperatureEdit(child<SpinEdit>(window, "initialTemperatureEdit")),
          initialHumidityEdit(child<SpinEdit>(window, "initialHumidityEdit")),
          initialMoistureEdit(child<SpinEdit>(window, "initialMoistureEdit")),
          finalTemperatureEdit(child<SpinEdit>(window, "finalTemperatureEdit")),
          finalHumidityEdit(child<SpinEdit>(window, "finalHumidityEdit")),
          finalMoistureEdit(child<SpinEdit>(window, "finalMoistureEdit")),
          initialRadialLengthEdit(child<SpinEdit>(window, "initialRadialLengthEdit")),
          initialTangentialLengthEdit(child<SpinEdit>(window, "initialTangentialLengthEdit")),
          initialTemperatureLabel(child<QLabel>(window, "initialTemperatureLabel")),
          initialHumidityLabel(child<QLabel>(window, "initialHumidityLabel")),
          initialRadialLengthLabel(child<QLabel>(window, "initialRadialLengthLabel")),
          finalTemperatureLabel(child<QLabel>(window, "finalTemperatureLabel")),
          finalMoistureLabel(child<QLabel>(window, "finalMoistureLabel")),
          hardwoodsButton(child<QRadioButton>(window, "hardwoodsButton")),
          woodList(child<QListWidget>(window, "woodList")),
          temperatureGroup(child<QGroupBox>(window, "temperatureGroup")),
          modeSelector(child<QGroupBox>(window, "modeSelector")),
          computeButton(child<QPushButton>(window, "computeButton")),
          printerFontAction(child<QAction>(window, "printerFontAction")),
          printerSetupAction(child<QAction>(window, "printerSetupAction")),
          exitAction(child<QAction>(window, "exitAction")), tableFontAction(child<QAction>(window, "tableFontAction")),
          tablePrinterSetupAction(child<QAction>(window, "tablePrinterSetupAction")),
          movementPlannerAction(child<QAction>(window, "movementPlannerAction"))
    {}

    QWidget *centralWidget;
    QFrame *initialPanel;
    QFrame *finalPanel;
    SpinEdit *initialTemperatureEdit;
    SpinEdit *initialHumidityEdit;
    SpinEdit *initialMoistureEdit;
    SpinEdit *finalTemperatureEdit;
    SpinEdit *finalHumidityEdit;
    SpinEdit *finalMoistureEdit;
    SpinEdit *initialRadialLengthEdit;
    SpinEdit *initialTangentialLengthEdit;
    QLabel *initialTemperatureLabel;
    QLabel *initialHumidityLabel;
    QLabel *initialRadialLengthLabel;
    QLabel *finalTemperatureLabel;
    QLabel *finalMoistureLabel;
    QRadioButton *hardwoodsButton;
    QListWidget *woodList;
    QGroupBox *temperatureGroup;
    QGroupBox *modeSelector;
    QPushButton *computeButton;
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

// The worked case the renders show: the fourth domestic hardwood from
// 70 deg F at 50 % to 70 deg F at 80 %, 10 long each way.
inline void enterWorkedCase(MainWindow &form, const MainWindowControls &ui)
{
    form.selectWoodGroup(DomesticHardwoods);
    ui.woodList->setCurrentRow(3);
    ui.initialTemperatureEdit->setText("70");
    ui.initialHumidityEdit->setText("50");
    ui.finalTemperatureEdit->setText("70");
    ui.finalHumidityEdit->setText("80");
    ui.initialRadialLengthEdit->setText("10");
    ui.initialTangentialLengthEdit->setText("10");
    form.acceptInitialRadialLength();
    form.acceptInitialTangentialLength();
}
