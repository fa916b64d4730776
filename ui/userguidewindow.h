#pragma once
// Help > User Guide: the guide bundled with the program (ui/help/userguide.html,
// a Qt resource, with userguide_<language>.html beside it for each
// translation), shown in a text browser. Nothing is fetched from the network;
// the contents' links move within the page.

#include <QDialog>

class QTextBrowser;
class QUrl;

class UserGuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget *parent = nullptr);

    QTextBrowser *browser() const { return browser_; }

    // The guide in the program's language: the page the installed
    // translation names, the English guide without one.
    static QUrl page();

private:
    QTextBrowser *browser_;
};
