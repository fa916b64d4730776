#pragma once
// The Piece Planner: a whole piece of furniture, several parts living in one
// climate, kept in a .tarvello file. The shared climate is edited once
// (PieceClimateForm), the parts are listed beside the editor of the selected
// one (PiecePartForm), and the cut list and the results of every part in
// every state follow each edit (PieceResultsView). Every edit can be undone;
// the window asks before unsaved changes are lost. The numbers come from the
// piece core (piece.h, piecereport.h), the file from data (piecefile.h) and
// the printout from printing (pieceprint.h).

#include "ui/dialogs.h"
#include "ui/piecedocument.h"
#include "ui/programprinter.h"
#include "ui/recentpieces.h"
#include "data/woodspecies.h"

#include <QMainWindow>
#include <optional>

class PieceClimateForm;
class PiecePartForm;
class PieceResultsView;
class QAction;
class QListWidget;
class QMenu;
class QPrinter;
class QPushButton;
class QTextDocument;

class PieceWindow : public QMainWindow {
    Q_OBJECT
public:
    // `species` outlives the window; the recent files are kept at
    // `recentPath` (empty: not kept).
    PieceWindow(const SpeciesTables &species, ProgramPrinter printer, Dialogs &dialogs, const QString &recentPath,
                QWidget *parent = nullptr);
    ~PieceWindow() override;

    PieceDocument &document() { return document_; }
    const std::optional<piece::PieceResult> &results() const { return results_; }
    const RecentPieces &recentFiles() const { return recent_; }
    int currentPart() const { return currentPart_; }
    void selectPart(int index);

    // The file commands. Each question goes through the dialogs; an error
    // is raised as AppError. Save and Save As return whether the piece was
    // saved; the others whether they went ahead.
    bool newPiece();
    bool openPiece();
    // Opens `path` in place of the piece shown (after the unsaved-changes
    // question); a refused file leaves the piece shown as it was.
    bool openFile(const QString &path);
    bool save();
    bool saveAs();
    // Asks whether to save unsaved changes: true when the piece may go.
    bool maySetPieceAside();

    void addPart();
    void duplicatePart();
    void removePart();
    void movePart(int step);

    void copyResults();
    void saveCsv();
    void print();
    // The printout, dated `date`; none while the piece cannot be worked out.
    std::unique_ptr<QTextDocument> printout(const QDate &date) const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void createMenus();
    void connectParts();
    void pieceChanged();
    void showParts();
    void showTitle();
    void showRecentFiles();
    void partEdited(const piece::Part &part, const QString &what, int field);
    void writeTo(const QString &path);
    QString displayName() const;

    const SpeciesTables &species_;
    ProgramPrinter printer_;
    Dialogs &dialogs_;
    PieceDocument document_;
    RecentPieces recent_;
    std::optional<piece::PieceResult> results_;
    int currentPart_ = -1;
    PieceClimateForm *climateForm_;
    PiecePartForm *partForm_;
    PieceResultsView *resultsView_;
    QListWidget *partsList_;
    QPushButton *addButton_;
    QPushButton *duplicateButton_;
    QPushButton *removeButton_;
    QPushButton *upButton_;
    QPushButton *downButton_;
    QMenu *recentMenu_ = nullptr;
    QAction *copyAction_ = nullptr;
    QAction *csvAction_ = nullptr;
    QAction *printAction_ = nullptr;
    bool showing_ = false;
};

// A new piece as the window starts it: one season each for winter and
// summer, and one free part.
piece::Piece newPieceTemplate();
