/*
 * Each edit is kept as a command holding whole copies of the piece before and after it, so undo
 * and redo only put one copy back through apply, which emits changed. The undo stack's clean
 * state, reached again by undoing to the last save, drives modifiedChanged.
 */
#include "ui/piecedocument.h"

#include <QUndoCommand>

class PieceDocument::EditCommand : public QUndoCommand {
public:
    EditCommand(PieceDocument &document, piece::Piece before, piece::Piece after, const QString &text, int mergeKey)
        : QUndoCommand(text), document_(document), before_(std::move(before)), after_(std::move(after)),
          mergeKey_(mergeKey)
    {}

    void undo() override { document_.apply(before_); }
    void redo() override { document_.apply(after_); }
    int id() const override { return mergeKey_; }
    // Keeps this command's before_ and takes the newer after_. Typing 'a' then 'b' into one field
    // therefore undoes in one step to the text from before 'a'. QUndoStack asks only when both ids
    // match and are not -1, so a mergeKey of -1 never merges.
    bool mergeWith(const QUndoCommand *other) override
    {
        // Only commands of the same id reach here.
        after_ = static_cast<const EditCommand *>(other)->after_;
        return true;
    }

private:
    PieceDocument &document_;
    piece::Piece before_;
    piece::Piece after_;
    int mergeKey_;
};

PieceDocument::PieceDocument(QObject *parent) : QObject(parent)
{
    connect(&undoStack_, &QUndoStack::cleanChanged, this, [this](bool clean) { emit modifiedChanged(!clean); });
}

void PieceDocument::edit(const piece::Piece &changed, const QString &text, int mergeKey)
{
    // Without this check, an edit equal to the piece would push a step whose undo does nothing and
    // would mark the piece modified.
    if (changed == piece_)
        return;
    undoStack_.push(new EditCommand(*this, piece_, changed, text, mergeKey));
}

void PieceDocument::reset(const piece::Piece &piece, const QString &path)
{
    path_ = path;
    // The stack is cleared before apply, so the opened piece cannot be undone back into the
    // previous one.
    undoStack_.clear();
    apply(piece);
    emit modifiedChanged(false);
}

void PieceDocument::markSaved(const QString &path)
{
    path_ = path;
    undoStack_.setClean();
    emit modifiedChanged(false);
}

void PieceDocument::apply(const piece::Piece &piece)
{
    piece_ = piece;
    emit changed();
}
