#include "ui/fieldreading.h"

#include "core/inchfraction.h"
#include "core/inputlimits.h"
#include "core/numberformat.h"

#include <QApplication>
#include <QLocale>
#include <QTableWidgetItem>

#include <cmath>

namespace {

QLocale numberLocale()
{
    QLocale locale = QLocale::c();
    locale.setNumberOptions(QLocale::RejectGroupSeparator);
    return locale;
}

QColor markColour(const QPalette &palette)
{
    const QColor base = palette.color(QPalette::Base);
    const QColor red(220, 40, 40);
    const double share = base.lightness() > 128 ? 0.3 : 0.45;
    return QColor::fromRgbF(base.redF() + (red.redF() - base.redF()) * share,
                            base.greenF() + (red.greenF() - base.greenF()) * share,
                            base.blueF() + (red.blueF() - base.blueF()) * share);
}

} // namespace

std::optional<double> parseFieldNumber(const QString &text, bool fractions)
{
    const QString trimmed = text.trimmed();
    if (fractions) {
        const std::optional<long double> value = parseInchFraction(trimmed.toStdString());
        if (!value || !std::isfinite(static_cast<double>(*value)))
            return std::nullopt;
        return static_cast<double>(*value);
    }
    bool ok = false;
    const double value = numberLocale().toDouble(trimmed, &ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString plainFieldNumber(double value, int decimals)
{
    return QString::fromStdString(formatPlain(value, decimals));
}

void markField(QLineEdit *edit, bool invalid)
{
    QPalette palette = QApplication::palette(edit);
    if (invalid)
        palette.setColor(QPalette::Base, markColour(palette));
    edit->setPalette(palette);
    edit->setProperty("invalid", invalid);
}

void markCell(QTableWidgetItem *item, bool invalid)
{
    if (item)
        item->setData(Qt::BackgroundRole, invalid ? QVariant(markColour(QApplication::palette())) : QVariant());
}

std::optional<float> FieldReading::field(QLineEdit *edit, const FieldRange &range, bool fractions, bool optional)
{
    const std::optional<float> value = check(edit->text(), edit->accessibleName(), range, fractions, optional);
    markField(edit, !value && !(optional && edit->text().trimmed().isEmpty()));
    return value;
}

std::optional<float> FieldReading::cell(QTableWidgetItem *item, const QString &name, const FieldRange &range,
                                        bool optional)
{
    const QString text = item ? item->text() : QString();
    const std::optional<float> value = check(text, name, range, false, optional);
    markCell(item, !value && !(optional && text.trimmed().isEmpty()));
    return value;
}

std::optional<float> FieldReading::check(const QString &text, const QString &name, const FieldRange &range,
                                         bool fractions, bool optional)
{
    if (text.trimmed().isEmpty()) {
        if (!optional)
            problems_ << QObject::tr("%1 is empty").arg(name);
        return std::nullopt;
    }
    const std::optional<double> value = parseFieldNumber(text, fractions);
    if (!value) {
        problems_ << QObject::tr("%1 is not a number").arg(name);
        return std::nullopt;
    }
    // Lengths typed in inches allow fractions; those in millimetres do not.
    std::optional<std::string> limitProblem;
    if (range.limit == FieldLimit::PositiveLength || range.limit == FieldLimit::Depth)
        limitProblem = inputlimits::lengthProblem(*value, fractions,
                                                  range.limit == FieldLimit::Depth ? inputlimits::LengthKind::Depth
                                                                                   : inputlimits::LengthKind::Positive);
    else if (range.limit == FieldLimit::Temperature)
        limitProblem = inputlimits::temperatureProblem(*value, celsius_);
    else if (inputlimits::tooLargeForSingle(*value))
        limitProblem = inputlimits::tooLargeRule();
    if (limitProblem) {
        problems_ << QObject::tr("%1 %2").arg(name, QString::fromStdString(*limitProblem));
        return std::nullopt;
    }
    if (range.limit == FieldLimit::Temperature && inputlimits::outsideFittedRange(*value, celsius_))
        notes_ << QObject::tr("%1 is %2").arg(name, QString::fromStdString(inputlimits::extrapolationNote(celsius_)));
    if (*value < range.min || *value > range.max || (range.minOpen && *value == range.min)) {
        problems_ << QObject::tr("%1 %2").arg(name, QCoreApplication::translate("FieldRange", range.rule));
        return std::nullopt;
    }
    return static_cast<float>(*value);
}
