/*
 * Links the species tables to the list widget and the calculation state. The list is filled row by
 * row from one table, so a row number is the table index that selectedSpecies maps back. A
 * restored name is looked up across every group, and a chosen species has its shown name and
 * shrinkages copied into the state.
 */
#include "ui/mainwindowspecies.h"

#include "ui/displaytext.h"

#include <QListWidget>

void listSpecies(QListWidget &list, const SpeciesTable &table)
{
    list.clear();
    QStringList names;
    names.reserve(table.count);
    for (int i = 0; i < table.count; ++i)
        names << shownName(table.names[static_cast<std::size_t>(i)]);
    list.addItems(names);
}

std::optional<WoodSpecies> selectedSpecies(const QListWidget &list, const SpeciesTable &table)
{
    const QList<QListWidgetItem *> selected = list.selectedItems();
    if (selected.isEmpty())
        return std::nullopt;
    const int index = list.row(selected.first());
    // A row outside the table's count gives nothing, as when the list no longer matches the table
    // passed in.
    if (index < 0 || index >= table.count)
        return std::nullopt;
    return table.entry(index);
}

std::optional<WoodSpecies> speciesNamed(const SpeciesTables &tables, const QString &name)
{
    for (int group = 0; group < WoodGroupCount; ++group) {
        const SpeciesTable &table = tables.group(group);
        for (int i = 0; i < table.count; ++i) {
            const WoodSpecies species = table.entry(i);
            // Shown names are compared, the same form useSpecies stores, so a name saved from the
            // state matches; when groups share a name, the lowest group wins.
            if (shownName(species.name) == name)
                return species;
        }
    }
    return std::nullopt;
}

void useSpecies(CalculationState &state, const WoodSpecies &species)
{
    state.selectedWoodName = shownName(species.name);
    state.selectedRadialShrinkage = species.radialShrinkage;
    state.selectedTangentialShrinkage = species.tangentialShrinkage;
}
