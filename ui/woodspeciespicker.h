#pragma once
// Choosing a wood: a list of every species of the three tables, filtered as
// the user types, with Custom first for radial and tangential shrinkage
// totals typed by hand. Works on controls its window owns.

#include "data/woodspecies.h"
#include "ui/fieldreading.h"

#include <QObject>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QListWidget;

struct WoodSpeciesPickerControls {
    QLineEdit *filterEdit;
    QListWidget *list;
    QLabel *radialLabel;
    QLineEdit *radialEdit;
    QLabel *tangentialLabel;
    QLineEdit *tangentialEdit;
};

class WoodSpeciesPicker : public QObject {
    Q_OBJECT
public:
    static const QString CustomName; // "Custom"

    // `species` outlives the picker.
    WoodSpeciesPicker(const SpeciesTables &species, const WoodSpeciesPickerControls &controls, QObject *parent);

    // Selects a species by its name as listed ("Custom" for custom totals);
    // false when there is none of that name.
    bool select(const QString &name);
    QString selectedName() const;

    struct Choice {
        float radial = 0;
        float tangential = 0;
        QString text; // "Cherry, black (Domestic hardwoods)", "Custom"
    };
    // The chosen species' totals, or none (named in `reading`) when there is
    // no choice or a custom total is bad.
    std::optional<Choice> read(FieldReading &reading, const FieldRange &shrinkageRange);

signals:
    void changed();

private:
    void fill();
    void filter(const QString &text);

    const SpeciesTables &species_;
    WoodSpeciesPickerControls controls_;
};
