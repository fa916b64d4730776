#pragma once
// The main window's species list: the names of the group shown, and the
// species the calculations use, picked from the list or restored by name.

#include "data/woodspecies.h"
#include "ui/calculationstate.h"

#include <QString>
#include <optional>

class QListWidget;

// Fills `list` with the shown names of `table`.
void listSpecies(QListWidget &list, const SpeciesTable &table);

// The species of the selected line of `list`, which shows `table`, however
// the line was selected (a screen reader's select action selects a line
// without making it current); nothing when no line is selected.
std::optional<WoodSpecies> selectedSpecies(const QListWidget &list, const SpeciesTable &table);

// The first species of any group whose shown name is `name`.
std::optional<WoodSpecies> speciesNamed(const SpeciesTables &tables, const QString &name);

// Makes `species` the one the calculations use.
void useSpecies(CalculationState &state, const WoodSpecies &species);
