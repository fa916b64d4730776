#include "ui/creditsdialog.h"

#include "ui/fontscale.h"
#include "ui_creditsdialog.h"

CreditsDialog::CreditsDialog(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      ui_(std::make_unique<Ui::CreditsDialog>())
{
    ui_->setupUi(this);
    setFixedSize(313, 214);
    ui_->creditsText->setPlainText(
        tr("The wood shrinkage data (Tables 4-3 and 4-4) and the equilibrium moisture content "
           "formula (the Hailwood-Horrobin equation with its Wood Handbook coefficients) were "
           "adapted from the Wood Handbook: Wood as an Engineering Material, USDA Forest Products "
           "Laboratory, Madison, Wisconsin, 2010 edition (General Technical Report FPL-GTR-190); "
           "the same coefficients appear in its 1999 edition.\n"
           "\n"
           "Some shrinkage data was also adapted from Understanding Wood: A Craftsman's Guide to "
           "Wood Technology, by R. Bruce Hoadley, The Taunton Press, 1980.\n"
           "\n"
           "Movement Planner: the ring-angle rule S = S_T cos²θ + S_R sin²θ follows J. D. MacLean, "
           "Effect of Direction of Growth Rings on the Relative Amount of Shrinkage in Width and Thickness of "
           "Lumber, Report R1473, USDA Forest Products Laboratory, 1945. The made-at presets (8 %, 6 % and 11 %) "
           "are the recommended average moisture contents for interior use of wood products in the United "
           "States, Wood Handbook (FPL-GTR-190, 2010), Figure 13-1."));
    connect(ui_->okButton, &QPushButton::clicked, this, &QDialog::accept);
    scaleForFont(this);
}

CreditsDialog::~CreditsDialog() = default;

void CreditsDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui_->creditsText->moveCursor(QTextCursor::Start);
    ui_->okButton->setFocus();
}
