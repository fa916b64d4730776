#pragma once
// The About dialog: the program's icon, name, version, copyright and terms.

#include <QDialog>
#include <memory>

namespace Ui {
class AboutDialog;
}

class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget *parent = nullptr);
    ~AboutDialog() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void showProgramTexts();

    std::unique_ptr<Ui::AboutDialog> ui_;
};
