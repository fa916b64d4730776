#pragma once
// The piece's shared settings, edited once for all its parts: its name, the
// length and temperature units, the state the wood is made in and the
// seasons it lives through (each a climate or a moisture content).
// A number that cannot be read is marked and named in the form's message,
// and the piece keeps its last good value until it is put right.

#include "core/piece.h"

#include <QGroupBox>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

class PieceClimateForm : public QGroupBox {
    Q_OBJECT
public:
    explicit PieceClimateForm(QWidget *parent = nullptr);

    // Shows the piece's settings, leaving alone the fields that already
    // read as it holds them (so that the cursor stays where the user types).
    void showPiece(const piece::Piece &piece);

signals:
    // The piece with the settings as edited; `what` names the edit ("Name",
    // "Made at") and `field` tells the field, for merging typed letters.
    void edited(const piece::Piece &piece, const QString &what, int field);

private:
    void readMadeAt();
    void readSeasons();
    void addSeason();
    void removeSeason();
    void setText(QLineEdit *edit, const QString &text);
    void setNumber(QLineEdit *edit, float value);
    void showSeasons();
    void showMadeAtFields(bool byMoistureContent);
    void showMessage();
    void emitEdit(const QString &what, int field);

    piece::Piece piece_;
    QLineEdit *nameEdit_;
    QComboBox *unitBox_;
    QComboBox *temperatureUnitBox_;
    QComboBox *madeAtModeBox_;
    QLineEdit *madeAtTemperatureEdit_;
    QLineEdit *madeAtHumidityEdit_;
    QLineEdit *madeAtMoistureEdit_;
    QTableWidget *seasonsTable_;
    QPushButton *addSeasonButton_;
    QPushButton *removeSeasonButton_;
    QLabel *messageLabel_;
    QLabel *madeAtTemperatureUnit_;
    QLabel *madeAtHumidityUnit_;
    QLabel *madeAtMoistureUnit_;
    QStringList problems_;
    bool showing_ = false;
};
