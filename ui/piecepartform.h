#pragma once
// The editor of one part of a piece: its name and quantity, its species (from
// the tables or custom totals), its cut, width and thickness, and its role
// with the lengths that role's answer needs; a glued-up part lists its
// boards instead, each with its species, cut and width. Lengths are kept as
// typed, in the piece's unit.

#include "core/piece.h"
#include "data/woodspecies.h"

#include <QGroupBox>

class QComboBox;
class QFormLayout;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTableWidget;

class PiecePartForm : public QGroupBox {
    Q_OBJECT
public:
    // `species` outlives the form.
    explicit PiecePartForm(const SpeciesTables &species, QWidget *parent = nullptr);

    // Shows `part`, leaving alone the fields that already read as it holds
    // them (so that the cursor stays where the user types); `unit` names the
    // lengths' unit.
    void showPart(const piece::Part &part, planner::LengthUnit unit);

    // Fields of a part, for merging the letters typed into one.
    enum Field { NameField, QuantityField, SpeciesField, CustomField, CutField, AngleField, WidthField,
                 ThicknessField, RoleField, GrooveField, PegField, DistanceField, OpeningField, ClearanceField,
                 BoardsField, FieldCount };

signals:
    // The part as edited; `what` names the edit ("Width").
    void edited(const piece::Part &part, const QString &what, int field);

private:
    QLineEdit *lengthEdit(const char *name, const QString &accessibleName);
    void fillSpecies(QComboBox *box) const;
    void showSpecies(QComboBox *box, const piece::Species &species) const;
    std::optional<piece::Species> chosenSpecies(const QComboBox *box) const;
    void showBoards();
    void readBoards();
    void showRows();
    void emitEdit(const QString &what, int field);

    const SpeciesTables &species_;
    piece::Part part_;
    QFormLayout *form_;
    QLineEdit *nameEdit_;
    QSpinBox *quantitySpin_;
    QComboBox *speciesBox_;
    QLineEdit *radialEdit_;
    QLineEdit *tangentialEdit_;
    QComboBox *cutBox_;
    QLineEdit *ringAngleEdit_;
    QLineEdit *widthEdit_;
    QLineEdit *thicknessEdit_;
    QComboBox *roleBox_;
    QLineEdit *grooveDepthEdit_;
    QLineEdit *pegDiameterEdit_;
    QLineEdit *pegDistanceEdit_;
    QLineEdit *openingEdit_;
    QLineEdit *clearanceEdit_;
    QTableWidget *boardsTable_;
    QPushButton *addBoardButton_;
    QPushButton *removeBoardButton_;
    QWidget *customRow_;
    QWidget *cutRow_;
    QWidget *boardsRow_;
    bool showing_ = false;
};
