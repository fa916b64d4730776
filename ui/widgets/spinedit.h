#pragma once
// The numeric input field of the main window: a floating-point value in free
// text, arrow buttons and the Up/Down keys stepping by 1, an optional range.
//
// The field keeps whatever the user types; nothing is validated or reformatted
// while typing. Its value is the text read as a number: blanks around it are
// ignored, a point is always the decimal separator (the locale's own separator
// is accepted too), and a field that takes lengths also reads inch fractions
// ("7/8", "8 1/4", "8-1/4"). The value is rounded once to the 32-bit float the
// program keeps. An empty text, or one that is not a number, has the value of
// the minimum (0 without a range); holdsNumber() tells the two apart. With a
// range, the value is brought into it when stepped, when the focus leaves and
// through applyRange(). Values the field writes itself carry decimals()
// decimals, and the field shows the start of every text it writes.
//
// Assistive technology reads the value, minimum and maximum through the
// properties of the same names (without a range, the float limits).

#include <QAbstractSpinBox>
#include <optional>

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
    Q_PROPERTY(double value READ value WRITE setValue USER true)
    Q_PROPERTY(double minimum READ lowestValue)
    Q_PROPERTY(double maximum READ highestValue)

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const;

    void setRange(double min, double max);
    void clearRange();
    bool hasRange() const;
    double minimum() const;
    double maximum() const;

    // The most characters the field takes, typed or pasted (32767 unless set).
    void setMaxLength(int length);
    int maxLength() const;

    // Lengths: inch fractions are read as well as decimals.
    void setFractionsAllowed(bool allowed);
    bool fractionsAllowed() const;

    double value() const;
    // False when the text, blanks aside, is neither empty nor a number.
    bool holdsNumber() const;
    // Brings the value into the range as leaving the field does; a text in
    // range, or one that is not a number, is left as it is.
    void applyRange();
    // The bounds that assistive technology reports.
    double lowestValue() const;
    double highestValue() const;
    // Writes v with decimals() decimals, brought into the range if there is one.
    void setValue(double v);
    // Puts a text into the field as it is.
    void setText(const QString &text);

    void stepBy(int steps) override;
    // Both arrows stay usable at the ends of the range.
    StepEnabled stepEnabled() const override;

signals:
    // The focus has left the field (after any range correction).
    void exited();

protected:
    void focusOutEvent(QFocusEvent *event) override;

private:
    double bounded(double v) const;
    // The number in the text, or nothing when it is empty or not a number.
    std::optional<double> reading() const;

    int decimals_ = 2;
    bool hasRange_ = false;
    bool fractions_ = false;
    double minimum_ = 0;
    double maximum_ = 0;
};
