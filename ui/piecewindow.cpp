/*
 * Edits a whole piece in one main window: a climate form and a parts list with its buttons sit
 * beside the selected part's editor, above the results view. Every edit builds a complete new
 * Piece and hands it to PieceDocument, whose changed signal runs pieceChanged. pieceChanged then
 * redraws the list, the forms and the title, checks or evaluates the piece, and enables the copy,
 * CSV and print actions only when results exist. currentPart_ holds the selected index. showing_
 * marks list changes the window makes itself, so their selection signals are ignored. File
 * commands that would replace the piece call maySetPieceAside first.
 */
#include "ui/piecewindow.h"

#include "core/apperror.h"
#include "core/piecereport.h"
#include "data/piecefile.h"
#include "data/safefile.h"
#include "printing/pdfjob.h"
#include "printing/pieceprint.h"
#include "printing/printjob.h"
#include "ui/handler.h"
#include "ui/piececlimateform.h"
#include "ui/piecepartform.h"
#include "ui/pieceresultsview.h"

#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QListWidget>
#include <QMenuBar>
#include <QMimeData>
#include <QPrinter>
#include <QPushButton>
#include <QScrollArea>
#include <QSplitter>
#include <QTextDocument>
#include <QVBoxLayout>

using namespace piece;

namespace {

// Filter used by the Open and Save As dialogs.
const QString PieceFilter = QObject::tr("Tarvello pieces (*.tarvello)");

// Merge keys of the undo steps: the climate's fields, then each part's.
constexpr int ClimateKeys = 100;
// Each part gets a block of PiecePartForm::FieldCount keys starting at 1000. So part 0's field f
// merges under 1000 + f, and part 1's under 1000 + FieldCount + f. Climate keys, 100 + field, stay
// apart from them while the climate has fewer than 900 fields.
constexpr int PartKeys = 1000;

// partIndex is zero-based and is shown one-based, so index 0 reads "Part 1". Climate problems
// carry a negative index and are shown as field and message only.
QString problemText(const Problem &problem)
{
    // A field of the climate belongs to no part.
    if (problem.partIndex < 0)
        return QObject::tr("%1 %2").arg(QString::fromStdString(problem.field), QString::fromStdString(problem.message));
    return QObject::tr("Part %1 (\"%2\"): %3 %4")
        .arg(problem.partIndex + 1)
        .arg(QString::fromStdString(problem.part), QString::fromStdString(problem.field),
             QString::fromStdString(problem.message));
}

// Only local files whose name ends in the piece extension, in any letter case, count. A remote URL
// or another file type is refused.
bool isPieceFile(const QUrl &url)
{
    return url.isLocalFile() && url.toLocalFile().endsWith(PieceFileExtension, Qt::CaseInsensitive);
}

} // namespace

// Uses millimetres and Celsius. The season and part names are translated when the template is
// built, so they are stored in the language in use at that time.
Piece newPieceTemplate()
{
    Piece piece;
    piece.unit = planner::LengthUnit::Millimetres;
    piece.celsius = true;
    piece.madeAt = {false, 20.f, 45.f, 0.f};
    piece.seasons = {{PieceWindow::tr("Winter").toStdString(), {false, 20.f, 30.f, 0.f}},
                     {PieceWindow::tr("Summer").toStdString(), {false, 24.f, 70.f, 0.f}}};
    Part part;
    part.name = PieceWindow::tr("Part 1").toStdString();
    part.species = Species{"", 4.f, 8.f};
    part.width = "200";
    part.thickness = "20";
    piece.parts.push_back(part);
    return piece;
}

PieceWindow::PieceWindow(const SpeciesTables &species, ProgramPrinter printer, Dialogs &dialogs,
                         const QString &recentPath, QWidget *parent)
    : QMainWindow(parent, Qt::Window), species_(species), printer_(std::move(printer)), dialogs_(dialogs),
      recent_(recentPath), climateForm_(new PieceClimateForm), partForm_(new PiecePartForm(species)),
      resultsView_(new PieceResultsView), partsList_(new QListWidget), addButton_(new QPushButton(tr("&Add Part"))),
      duplicateButton_(new QPushButton(tr("D&uplicate"))), removeButton_(new QPushButton(tr("Re&move"))),
      upButton_(new QPushButton(tr("Move U&p"))), downButton_(new QPushButton(tr("Move Do&wn")))
{
    setObjectName("pieceWindow");
    // Lets dragEnterEvent and dropEvent accept piece files.
    setAcceptDrops(true);
    partsList_->setObjectName("partsList");
    partsList_->setAccessibleName(tr("Parts"));
    addButton_->setObjectName("addPartButton");
    duplicateButton_->setObjectName("duplicatePartButton");
    removeButton_->setObjectName("removePartButton");
    upButton_->setObjectName("movePartUpButton");
    downButton_->setObjectName("movePartDownButton");

    auto *partsBox = new QGroupBox(tr("Parts"));
    auto *partsLayout = new QGridLayout(partsBox);
    partsLayout->addWidget(partsList_, 0, 0, 1, 3);
    partsLayout->addWidget(addButton_, 1, 0);
    partsLayout->addWidget(duplicateButton_, 1, 1);
    partsLayout->addWidget(removeButton_, 1, 2);
    partsLayout->addWidget(upButton_, 2, 0);
    partsLayout->addWidget(downButton_, 2, 1);
    auto *left = new QWidget;
    auto *leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(0, 0, 0, 0);
    leftLayout->addWidget(climateForm_);
    leftLayout->addWidget(partsBox, 1);
    auto *partScroll = new QScrollArea;
    partScroll->setWidget(partForm_);
    partScroll->setWidgetResizable(true);
    partScroll->setFrameShape(QFrame::NoFrame);
    auto *top = new QSplitter(Qt::Horizontal);
    top->addWidget(left);
    top->addWidget(partScroll);
    top->setStretchFactor(1, 1);
    auto *central = new QSplitter(Qt::Vertical);
    central->addWidget(top);
    central->addWidget(resultsView_);
    central->setChildrenCollapsible(false);
    setCentralWidget(central);

    // createMenus must run before the first change reaches pieceChanged, since pieceChanged
    // enables the actions it creates. The document signals are connected before reset, so any
    // change signal from reset goes through pieceChanged like later edits.
    createMenus();
    connectParts();
    connect(&document_, &PieceDocument::changed, this, [this] { pieceChanged(); });
    connect(&document_, &PieceDocument::modifiedChanged, this, [this] { showTitle(); });
    document_.reset(newPieceTemplate(), QString());
    // Shows the template's single part in the part form and sets the part buttons.
    selectPart(0);
    resize(1100, 860);
    // The answers get nearly half the height: they are what the window is for.
    central->setSizes({480, 380});
}

PieceWindow::~PieceWindow() = default;

void PieceWindow::createMenus()
{
    // Every menu command except Close is wrapped with guarded together with the dialogs and this
    // window.
    auto run = [this](auto handler) { return guarded(dialogs_, this, handler); };
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->addAction(tr("&New Piece"), QKeySequence::New, this, run([this] { newPiece(); }));
    file->addAction(tr("&Open Piece..."), QKeySequence::Open, this, run([this] { openPiece(); }));
    recentMenu_ = file->addMenu(tr("Open &Recent"));
    file->addSeparator();
    file->addAction(tr("&Save"), QKeySequence::Save, this, run([this] { save(); }));
    file->addAction(tr("Save &As..."), QKeySequence::SaveAs, this, run([this] { saveAs(); }));
    csvAction_ = file->addAction(tr("Save &CSV..."), this, run([this] { saveCsv(); }));
    file->addSeparator();
    printAction_ = file->addAction(tr("&Print..."), QKeySequence::Print, this, run([this] { print(); }));
    printAction_->setObjectName("printAction");
    file->addSeparator();
    // Close is not wrapped, since close() ends in closeEvent, which catches errors itself.
    file->addAction(tr("&Close"), QKeySequence::Close, this, [this] { close(); });

    QMenu *edit = menuBar()->addMenu(tr("&Edit"));
    // Undo and Redo come from the document's undo stack, so their text and enabled state follow
    // that stack.
    QAction *undo = document_.undoStack().createUndoAction(this, tr("&Undo"));
    undo->setShortcut(QKeySequence::Undo);
    QAction *redo = document_.undoStack().createRedoAction(this, tr("&Redo"));
    redo->setShortcut(QKeySequence::Redo);
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    copyAction_ = edit->addAction(tr("&Copy Results"), this, run([this] { copyResults(); }));
    // The shortcut is given as translatable text because no standard key sequence exists for it.
    copyAction_->setShortcut(tr("Ctrl+Shift+C"));

    QMenu *parts = menuBar()->addMenu(tr("&Part"));
    parts->addAction(tr("&Add Part"), this, run([this] { addPart(); }));
    parts->addAction(tr("&Duplicate Part"), this, run([this] { duplicatePart(); }));
    parts->addAction(tr("&Remove Part"), this, run([this] { removePart(); }));
    parts->addAction(tr("Move &Up"), this, run([this] { movePart(-1); }));
    parts->addAction(tr("Move Do&wn"), this, run([this] { movePart(1); }));
    // Runs here because recentMenu_ only exists from the addMenu call above.
    showRecentFiles();
}

void PieceWindow::connectParts()
{
    // Skipping rows set by selectPart or showParts keeps those calls from re-entering selectPart
    // and replacing the index they chose.
    connect(partsList_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (!showing_)
            selectPart(row);
    });
    connect(addButton_, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { addPart(); }));
    connect(duplicateButton_, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { duplicatePart(); }));
    connect(removeButton_, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { removePart(); }));
    connect(upButton_, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { movePart(-1); }));
    connect(downButton_, &QPushButton::clicked, this, guarded(dialogs_, this, [this] { movePart(1); }));
    connect(partForm_, &PiecePartForm::edited, this,
            [this](const Part &part, const QString &what, int field) { partEdited(part, what, field); });
    connect(climateForm_, &PieceClimateForm::edited, this, [this](const Piece &piece, const QString &what, int field) {
        // A climate field f merges under ClimateKeys + f. A negative field passes -1 through
        // unchanged instead of offsetting it.
        document_.edit(piece, what, field >= 0 ? ClimateKeys + field : -1);
    });
}

// Copies the whole piece, replaces the selected part with the form's version, and sends the result
// to the document. If no part is selected, or the index is past the end, the edit is dropped.
void PieceWindow::partEdited(const Part &part, const QString &what, int field)
{
    Piece piece = document_.piece();
    if (currentPart_ < 0 || currentPart_ >= static_cast<int>(piece.parts.size()))
        return;
    piece.parts[static_cast<std::size_t>(currentPart_)] = part;
    // For example, field 2 of part 1 gets the key 1000 + FieldCount + 2.
    document_.edit(piece, what, field >= 0 ? PartKeys + currentPart_ * PiecePartForm::FieldCount + field : -1);
}

// Clamps the index into the part list. With three parts, 5 becomes 2 and -4 becomes 0; with none
// it becomes -1, which disables the form and every part button except the add buttons. Move Up is
// enabled only off the first part and Move Down only off the last.
void PieceWindow::selectPart(int index)
{
    const int count = static_cast<int>(document_.piece().parts.size());
    currentPart_ = count == 0 ? -1 : std::clamp(index, 0, count - 1);
    // setCurrentRow emits currentRowChanged, which connectParts ignores while this flag is set.
    showing_ = true;
    partsList_->setCurrentRow(currentPart_);
    showing_ = false;
    partForm_->setEnabled(currentPart_ >= 0);
    if (currentPart_ >= 0)
        partForm_->showPart(document_.piece().parts[static_cast<std::size_t>(currentPart_)], document_.piece().unit);
    const bool any = currentPart_ >= 0;
    duplicateButton_->setEnabled(any);
    removeButton_->setEnabled(any);
    upButton_->setEnabled(any && currentPart_ > 0);
    downButton_->setEnabled(any && currentPart_ < count - 1);
}

// Brings the list into line with the parts without rebuilding it. Surplus items are deleted from
// the end, missing ones are appended, and only changed texts are rewritten, so the current row
// survives where it can. A part of quantity 2 named "Leg" reads "2 x Leg"; an empty name shows as
// unnamed.
void PieceWindow::showParts()
{
    const std::vector<Part> &parts = document_.piece().parts;
    showing_ = true;
    while (partsList_->count() > static_cast<int>(parts.size()))
        delete partsList_->takeItem(partsList_->count() - 1);
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const QString text =
            tr("%1 x %2")
                .arg(parts[i].quantity)
                .arg(parts[i].name.empty() ? tr("(unnamed part)") : QString::fromStdString(parts[i].name));
        if (static_cast<int>(i) >= partsList_->count())
            partsList_->addItem(text);
        else if (partsList_->item(static_cast<int>(i))->text() != text)
            partsList_->item(static_cast<int>(i))->setText(text);
    }
    showing_ = false;
}

void PieceWindow::pieceChanged()
{
    const Piece &piece = document_.piece();
    showParts();
    climateForm_->showPiece(piece);
    // Re-clamps the selection after a removal or undo has shortened the list. A -1 left by an
    // empty piece becomes 0, so a part added later is selected.
    selectPart(currentPart_ < 0 ? 0 : currentPart_);

    // Results are cleared first, so a failed check or a thrown AppError leaves none. The actions
    // below are then disabled.
    results_.reset();
    QString message;
    const std::vector<Problem> problems = checkPiece(piece);
    // Problems take precedence over an empty part list, and evaluation runs only when neither
    // applies. Its temperature notes become the message even when results exist.
    if (!problems.empty()) {
        QStringList lines;
        for (const Problem &problem : problems)
            lines << problemText(problem);
        message = lines.join('\n');
    } else if (piece.parts.empty()) {
        message = tr("Add a part to get its cut list.");
    } else {
        try {
            results_ = evaluatePiece(piece);
            QStringList notes;
            for (const std::string &note : temperatureNotes(piece))
                notes << QString::fromStdString(note);
            message = notes.join('\n');
        } catch (const AppError &error) {
            message = QString::fromStdString(error.message());
        }
    }
    resultsView_->showResults(piece, results_, message);
    copyAction_->setEnabled(results_.has_value());
    csvAction_->setEnabled(results_.has_value());
    printAction_->setEnabled(results_.has_value());
    showTitle();
}

QString PieceWindow::displayName() const
{
    const std::string &name = document_.piece().name;
    return name.empty() ? tr("Untitled piece") : QString::fromStdString(name);
}

void PieceWindow::showTitle()
{
    QString title = displayName();
    if (!document_.path().isEmpty())
        title += " (" + QFileInfo(document_.path()).fileName() + ")";
    // "[*]" is where Qt shows the modified mark set by setWindowModified. For example: "Table
    // (table.tarvello)[*] - Piece Planner".
    setWindowTitle(title + "[*] - " + tr("Piece Planner"));
    setWindowModified(document_.isModified());
}

// Each entry shows the file name followed by its folder in parentheses. The path is captured by
// value, so the entry opens that file even after the list changes.
void PieceWindow::showRecentFiles()
{
    recentMenu_->clear();
    for (const QString &file : recent_.files())
        recentMenu_->addAction(QFileInfo(file).fileName() + "  (" + QFileInfo(file).path() + ")", this,
                               guarded(dialogs_, this, [this, file] { openFile(file); }));
    recentMenu_->setEnabled(!recent_.files().isEmpty());
}

// A Save answer returns save()'s result, so a cancelled Save As keeps the piece. Cancel breaks out
// of the switch and returns false.
bool PieceWindow::maySetPieceAside()
{
    if (!document_.isModified())
        return true;
    switch (dialogs_.askUnsavedChanges(this, displayName())) {
    case UnsavedAnswer::Save:
        return save();
    case UnsavedAnswer::Discard:
        return true;
    case UnsavedAnswer::Cancel:
        break;
    }
    return false;
}

bool PieceWindow::newPiece()
{
    if (!maySetPieceAside())
        return false;
    document_.reset(newPieceTemplate(), QString());
    selectPart(0);
    return true;
}

bool PieceWindow::openPiece()
{
    const QString path = dialogs_.askOpenFileName(this, tr("Open Piece"), PieceFilter);
    // An empty path means the dialog was cancelled. It returns false before any unsaved-changes
    // question is asked.
    return !path.isEmpty() && openFile(path);
}

bool PieceWindow::openFile(const QString &path)
{
    // Asked before reading the file, so a refused file leaves the current piece as it was, while a
    // declined question leaves the file unread.
    if (!maySetPieceAside())
        return false;
    Piece piece;
    try {
        piece = readPieceFile(path, species_);
    } catch (const AppError &error) {
        dialogs_.showError(this, QString::fromStdString(error.message()));
        return false;
    }
    // The path is stored absolute so that saveAs can recognise the document's own file.
    document_.reset(piece, QFileInfo(path).absoluteFilePath());
    selectPart(0);
    recent_.add(path);
    showRecentFiles();
    return true;
}

bool PieceWindow::save()
{
    // An untitled piece has no path, so Save becomes Save As.
    if (document_.path().isEmpty())
        return saveAs();
    writeTo(document_.path());
    return true;
}

bool PieceWindow::saveAs()
{
    QString path = dialogs_.askSaveFileName(this, tr("Save Piece As"), PieceFilter);
    if (path.isEmpty())
        return false;
    // A name typed without a suffix gets the piece extension; any other suffix is kept as typed.
    if (QFileInfo(path).suffix().isEmpty())
        path += PieceFileExtension;
    // Saving over the document's own file skips mayWrite.
    const bool ownFile = QFileInfo(path).absoluteFilePath() == document_.path();
    if (!ownFile && !mayWrite(dialogs_, this, path))
        return false;
    writeTo(path);
    return true;
}

void PieceWindow::writeTo(const QString &path)
{
    // If writePieceFile throws, the steps below do not run. The document keeps its path and
    // modified state, and the recent list is unchanged.
    writePieceFile(path, document_.piece());
    document_.markSaved(QFileInfo(path).absoluteFilePath());
    recent_.add(path);
    showRecentFiles();
    showTitle();
}

void PieceWindow::addPart()
{
    Piece piece = document_.piece();
    // The new part copies the selected part's values but gets a new name, quantity 1, a default
    // role and no boards. With no parts it starts from the template's part. The name counts
    // existing parts, so with three parts it is "Part 4", even if that name is already used.
    Part part = currentPart_ >= 0 ? piece.parts[static_cast<std::size_t>(currentPart_)] : newPieceTemplate().parts[0];
    part.name = tr("Part %1").arg(piece.parts.size() + 1).toStdString();
    part.quantity = 1;
    part.role = Role{};
    part.boards.clear();
    piece.parts.push_back(part);
    document_.edit(piece, tr("Add Part"));
    selectPart(static_cast<int>(piece.parts.size()) - 1);
}

void PieceWindow::duplicatePart()
{
    if (currentPart_ < 0)
        return;
    Piece piece = document_.piece();
    Part copy = piece.parts[static_cast<std::size_t>(currentPart_)];
    copy.name += tr(" (copy)").toStdString();
    // The copy is inserted just after the original, and selectPart(currentPart_ + 1) selects it.
    piece.parts.insert(piece.parts.begin() + currentPart_ + 1, copy);
    document_.edit(piece, tr("Duplicate Part"));
    selectPart(currentPart_ + 1);
}

void PieceWindow::removePart()
{
    if (currentPart_ < 0)
        return;
    Piece piece = document_.piece();
    piece.parts.erase(piece.parts.begin() + currentPart_);
    document_.edit(piece, tr("Remove Part"));
    // Clamped by selectPart: removing the last of three parts (index 2) selects index 1, and
    // removing the only part leaves -1.
    selectPart(currentPart_);
}

void PieceWindow::movePart(int step)
{
    const int target = currentPart_ + step;
    Piece piece = document_.piece();
    // A step that would leave the list, or no selection, changes nothing. Otherwise the two parts
    // swap and the selection follows the moved part.
    if (currentPart_ < 0 || target < 0 || target >= static_cast<int>(piece.parts.size()))
        return;
    std::swap(piece.parts[static_cast<std::size_t>(currentPart_)], piece.parts[static_cast<std::size_t>(target)]);
    document_.edit(piece, step < 0 ? tr("Move Part Up") : tr("Move Part Down"));
    selectPart(target);
}

void PieceWindow::copyResults()
{
    if (results_)
        QApplication::clipboard()->setText(QString::fromStdString(tabSeparatedText(document_.piece(), *results_)));
}

void PieceWindow::saveCsv()
{
    if (!results_)
        return;
    const QString path = dialogs_.askSaveFileName(this, tr("Save as CSV"), tr("CSV files (*.csv)"));
    if (path.isEmpty() || !mayWrite(dialogs_, this, path))
        return;
    const std::string bytes = csvText(document_.piece(), *results_);
    // A nonzero return is a system error code, reported as an AppError with its text. The path is
    // encoded with QFile::encodeName for the file system.
    if (const int error = replaceFileContents(QFile::encodeName(path).toStdString(), bytes))
        throw AppError(
            tr("Unable to write to %1: %2").arg(path, QString::fromStdString(systemErrorText(error))).toStdString());
}

std::unique_ptr<QTextDocument> PieceWindow::printout(const QDate &date) const
{
    // Without results there is nothing to lay out, so no document is made.
    if (!results_)
        return nullptr;
    return pieceDocument(document_.piece(), *results_, date);
}

void PieceWindow::print()
{
    // Checked first so that printout returns a document. The lambda borrows that local, so it must
    // be used before print returns.
    if (!results_)
        return;
    const std::unique_ptr<QTextDocument> document = printout(QDate::currentDate());
    // The print flow of every printout: the print dialog (which asks once
    // before replacing a file), each copy a job of its own, a refused job
    // reported, a PDF file made in memory and replaced in one step.
    runPrintout(printer_.get(), dialogs_, this, {},
                {[&document](QPrinter &printer) { printPiece(printer, *document); }});
}

void PieceWindow::closeEvent(QCloseEvent *event)
{
    bool mayClose = false;
    try {
        // If saving throws, mayClose stays false and the window stays open after the error is
        // reported.
        mayClose = maySetPieceAside();
    } catch (const std::exception &error) {
        reportError(dialogs_, this, error);
    }
    if (mayClose)
        event->accept();
    else
        event->ignore();
}

void PieceWindow::dragEnterEvent(QDragEnterEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Only a single local piece file is accepted; anything else gets no drop cursor.
    if (urls.size() == 1 && isPieceFile(urls.front()))
        event->acceptProposedAction();
}

void PieceWindow::dropEvent(QDropEvent *event)
{
    const QList<QUrl> urls = event->mimeData()->urls();
    // Checked again because the drop may carry data that dragEnterEvent never saw.
    if (urls.size() != 1 || !isPieceFile(urls.front()))
        return;
    event->acceptProposedAction();
    const QString path = urls.front().toLocalFile();
    // Opened once the drop is over: the unsaved-changes question is modal.
    QMetaObject::invokeMethod(this, guarded(dialogs_, this, [this, path] { openFile(path); }), Qt::QueuedConnection);
}
