#include "spinedit.h"

#include "inchfraction.h"
#include "numberformat.h"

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
    m_decimals = std::max(0, decimals);
}

int SpinEdit::decimals() const
{
    return m_decimals;
}

void SpinEdit::setRange(double min, double max)
{
    m_hasRange = true;
    m_minimum = std::min(min, max);
    m_maximum = std::max(min, max);
}

void SpinEdit::clearRange()
{
    m_hasRange = false;
    m_minimum = 0;
    m_maximum = 0;
}

bool SpinEdit::hasRange() const
{
    return m_hasRange;
}

double SpinEdit::minimum() const
{
    return m_minimum;
}

double SpinEdit::maximum() const
{
    return m_maximum;
}

void SpinEdit::setFractionsAllowed(bool allowed)
{
    m_fractions = allowed;
}

bool SpinEdit::fractionsAllowed() const
{
    return m_fractions;
}

std::optional<double> SpinEdit::Reading() const
{
    // A point is always the decimal separator, because the program writes its
    // own values with one; the locale's separator is accepted as well.
    QString text = lineEdit()->text().trimmed();
    const QString localePoint = QLocale().decimalPoint();
    if (localePoint != QStringLiteral("."))
        text.replace(localePoint, QStringLiteral("."));

    const std::string typed = text.toStdString();
    const std::optional<long double> number = m_fractions ? ParseInchFraction(typed) : ParseDecimalNumber(typed);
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
    return Reading().value_or(m_minimum);
}

bool SpinEdit::holdsNumber() const
{
    return lineEdit()->text().trimmed().isEmpty() || Reading().has_value();
}

void SpinEdit::applyRange()
{
    if (!m_hasRange)
        return;
    const double current = value();
    if (current < m_minimum || current > m_maximum)
        setValue(current);
}

double SpinEdit::lowestValue() const
{
    return m_hasRange ? m_minimum : -std::numeric_limits<float>::max();
}

double SpinEdit::highestValue() const
{
    return m_hasRange ? m_maximum : std::numeric_limits<float>::max();
}

void SpinEdit::setValue(double v)
{
    setText(QString::fromStdString(FormatFixed(Bounded(v), 1, m_decimals)));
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

double SpinEdit::Bounded(double v) const
{
    if (!m_hasRange)
        return v;
    return std::clamp(v, m_minimum, m_maximum);
}
