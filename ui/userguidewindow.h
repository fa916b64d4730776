#pragma once
// Help > User Guide: the guide bundled with the program (ui/help/userguide.html,
// a Qt resource), shown in a text browser. Nothing is fetched from the
// network; the contents' links move within the page.

#include <QDialog>

class QTextBrowser;

class UserGuideWindow : public QDialog {
    Q_OBJECT
public:
    explicit UserGuideWindow(QWidget *parent = nullptr);

    QTextBrowser *browser() const { return browser_; }

private:
    QTextBrowser *browser_;
};
