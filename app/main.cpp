#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Tarvello");
    QMainWindow window;
    window.setWindowTitle("Tarvello");
    window.show();
    return app.exec();
}
