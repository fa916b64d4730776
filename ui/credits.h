#pragma once
// The Credits dialog: where the species data and the EMC formula come from.

#include <QDialog>
#include <memory>

namespace Ui {
class TCreditsDlg;
}

class TCreditsDlg : public QDialog {
    Q_OBJECT
public:
    explicit TCreditsDlg(QWidget *parent = nullptr);
    ~TCreditsDlg() override;

    Ui::TCreditsDlg *Controls() const { return ui_.get(); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::TCreditsDlg> ui_;
};
