/*
 * Fills a list widget with a Custom row followed by each named species of every group, and each
 * row carries its group, name and table index in item data roles. Typing in the filter edit hides
 * the rows whose text does not contain the typed words, but never hides Custom, and every
 * selection change emits changed. read turns the selection into shrinkage totals. It enables the
 * radial and tangential edits only for Custom, and otherwise looks the species up again through
 * the stored group and index.
 */
#include "ui/woodspeciespicker.h"

#include "ui/displaytext.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

namespace {

constexpr int CustomGroup = -1;
constexpr int GroupRole = Qt::UserRole;
constexpr int NameRole = Qt::UserRole + 1;
constexpr int IndexRole = Qt::UserRole + 2; // the entry within its group
// Marked for translation only and translated by tr() where used; the array is indexed by group
// number, so its order must follow the group numbering of species_.group.
const char *const GroupNames[] = {QT_TRANSLATE_NOOP("WoodSpeciesPicker", "Domestic hardwoods"),
                                  QT_TRANSLATE_NOOP("WoodSpeciesPicker", "Domestic softwoods"),
                                  QT_TRANSLATE_NOOP("WoodSpeciesPicker", "Imported woods")};

} // namespace

const QString WoodSpeciesPicker::CustomName = QStringLiteral("Custom");

WoodSpeciesPicker::WoodSpeciesPicker(const SpeciesTables &species, const WoodSpeciesPickerControls &controls,
                                     QObject *parent)
    : QObject(parent), species_(species), controls_(controls)
{
    // The list is filled once, here; this class never removes or rebuilds rows, so the roles
    // stored on them stay valid for read.
    fill();
    connect(controls_.filterEdit, &QLineEdit::textChanged, this, [this](const QString &text) { filter(text); });
    connect(controls_.list, &QListWidget::itemSelectionChanged, this, [this] { emit changed(); });
}

void WoodSpeciesPicker::fill()
{
    auto *custom = new QListWidgetItem(tr("Custom (type the radial and tangential totals)"), controls_.list);
    custom->setData(GroupRole, CustomGroup);
    custom->setData(NameRole, CustomName);
    for (int group = 0; group < WoodGroupCount; ++group) {
        const SpeciesTable &table = species_.group(group);
        for (int i = 0; i < table.count; ++i) {
            const auto entry = static_cast<std::size_t>(i);
            // Entries whose shown name is empty are skipped, which is why the table index i, not
            // the row, is stored for read's lookup.
            const QString name = shownName(table.names[entry]);
            if (name.isEmpty())
                continue;
            // The filter matches against this whole row text, so typing a group name or one of the
            // shrinkage figures also matches.
            auto *item = new QListWidgetItem(tr("%1 (%2; R %3 %, T %4 %)")
                                                 .arg(name, tr(GroupNames[group]), fixed(table.radial[entry], 1, 1),
                                                      fixed(table.tangential[entry], 1, 1)),
                                             controls_.list);
            item->setData(GroupRole, group);
            item->setData(NameRole, name);
            item->setData(IndexRole, i);
        }
    }
}

void WoodSpeciesPicker::filter(const QString &text)
{
    const QString wanted = text.trimmed();
    for (int row = 0; row < controls_.list->count(); ++row) {
        QListWidgetItem *item = controls_.list->item(row);
        const bool custom = item->data(GroupRole).toInt() == CustomGroup;
        // A row is hidden only when the trimmed filter is non-empty and not found in its text,
        // ignoring case; an empty or all-space filter shows every row, and Custom always stays
        // visible.
        item->setHidden(!custom && !wanted.isEmpty() && !item->text().contains(wanted, Qt::CaseInsensitive));
    }
}

bool WoodSpeciesPicker::select(const QString &name)
{
    for (int row = 0; row < controls_.list->count(); ++row) {
        QListWidgetItem *item = controls_.list->item(row);
        // The first row whose stored name matches wins; Custom is found by CustomName, its
        // NameRole value, not by its displayed text.
        if (item->data(NameRole).toString() == name) {
            controls_.list->setCurrentItem(item);
            item->setSelected(true);
            controls_.list->scrollToItem(item);
            return true;
        }
    }
    return false;
}

QString WoodSpeciesPicker::selectedName() const
{
    const QList<QListWidgetItem *> selected = controls_.list->selectedItems();
    // Reads NameRole, not the item text, so Custom yields CustomName and a species yields its
    // shown name.
    return selected.isEmpty() ? QString() : selected.first()->data(NameRole).toString();
}

std::optional<WoodSpeciesPicker::Choice> WoodSpeciesPicker::read(FieldReading &reading,
                                                                 const FieldRange &shrinkageRange)
{
    const QString name = selectedName();
    const bool custom = name == CustomName;
    // The custom edits and their labels are enabled only while Custom is selected, and this runs
    // on every read, so calling read also keeps the form in step with the selection.
    for (QWidget *widget :
         {static_cast<QWidget *>(controls_.radialEdit), static_cast<QWidget *>(controls_.radialLabel),
          static_cast<QWidget *>(controls_.tangentialEdit), static_cast<QWidget *>(controls_.tangentialLabel)})
        widget->setEnabled(custom);
    if (custom) {
        // Both fields are read before either is checked, so a bad radial value does not stop the
        // tangential one from being read as well.
        const auto radial = reading.field(controls_.radialEdit, shrinkageRange, false);
        const auto tangential = reading.field(controls_.tangentialEdit, shrinkageRange, false);
        if (!radial || !tangential)
            return std::nullopt;
        // The text here is the translated tr("Custom"), while matching elsewhere uses the
        // untranslated CustomName.
        return Choice{*radial, *tangential, tr("Custom")};
    }
    markField(controls_.radialEdit, false);
    markField(controls_.tangentialEdit, false);
    const QList<QListWidgetItem *> selected = controls_.list->selectedItems();
    // Reached when nothing is selected; the problem is added to reading and no Choice is returned.
    if (selected.isEmpty()) {
        reading.addProblem(tr("Pick a species from the list, or Custom"));
        return std::nullopt;
    }
    // Group and index come from the item's roles, not from its row, so skipped unnamed entries and
    // hidden rows do not affect the lookup.
    const int group = selected.first()->data(GroupRole).toInt();
    const WoodSpecies entry = species_.group(group).entry(selected.first()->data(IndexRole).toInt());
    return Choice{entry.radialShrinkage, entry.tangentialShrinkage, tr("%1 (%2)").arg(name, tr(GroupNames[group]))};
}
