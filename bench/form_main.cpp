// A yardstick for start-up between the bare window and Tarvello: the main
// window's form alone (the same menus, frames, labels, buttons, edits and the
// empty species list, in the program's font), shown and painted (see
// firstpaint.cpp), without anything the program does: no settings, no
// species files, no handlers. What Tarvello takes beyond it is the program's
// own work; what this takes beyond the bare window with text is the cost of
// the form's widgets.
#include "app/programwindows.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    setUpApplication(application);
    // As the program does until its first paint: no image format plugins
    // for the PNGs of Qt's own that the form draws.
    QApplication::style();
    QCoreApplication::setLibraryPaths({});
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    form.centralWidget->setFixedSize(754, 380);
    window.show();
    return application.exec();
}
