#pragma once
// Reading the numbers a form's fields and table cells hold: each value is
// checked against its rule, a field or cell that cannot be used is marked in
// a red tint, and its fault is named in words for the form's message line.

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

class QTableWidgetItem;

// A field's own rule on top of its range (see inputlimits.h).
enum class FieldLimit { None, PositiveLength, Depth, Temperature };

// The rule a number must keep.
struct FieldRange {
    double min;
    double max;
    bool minOpen; // the minimum itself is refused
    const char *rule;
    FieldLimit limit = FieldLimit::None;
};

inline constexpr double HugeField = std::numeric_limits<float>::max();
inline constexpr FieldRange AnyValue{-HugeField, HugeField, false, ""};

// A plain decimal number, or with `fractions` a length in inches as a
// woodworker writes it ("8 1/4", "7/8\"").
std::optional<double> parseFieldNumber(const QString &text, bool fractions);

// A number for a field, without trailing zeros: 7.874, 209.55, 70.
QString plainFieldNumber(double value, int decimals);

// Marks `edit` as holding a value that cannot be used, or clears the mark.
void markField(QLineEdit *edit, bool invalid);
// The same for a table cell.
void markCell(QTableWidgetItem *item, bool invalid);

// One reading of a form: the values of its fields, and the faults found.
class FieldReading {
public:
    // The value of `edit` (named by its accessible name), or none when it is
    // empty, unreadable or breaks `range`; an empty `optional` field is no
    // fault.
    std::optional<float> field(QLineEdit *edit, const FieldRange &range, bool fractions, bool optional = false);
    // The same for a table cell, named `name`.
    std::optional<float> cell(QTableWidgetItem *item, const QString &name, const FieldRange &range,
                              bool optional = false);

    void addProblem(const QString &problem) { problems_ << problem; }
    const QStringList &problems() const { return problems_; }
    // Temperatures outside the range the equation was fitted for.
    const QStringList &notes() const { return notes_; }
    // The unit temperatures are read in.
    void setCelsius(bool celsius) { celsius_ = celsius; }

private:
    std::optional<float> check(const QString &text, const QString &name, const FieldRange &range, bool fractions,
                               bool optional);

    QStringList problems_;
    QStringList notes_;
    bool celsius_ = false;
};
