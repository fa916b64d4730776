#include "spinedit.h"

#include "numberformat.h"

#include <QFocusEvent>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <cmath>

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

double SpinEdit::value() const
{
    // A point is always the decimal separator, because the program writes its
    // own values with one; the locale's separator is accepted as well.
    QString text = lineEdit()->text().trimmed();
    const QString localePoint = QLocale().decimalPoint();
    if (localePoint != QStringLiteral("."))
        text.replace(localePoint, QStringLiteral("."));

    bool ok = false;
    const double number = text.toDouble(&ok); // C syntax, whatever the locale
    if (!ok || !std::isfinite(number))
        return m_minimum;
    return number;
}

void SpinEdit::setValue(double v)
{
    lineEdit()->setText(QString::fromStdString(FormatFixed(Bounded(v), 1, m_decimals)));
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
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
    if (m_hasRange) {
        const double current = value();
        if (current < m_minimum || current > m_maximum)
            setValue(current);
    }
    emit exited();
}

double SpinEdit::Bounded(double v) const
{
    if (!m_hasRange)
        return v;
    return std::clamp(v, m_minimum, m_maximum);
}
