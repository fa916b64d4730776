#pragma once
// The piece being edited: the piece itself, the file it was read from or
// saved to, and its edits on Qt's undo stack. Every edit replaces the piece
// by its changed copy through the stack, so that each one can be undone;
// the piece is modified while the stack is away from its clean state.

#include "core/piece.h"

#include <QObject>
#include <QString>
#include <QUndoStack>

class PieceDocument : public QObject {
    Q_OBJECT
public:
    explicit PieceDocument(QObject *parent = nullptr);

    const piece::Piece &piece() const { return piece_; }
    QUndoStack &undoStack() { return undoStack_; }
    QString path() const { return path_; }
    bool isModified() const { return !undoStack_.isClean(); }

    // Replaces the piece by `changed` as one undoable step named `text`
    // ("Edit Width"); an edit that changes nothing is left out. Edits in a
    // row with the same `mergeKey` (>= 0) are undone together, as the
    // letters typed into one field are.
    void edit(const piece::Piece &changed, const QString &text, int mergeKey = -1);

    // A new or opened piece: nothing to undo, unmodified.
    void reset(const piece::Piece &piece, const QString &path);
    // After a save to `path`: unmodified from here.
    void markSaved(const QString &path);

signals:
    // The piece changed: an edit, an undo or redo, or a reset.
    void changed();
    void modifiedChanged(bool modified);

private:
    class EditCommand;
    void apply(const piece::Piece &piece);

    piece::Piece piece_;
    QString path_;
    QUndoStack undoStack_;
};
