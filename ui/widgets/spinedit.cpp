#include "ui/widgets/spinedit.h"

#include "core/inchfraction.h"
#include "core/numberformat.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace {

// The smallest magnitude that no longer rounds to a finite float: FLT_MAX
// plus half an ulp of it.
const long double FloatOverflowBound = static_cast<long double>(FLT_MAX) + std::ldexp(1.0L, 103);

} // namespace

SpinEdit::SpinEdit(QWidget *parent) : QAbstractSpinBox(parent)
{
    setWrapping(false);
    setAccelerated(false);
    setKeyboardTracking(true);
    setCorrectionMode(QAbstractSpinBox::CorrectToPreviousValue);
}

void SpinEdit::setDecimals(int decimals)
{
    decimals_ = std::max(0, decimals);
}

int SpinEdit::decimals() const
{
    return decimals_;
}

void SpinEdit::setRange(double min, double max)
{
    hasRange_ = true;
    minimum_ = std::min(min, max);
    maximum_ = std::max(min, max);
}

void SpinEdit::clearRange()
{
    hasRange_ = false;
    minimum_ = 0;
    maximum_ = 0;
}

bool SpinEdit::hasRange() const
{
    return hasRange_;
}

double SpinEdit::minimum() const
{
    return minimum_;
}

double SpinEdit::maximum() const
{
    return maximum_;
}

void SpinEdit::setMaxLength(int length)
{
    lineEdit()->setMaxLength(length);
}

int SpinEdit::maxLength() const
{
    return lineEdit()->maxLength();
}

void SpinEdit::setFractionsAllowed(bool allowed)
{
    fractions_ = allowed;
}

bool SpinEdit::fractionsAllowed() const
{
    return fractions_;
}

std::optional<double> SpinEdit::reading() const
{
    // A point is always the decimal separator, because the program writes its
    // own values with one; the locale's separator is accepted as well.
    QString text = lineEdit()->text().trimmed();
    const QString localePoint = QLocale().decimalPoint();
    if (localePoint != QStringLiteral("."))
        text.replace(localePoint, QStringLiteral("."));

    const std::string typed = text.toStdString();
    const std::optional<long double> number = fractions_ ? parseInchFraction(typed) : parseDecimalNumber(typed);
    if (!number)
        return std::nullopt;
    // Rounded once from the text's exact value to the program's 32-bit float,
    // so that every calculation sees the same number. Beyond float range the
    // value stays large, and rounding it to a float later overflows.
    const long double magnitude = std::fabs(*number);
    if (magnitude < FloatOverflowBound)
        return static_cast<double>(static_cast<float>(*number));
    return std::copysign(std::numeric_limits<double>::max(), static_cast<double>(*number));
}

double SpinEdit::value() const
{
    return reading().value_or(minimum_);
}

bool SpinEdit::holdsNumber() const
{
    return lineEdit()->text().trimmed().isEmpty() || reading().has_value();
}

void SpinEdit::applyRange()
{
    if (!hasRange_)
        return;
    const double current = value();
    if (current < minimum_ || current > maximum_)
        setValue(current);
}

double SpinEdit::lowestValue() const
{
    return hasRange_ ? minimum_ : -std::numeric_limits<float>::max();
}

double SpinEdit::highestValue() const
{
    return hasRange_ ? maximum_ : std::numeric_limits<float>::max();
}

void SpinEdit::setValue(double v)
{
    setText(QString::fromStdString(formatFixed(bounded(v), 1, decimals_)));
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
    // A number wider than the field shows its first digits and its sign.
    lineEdit()->setCursorPosition(0);
}

void SpinEdit::stepBy(int steps)
{
    setValue(value() + steps);
    selectAll();
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    if (isReadOnly())
        return StepNone;
    // The buttons stay usable at the ends of the range; a step beyond it
    // lands on the end.
    return StepUpEnabled | StepDownEnabled;
}

void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    QAbstractSpinBox::focusOutEvent(event);
    // A context menu of the field takes the focus only for a moment.
    if (event->reason() == Qt::PopupFocusReason)
        return;
    applyRange();
    emit exited();
}

double SpinEdit::bounded(double v) const
{
    if (!hasRange_)
        return v;
    return std::clamp(v, minimum_, maximum_);
}
