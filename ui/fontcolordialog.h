#pragma once
// The font dialog of the font commands: face, style, size, underline and
// strike-out from Qt's font dialog, and the colour, which Qt's lacks.

#include "printing/printfont.h"

#include <QDialog>

class QFontDialog;
class QPushButton;

class FontColorDialog : public QDialog {
    Q_OBJECT
public:
    explicit FontColorDialog(QWidget *parent = nullptr);

    void setCurrentFont(const PrintFont &font);
    PrintFont currentFont() const;

    // Shows the dialog for `font`; on confirmation `font` takes the choice,
    // on cancel it stays as it was. Returns whether it was confirmed.
    static bool choose(QWidget *parent, PrintFont &font);

private:
    void showColor();

    QFontDialog *fonts_ = nullptr;
    QPushButton *colorButton_ = nullptr;
    QColor color_;
};
