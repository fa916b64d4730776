// The yardsticks for start-up: a bare Qt Widgets main window of the size of
// Tarvello's, shown and painted (see firstpaint.cpp). Built a second time
// with BARE_WINDOW_WITH_TEXT, the window shows one line of text, so that Qt
// loads its fonts as every window with a caption must.
#include <QApplication>
#include <QMainWindow>
#ifdef BARE_WINDOW_WITH_TEXT
#include <QLabel>
#endif

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.resize(754, 398);
#ifdef BARE_WINDOW_WITH_TEXT
    window.setCentralWidget(new QLabel(QStringLiteral("Tarvello")));
#endif
    window.show();
    return application.exec();
}
