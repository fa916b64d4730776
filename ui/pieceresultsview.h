#pragma once
// The answers for a whole piece: the cut list (each part with its quantity,
// species, cut, width to cut today, thickness and design answer) and the
// results of every part in every state, each in a read-only table on a tab
// of its own, with a message line naming what keeps the piece from being
// worked out.

#include "core/piece.h"

#include <QWidget>

class QLabel;
class QTabWidget;
class QTableWidget;

class PieceResultsView : public QWidget {
    Q_OBJECT
public:
    explicit PieceResultsView(QWidget *parent = nullptr);

    // Shows the piece's results, or, when `result` is empty, `message`.
    void showResults(const piece::Piece &piece, const std::optional<piece::PieceResult> &result,
                     const QString &message);

private:
    QLabel *messageLabel_;
    QTabWidget *tabs_;
    QTableWidget *cutListTable_;
    QTableWidget *resultsTable_;
};
