#include "ui/userguidewindow.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

UserGuideWindow::UserGuideWindow(QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      browser_(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("userGuideWindow"));
    setWindowTitle(tr("Tarvello User Guide"));
    browser_->setObjectName(QStringLiteral("guideBrowser"));
    browser_->setAccessibleName(tr("User Guide"));
    // Links to other pages or sites are neither followed nor opened.
    browser_->setOpenLinks(true);
    browser_->setOpenExternalLinks(false);
    browser_->setSource(page());

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setObjectName(QStringLiteral("closeButton"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(browser_);
    layout->addWidget(buttons);
    // Wide enough for a line of about 80 characters of the guide's text.
    resize(browser_->fontMetrics().averageCharWidth() * 90 + 40, 600);
}

QUrl UserGuideWindow::page()
{
    // Asked of the translation itself, so that the guide follows exactly the
    // language the program's texts are shown in.
    //: The user guide's page in this language: qrc:/help/userguide_<language>.html
    return QUrl(tr("qrc:/help/userguide.html"));
}
