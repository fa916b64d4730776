#include "ui/fontcolordialog.h"

#include <QColorDialog>
#include <QDialogButtonBox>
#include <QFontDialog>
#include <QFontInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

FontColorDialog::FontColorDialog(QWidget *parent) : QDialog(parent)
{
    setWindowTitle(tr("Font"));
    fonts_ = new QFontDialog(this);
    fonts_->setOptions(QFontDialog::NoButtons | QFontDialog::DontUseNativeDialog);
    fonts_->setWindowFlags(Qt::Widget);

    auto *colorLabel = new QLabel(tr("Colo&ur:"), this);
    colorButton_ = new QPushButton(this);
    colorButton_->setMinimumWidth(80);
    colorLabel->setBuddy(colorButton_);
    connect(colorButton_, &QPushButton::clicked, this, [this] {
        const QColor chosen = QColorDialog::getColor(color_, this, tr("Font Colour"));
        if (chosen.isValid()) {
            color_ = chosen;
            showColor();
        }
    });

    // Escape typed in the face or size lists reaches Qt's dialog first, which
    // would hide itself and leave this one open without its font lists: it
    // cancels this dialog instead, and Qt's stays shown for the next time.
    connect(fonts_, &QDialog::rejected, this, [this] {
        fonts_->show();
        reject();
    });

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *colorRow = new QHBoxLayout;
    colorRow->addWidget(colorLabel);
    colorRow->addWidget(colorButton_);
    colorRow->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(fonts_);
    layout->addLayout(colorRow);
    layout->addWidget(buttons);
}

void FontColorDialog::setCurrentFont(const PrintFont &font)
{
    // A face named in the settings may be one the system only substitutes
    // (Courier New is Liberation Mono here). Qt's dialog lists installed
    // faces only and would otherwise select an unrelated one, which a
    // confirmation would then keep: show the face that is really used.
    QFont shown = font.font;
    shown.setFamily(QFontInfo(font.font).family());
    fonts_->setCurrentFont(shown);
    color_ = font.color;
    showColor();
}

PrintFont FontColorDialog::currentFont() const
{
    return PrintFont{fonts_->currentFont(), color_};
}

void FontColorDialog::showColor()
{
    QPixmap swatch(32, 14);
    swatch.fill(color_);
    colorButton_->setIcon(QIcon(swatch));
    colorButton_->setText(color_.name());
}

bool FontColorDialog::choose(QWidget *parent, PrintFont &font)
{
    FontColorDialog dialog(parent);
    dialog.setCurrentFont(font);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    font = dialog.currentFont();
    return true;
}
