#pragma once
// The font dialog of the font commands: face, style, size, underline and
// strike-out from Qt's font dialog, and the colour, which Qt's lacks.

#include "printfont.h"

#include <QDialog>
#include <optional>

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
    static bool Choose(QWidget *parent, PrintFont &font);

    // Test seam: the next Choose() shows nothing and answers with this font
    // (confirmed) or with std::nullopt (cancelled).
    static void SetNextAnswer(std::optional<PrintFont> answer);

private:
    void ShowColor();

    QFontDialog *fonts_ = nullptr;
    QPushButton *colorButton_ = nullptr;
    QColor color_;
};
