#include "ui/aboutdialog.h"

#include "ui/fontscale.h"
#include "ui_aboutdialog.h"

#include <QApplication>
#include <QIcon>

AboutDialog::AboutDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::AboutDialog>())
{
    ui_->setupUi(this);
    setFixedSize(298, 213);
    QFont name = ui_->productName->font();
    name.setPixelSize(13);
    ui_->productName->setFont(name);
    QFont comments = ui_->comments->font();
    comments.setPixelSize(13);
    ui_->comments->setFont(comments);
    // The application's own icon where it is set: Qt keeps each icon's
    // pixmaps in its pixmap cache, and a new icon at every showing would add
    // one there each time.
    const QIcon icon = QApplication::windowIcon().isNull() ? QIcon(":/tarvello.svg") : QApplication::windowIcon();
    ui_->programIcon->setPixmap(icon.pixmap(41, 41));
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    showProgramTexts();
    scaleForFont(this);
}

AboutDialog::~AboutDialog() = default;

void AboutDialog::showProgramTexts()
{
    ui_->version->setText(tr("Version 1.0"));
    ui_->copyright->setText(tr("Copyright \u00A9 2026 Tarvello developers"));
    ui_->comments->setText(tr("Free to distribute and to use for non-commercial purposes."));
}

void AboutDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui_->okButton->setFocus();
}
