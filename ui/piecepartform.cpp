/*
 * Edits one part: the user's edits in the fields write straight into the copy part_, and emitEdit
 * then sends the whole part through edited, tagged with a name and a Field for merging. showPart
 * copies a part in and changes only the widgets that differ. showing_ is set meanwhile so that
 * widget signals fired by the refresh send nothing. showRows hides the rows the current role and
 * cut do not use, and a glued-up part shows its board table in place of species, cut and width.
 * showBoards builds the board rows, and readBoards reads every row back at once.
 */
#include "ui/piecepartform.h"

#include "core/inchfraction.h"
#include "core/numberformat.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

#include <cmath>
#include <limits>

using namespace piece;

namespace {

// Column indexes of the boards table; BoardColumns is their count and sets the table's column
// count.
enum BoardColumn { BoardSpecies, BoardCut, BoardWidth, BoardColumns };
constexpr int CustomItem = 0; // the species boxes' first item: custom totals

// Item order of roleBox_ and cutBox_: a box's index maps to a kind through these arrays and back
// by position, so they must match the order the items are added. Index 3 of Cuts is the ring angle
// that showRows tests for.
const RoleKind Roles[] = {RoleKind::Free, RoleKind::Panel, RoleKind::Breadboard, RoleKind::Opening,
                          RoleKind::GluedUp};
const CutKind Cuts[] = {CutKind::Flatsawn, CutKind::Riftsawn, CutKind::Quartersawn, CutKind::RingAngle};

// Writes only when the text differs, because QLineEdit::setText moves the cursor to the end and
// would make it jump while the user types.
void setText(QLineEdit *edit, const std::string &text)
{
    const QString shown = QString::fromStdString(text);
    if (edit->text() != shown)
        edit->setText(shown);
}

// Rejects text that parseDecimalNumber cannot read and values beyond float's range, such as 1e40.
// Because the test is a negated <=, NaN is rejected too, since any comparison with NaN is false.
std::optional<float> readNumber(const QString &text)
{
    const std::optional<long double> value = parseDecimalNumber(text.toStdString());
    if (!value || !(std::fabs(*value) <= std::numeric_limits<float>::max()))
        return std::nullopt;
    return static_cast<float>(*value);
}

// Compares the field's current reading as a float, so text that already reads as the value is left
// untouched. Empty or unreadable text gives nullopt, which never equals the value, so the field is
// rewritten with formatPlain at 2 places.
void setNumber(QLineEdit *edit, double value)
{
    if (readNumber(edit->text()) != static_cast<float>(value))
        edit->setText(QString::fromStdString(formatPlain(value, 2)));
}

// An empty style sheet gives the field its default look back.
void markBad(QWidget *edit, bool bad)
{
    edit->setStyleSheet(bad ? "background-color: #ffd0d0; color: black;" : "");
}

// The ring-angle item gets a fixed label in place of the name of a Cut built with angle 0; the
// other kinds take their name from Cut.
QString cutText(CutKind kind)
{
    return kind == CutKind::RingAngle ? QObject::tr("Ring angle") : QString::fromStdString(Cut{kind, 0}.name());
}

} // namespace

// Builds every widget and puts them in one form. It then connects each widget to a handler that
// updates part_ and calls emitEdit. Every handler uses a user-only signal (activated, textEdited,
// clicked) except the spin box's.
PiecePartForm::PiecePartForm(const SpeciesTables &species, QWidget *parent)
    : QGroupBox(tr("Part"), parent), species_(species), form_(new QFormLayout), nameEdit_(new QLineEdit),
      quantitySpin_(new QSpinBox), speciesBox_(new QComboBox), radialEdit_(new QLineEdit),
      tangentialEdit_(new QLineEdit), cutBox_(new QComboBox), ringAngleEdit_(new QLineEdit),
      widthEdit_(lengthEdit("widthEdit", tr("Width"))), thicknessEdit_(lengthEdit("thicknessEdit", tr("Thickness"))),
      roleBox_(new QComboBox), grooveDepthEdit_(lengthEdit("grooveDepthEdit", tr("Groove depth"))),
      pegDiameterEdit_(lengthEdit("pegDiameterEdit", tr("Peg diameter"))),
      pegDistanceEdit_(lengthEdit("pegDistanceEdit", tr("Outer peg's distance from the centre peg"))),
      openingEdit_(lengthEdit("openingEdit", tr("Opening width"))),
      clearanceEdit_(lengthEdit("clearanceEdit", tr("Clearance at the most humid season"))),
      boardsTable_(new QTableWidget), addBoardButton_(new QPushButton(tr("Add &Board"))),
      removeBoardButton_(new QPushButton(tr("Remove Boa&rd"))), customRow_(new QWidget), cutRow_(new QWidget),
      boardsRow_(new QWidget)
{
    setObjectName("partForm");
    nameEdit_->setObjectName("partNameEdit");
    nameEdit_->setAccessibleName(tr("Part name"));
    quantitySpin_->setObjectName("quantitySpin");
    // The quantity can never be set below 1.
    quantitySpin_->setRange(1, 9999);
    quantitySpin_->setAccessibleName(tr("Quantity"));
    speciesBox_->setObjectName("speciesBox");
    speciesBox_->setAccessibleName(tr("Species"));
    // fillSpecies reads species_, which the initialiser list has already set because it is
    // declared first.
    fillSpecies(speciesBox_);
    radialEdit_->setObjectName("radialEdit");
    radialEdit_->setAccessibleName(tr("Custom radial shrinkage, percent"));
    radialEdit_->setPlaceholderText(tr("radial %"));
    tangentialEdit_->setObjectName("tangentialEdit");
    tangentialEdit_->setAccessibleName(tr("Custom tangential shrinkage, percent"));
    tangentialEdit_->setPlaceholderText(tr("tangential %"));
    cutBox_->setObjectName("cutBox");
    cutBox_->setAccessibleName(tr("Cut"));
    for (CutKind kind : Cuts)
        cutBox_->addItem(cutText(kind));
    ringAngleEdit_->setObjectName("ringAngleEdit");
    ringAngleEdit_->setAccessibleName(tr("Ring angle, degrees"));
    ringAngleEdit_->setPlaceholderText(tr("degrees"));
    roleBox_->setObjectName("roleBox");
    roleBox_->setAccessibleName(tr("Role"));
    for (RoleKind kind : Roles)
        roleBox_->addItem(QString::fromStdString(roleName(kind)));
    boardsTable_->setObjectName("boardsTable");
    boardsTable_->setAccessibleName(tr("Boards, across the width"));
    boardsTable_->setColumnCount(BoardColumns);
    boardsTable_->setHorizontalHeaderLabels({tr("Species"), tr("Cut"), tr("Width")});
    // Tab leaves the table instead of walking its cells, so keyboard focus can reach the buttons
    // below.
    boardsTable_->setTabKeyNavigation(false);
    boardsTable_->horizontalHeader()->setSectionResizeMode(BoardSpecies, QHeaderView::Stretch);
    boardsTable_->setSelectionBehavior(QAbstractItemView::SelectRows);
    boardsTable_->setMinimumHeight(120);
    addBoardButton_->setObjectName("addBoardButton");
    removeBoardButton_->setObjectName("removeBoardButton");

    auto *custom = new QHBoxLayout(customRow_);
    custom->setContentsMargins(0, 0, 0, 0);
    custom->addWidget(radialEdit_);
    custom->addWidget(tangentialEdit_);
    auto *cut = new QHBoxLayout(cutRow_);
    cut->setContentsMargins(0, 0, 0, 0);
    cut->addWidget(cutBox_, 1);
    cut->addWidget(ringAngleEdit_);
    auto *boards = new QVBoxLayout(boardsRow_);
    boards->setContentsMargins(0, 0, 0, 0);
    boards->addWidget(boardsTable_);
    auto *boardButtons = new QHBoxLayout;
    boardButtons->addWidget(addBoardButton_);
    boardButtons->addWidget(removeBoardButton_);
    boardButtons->addStretch();
    boards->addLayout(boardButtons);

    form_->addRow(tr("&Name:"), nameEdit_);
    form_->addRow(tr("&Quantity:"), quantitySpin_);
    form_->addRow(tr("&Role:"), roleBox_);
    form_->addRow(tr("&Species:"), speciesBox_);
    form_->addRow(tr("Custom totals:"), customRow_);
    // addRow cannot give a container row a buddy, so the label is tied to the first field inside
    // it. That lets the label's shortcut and accessible name reach a real edit.
    qobject_cast<QLabel *>(form_->labelForField(customRow_))->setBuddy(radialEdit_);
    form_->addRow(tr("&Cut:"), cutRow_);
    qobject_cast<QLabel *>(form_->labelForField(cutRow_))->setBuddy(cutBox_);
    form_->addRow(tr("&Width:"), widthEdit_);
    form_->addRow(tr("&Thickness:"), thicknessEdit_);
    form_->addRow(tr("&Groove depth:"), grooveDepthEdit_);
    form_->addRow(tr("&Peg diameter:"), pegDiameterEdit_);
    form_->addRow(tr("Outer peg from &centre:"), pegDistanceEdit_);
    form_->addRow(tr("&Opening width:"), openingEdit_);
    form_->addRow(tr("C&learance:"), clearanceEdit_);
    form_->addRow(tr("Boards:"), boardsRow_);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form_);
    layout->addStretch();

    // Binds a line edit to a std::string member of Part through a pointer to member. The text is
    // stored trimmed, so typing " 12 " keeps "12" in the part.
    auto onText = [this](QLineEdit *edit, std::string Part::*member, const QString &what, Field field) {
        connect(edit, &QLineEdit::textEdited, this, [this, member, what, field](const QString &text) {
            part_.*member = text.trimmed().toStdString();
            emitEdit(what, field);
        });
    };
    // The same as onText, for the length members inside part_.role.
    auto onRole = [this](QLineEdit *edit, std::string Role::*member, const QString &what, Field field) {
        connect(edit, &QLineEdit::textEdited, this, [this, member, what, field](const QString &text) {
            part_.role.*member = text.trimmed().toStdString();
            emitEdit(what, field);
        });
    };
    onText(nameEdit_, &Part::name, tr("Part Name"), NameField);
    onText(widthEdit_, &Part::width, tr("Width"), WidthField);
    onText(thicknessEdit_, &Part::thickness, tr("Thickness"), ThicknessField);
    onRole(grooveDepthEdit_, &Role::grooveDepth, tr("Groove Depth"), GrooveField);
    onRole(pegDiameterEdit_, &Role::pegDiameter, tr("Peg Diameter"), PegField);
    onRole(pegDistanceEdit_, &Role::outerPegFromCentre, tr("Outer Peg Distance"), DistanceField);
    onRole(openingEdit_, &Role::openingWidth, tr("Opening Width"), OpeningField);
    onRole(clearanceEdit_, &Role::clearance, tr("Clearance"), ClearanceField);
    // Unlike the other signals, valueChanged also fires when showPart calls setValue. emitEdit
    // drops that call because showing_ is set.
    connect(quantitySpin_, &QSpinBox::valueChanged, this, [this](int value) {
        part_.quantity = value;
        emitEdit(tr("Quantity"), QuantityField);
    });
    // Choosing Custom, or a name not found in the tables, keeps the current shrinkage numbers and
    // clears only the name. showRows then shows or hides the custom row.
    connect(speciesBox_, &QComboBox::activated, this, [this] {
        if (const std::optional<Species> chosen = chosenSpecies(speciesBox_))
            part_.species = *chosen;
        else
            part_.species.name.clear();
        showRows();
        emitEdit(tr("Species"), SpeciesField);
    });
    // Either edit reads both fields and tints each one that fails. The part's species is replaced,
    // with an empty name, only when both parse, so typing "4." in one field leaves the part as it
    // was until that field reads as a number.
    for (QLineEdit *edit : {radialEdit_, tangentialEdit_})
        connect(edit, &QLineEdit::textEdited, this, [this] {
            const std::optional<float> radial = readNumber(radialEdit_->text());
            const std::optional<float> tangential = readNumber(tangentialEdit_->text());
            markBad(radialEdit_, !radial);
            markBad(tangentialEdit_, !tangential);
            if (radial && tangential) {
                part_.species = Species{"", *radial, *tangential};
                emitEdit(tr("Custom Totals"), CustomField);
            }
        });
    // The index picks from Cuts, whose order matches the items added to cutBox_.
    connect(cutBox_, &QComboBox::activated, this, [this](int index) {
        part_.cut.kind = Cuts[index];
        showRows();
        emitEdit(tr("Cut"), CutField);
    });
    // Only angles from 0 to 90 inclusive are taken. For example, 95 tints the field and the part
    // keeps its last good angle.
    connect(ringAngleEdit_, &QLineEdit::textEdited, this, [this](const QString &text) {
        const std::optional<float> angle = readNumber(text);
        markBad(ringAngleEdit_, !angle || *angle < 0 || *angle > 90);
        if (angle && *angle >= 0 && *angle <= 90) {
            part_.cut.ringAngle = *angle;
            emitEdit(tr("Ring Angle"), AngleField);
        }
    });
    // Switching to glued-up with no boards seeds one board from the part's species, cut and width,
    // and the role edit then sends the part with that board. The board table is refreshed under
    // showing_ before showRows reveals it.
    connect(roleBox_, &QComboBox::activated, this, [this](int index) {
        part_.role.kind = Roles[index];
        if (part_.role.kind == RoleKind::GluedUp && part_.boards.empty())
            part_.boards.push_back({part_.species, part_.cut, part_.width});
        showing_ = true;
        showBoards();
        showing_ = false;
        showRows();
        emitEdit(tr("Role"), RoleField);
    });
    // A new board copies the last one, or, on an empty list, takes the part's species and cut with
    // an empty width. Field -1 keeps board additions and removals as separate undo steps.
    connect(addBoardButton_, &QPushButton::clicked, this, [this] {
        part_.boards.push_back(part_.boards.empty() ? GluedBoard{part_.species, part_.cut, ""} : part_.boards.back());
        emitEdit(tr("Add Board"), -1);
    });
    // Removes the current row, or the last row when none is current, and does nothing on an empty
    // table. With 3 rows and none current, row 2 goes.
    connect(removeBoardButton_, &QPushButton::clicked, this, [this] {
        const int row = boardsTable_->currentRow() >= 0 ? boardsTable_->currentRow() : boardsTable_->rowCount() - 1;
        if (row < 0 || part_.boards.empty())
            return;
        part_.boards.erase(part_.boards.begin() + row);
        emitEdit(tr("Remove Board"), -1);
    });
}

// Called from the initialiser list; the unit placeholder is set later, in showPart.
QLineEdit *PiecePartForm::lengthEdit(const char *name, const QString &accessibleName)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(name);
    edit->setAccessibleName(accessibleName);
    return edit;
}

// Puts Custom first, at CustomItem, then every group's names in table order. The same list fills
// speciesBox_ and each board's species box, so an index means the same species in each.
void PiecePartForm::fillSpecies(QComboBox *box) const
{
    box->addItem(tr("Custom"));
    for (int group = 0; group < WoodGroupCount; ++group) {
        const SpeciesTable &table = species_.group(group);
        for (int i = 0; i < table.count; ++i)
            box->addItem(QString::fromStdString(table.names.at(static_cast<std::size_t>(i))));
    }
}

// A custom species selects item 0. A name that findText cannot find gives -1, and std::max turns
// that into 0, so Custom is shown.
void PiecePartForm::showSpecies(QComboBox *box, const Species &species) const
{
    const int index = species.custom() ? CustomItem : box->findText(QString::fromStdString(species.name));
    box->setCurrentIndex(std::max(index, 0));
}

// Looks the displayed name up in every group and returns the first match's shrinkage totals.
// Custom, or a name in no table, gives nullopt.
std::optional<Species> PiecePartForm::chosenSpecies(const QComboBox *box) const
{
    if (box->currentIndex() == CustomItem)
        return std::nullopt;
    const std::string name = box->currentText().toStdString();
    for (const SpeciesTable &table : species_.groups)
        for (int i = 0; i < table.count; ++i)
            if (table.names.at(static_cast<std::size_t>(i)) == name) {
                const WoodSpecies entry = table.entry(i);
                return Species{entry.name, entry.radialShrinkage, entry.tangentialShrinkage};
            }
    return std::nullopt;
}

void PiecePartForm::showPart(const Part &part, planner::LengthUnit unit)
{
    part_ = part;
    showing_ = true;
    // Each length field shows the piece's unit as its placeholder while it is empty.
    const QString unitName = unit == planner::LengthUnit::Inches ? tr("inches") : tr("mm");
    for (QLineEdit *edit :
         {widthEdit_, thicknessEdit_, grooveDepthEdit_, pegDiameterEdit_, pegDistanceEdit_, openingEdit_, clearanceEdit_})
        edit->setPlaceholderText(unitName);
    setText(nameEdit_, part.name);
    if (quantitySpin_->value() != part.quantity)
        quantitySpin_->setValue(part.quantity);
    showSpecies(speciesBox_, part.species);
    // The custom fields are rewritten only for a custom species. Otherwise they keep their text
    // and stay hidden by showRows.
    if (part.species.custom()) {
        setNumber(radialEdit_, part.species.radial);
        setNumber(tangentialEdit_, part.species.tangential);
    }
    // Finds the item index from the kind's position in Cuts; roles are mapped the same way through
    // Roles below.
    cutBox_->setCurrentIndex(static_cast<int>(std::find(std::begin(Cuts), std::end(Cuts), part.cut.kind) - Cuts));
    if (part.cut.kind == CutKind::RingAngle)
        setNumber(ringAngleEdit_, part.cut.ringAngle);
    setText(widthEdit_, part.width);
    setText(thicknessEdit_, part.thickness);
    roleBox_->setCurrentIndex(static_cast<int>(std::find(std::begin(Roles), std::end(Roles), part.role.kind) - Roles));
    setText(grooveDepthEdit_, part.role.grooveDepth);
    setText(pegDiameterEdit_, part.role.pegDiameter);
    setText(pegDistanceEdit_, part.role.outerPegFromCentre);
    setText(openingEdit_, part.role.openingWidth);
    setText(clearanceEdit_, part.role.clearance);
    // Boards are shown before showRows, which reads the boxes just set.
    showBoards();
    showRows();
    showing_ = false;
}

// Reads speciesBox_ and cutBox_ as they stand, so it must run after those boxes show part_. Name,
// quantity, role and thickness stay visible for every role. The groove row is for panels, the peg
// rows for breadboards, and the opening and clearance rows for openings.
void PiecePartForm::showRows()
{
    const RoleKind role = part_.role.kind;
    const bool glued = role == RoleKind::GluedUp;
    form_->setRowVisible(speciesBox_, !glued);
    form_->setRowVisible(customRow_, !glued && speciesBox_->currentIndex() == CustomItem);
    form_->setRowVisible(cutRow_, !glued);
    ringAngleEdit_->setVisible(cutBox_->currentIndex() == 3);
    form_->setRowVisible(widthEdit_, !glued);
    form_->setRowVisible(grooveDepthEdit_, role == RoleKind::Panel);
    form_->setRowVisible(pegDiameterEdit_, role == RoleKind::Breadboard);
    form_->setRowVisible(pegDistanceEdit_, role == RoleKind::Breadboard);
    form_->setRowVisible(openingEdit_, role == RoleKind::Opening);
    form_->setRowVisible(clearanceEdit_, role == RoleKind::Opening);
    form_->setRowVisible(boardsRow_, glued);
}

// Recreates every cell widget only when the board count changes, so typing in a board's width does
// not replace the edit under the cursor. Every row's values are then written again.
void PiecePartForm::showBoards()
{
    const int count = static_cast<int>(part_.boards.size());
    if (boardsTable_->rowCount() != count) {
        boardsTable_->setRowCount(count);
        for (int row = 0; row < count; ++row) {
            auto *species = new QComboBox;
            fillSpecies(species);
            species->setAccessibleName(tr("Species of board %1").arg(row + 1));
            auto *cut = new QComboBox;
            // A board's cut box offers only the three sawn kinds, so item index and CutKind are
            // used interchangeably for them.
            for (CutKind kind : {CutKind::Flatsawn, CutKind::Riftsawn, CutKind::Quartersawn})
                cut->addItem(cutText(kind));
            cut->setAccessibleName(tr("Cut of board %1").arg(row + 1));
            auto *width = new QLineEdit;
            width->setAccessibleName(tr("Width of board %1").arg(row + 1));
            boardsTable_->setCellWidget(row, BoardSpecies, species);
            boardsTable_->setCellWidget(row, BoardCut, cut);
            boardsTable_->setCellWidget(row, BoardWidth, width);
            connect(species, &QComboBox::activated, this, [this] { readBoards(); });
            connect(cut, &QComboBox::activated, this, [this] { readBoards(); });
            connect(width, &QLineEdit::textEdited, this, [this] { readBoards(); });
        }
    }
    for (int row = 0; row < count; ++row) {
        const GluedBoard &board = part_.boards[static_cast<std::size_t>(row)];
        auto *species = static_cast<QComboBox *>(boardsTable_->cellWidget(row, BoardSpecies));
        showSpecies(species, board.species);
        // For a custom board, the Custom item carries its radial and tangential totals, since a
        // board row has no fields for them.
        species->setItemText(CustomItem,
                             board.species.custom()
                                 ? tr("Custom (%1 / %2 %)")
                                       .arg(QString::fromStdString(formatPlain(board.species.radial, 2)),
                                            QString::fromStdString(formatPlain(board.species.tangential, 2)))
                                 : tr("Custom"));
        auto *cut = static_cast<QComboBox *>(boardsTable_->cellWidget(row, BoardCut));
        // A ring angle read from a file stays an item of its own.
        if (board.cut.kind == CutKind::RingAngle) {
            // The fourth item is added once; later calls only rename it.
            if (cut->count() < 4)
                cut->addItem(QString());
            cut->setItemText(3, QString::fromStdString(board.cut.name()));
            cut->setCurrentIndex(3);
        } else {
            cut->setCurrentIndex(static_cast<int>(board.cut.kind));
        }
        setText(static_cast<QLineEdit *>(boardsTable_->cellWidget(row, BoardWidth)), board.width);
    }
    removeBoardButton_->setEnabled(count > 0);
}

// Reads every row back into part_.boards. Choosing Custom leaves a board's species as it was, so
// its custom totals survive. A ring-angle item (index 3) leaves the cut unchanged. Any cell edit
// sends all boards as one BoardsField edit.
void PiecePartForm::readBoards()
{
    for (int row = 0; row < boardsTable_->rowCount(); ++row) {
        GluedBoard &board = part_.boards.at(static_cast<std::size_t>(row));
        const auto *species = static_cast<QComboBox *>(boardsTable_->cellWidget(row, BoardSpecies));
        if (const std::optional<Species> chosen = chosenSpecies(species))
            board.species = *chosen;
        const auto *cut = static_cast<QComboBox *>(boardsTable_->cellWidget(row, BoardCut));
        if (cut->currentIndex() < 3)
            board.cut = Cut{static_cast<CutKind>(cut->currentIndex()), 0};
        board.width = static_cast<QLineEdit *>(boardsTable_->cellWidget(row, BoardWidth))->text().trimmed().toStdString();
    }
    emitEdit(tr("Boards"), BoardsField);
}

// Nothing is sent while showing_ is set, so the widget signals fired by showing a part are not
// sent back as edits.
void PiecePartForm::emitEdit(const QString &what, int field)
{
    if (!showing_)
        emit edited(part_, what, field);
}
