#pragma once
// The numeric input field of the main window: a floating-point value in free
// text, arrow buttons and the Up/Down keys stepping by 1, an optional range.
//
// The field keeps whatever the user types; nothing is validated or reformatted
// while typing. Its value is the text read as a number (a point is always the
// decimal separator, the locale's own separator is accepted too); a text that
// is not a number has the value of the minimum (0 without a range). With a
// range, the value is brought into it when stepped and when the focus leaves.
// Values the field writes itself carry decimals() decimals.

#include <QAbstractSpinBox>

class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT

public:
    explicit SpinEdit(QWidget *parent = nullptr);

    void setDecimals(int decimals);
    int decimals() const;

    void setRange(double min, double max);
    void clearRange();
    bool hasRange() const;
    double minimum() const;
    double maximum() const;

    double value() const;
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
    double Bounded(double v) const;

    int m_decimals = 2;
    bool m_hasRange = false;
    double m_minimum = 0;
    double m_maximum = 0;
};
