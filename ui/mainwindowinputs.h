#pragma once
// What a calculation reads from the main window's input fields: each field's
// text exactly as it stands and its numeric value as the field reads it (the
// field's minimum, 0, when the text is not a number). The calculations take
// it as a snapshot; the result windows are modal, so the fields cannot change
// while a result is shown or printed.

#include <QString>

struct EditReading {
    QString text;
    double value = 0;
};

struct MainWindowInputs {
    EditReading InitTemp;
    EditReading InitRH;
    EditReading InitMC;
    EditReading InitialRadialLength;
    EditReading InitialTangentialLength;
    EditReading FinalTemp;
    EditReading FinalRH;
    EditReading FinalMC;
};
