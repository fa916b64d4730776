#pragma once
// The Credits dialog: where the species data and the EMC formula come from.

#include <QDialog>
#include <memory>

namespace Ui {
class CreditsDialog;
}

class CreditsDialog : public QDialog {
    Q_OBJECT
public:
    explicit CreditsDialog(QWidget *parent = nullptr);
    ~CreditsDialog() override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    std::unique_ptr<Ui::CreditsDialog> ui_;
};
