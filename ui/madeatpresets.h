#pragma once
// The made-at presets: recommended average moisture contents for interior
// use of wood products in three regions of the United States, Wood Handbook
// (FPL-GTR-190, 2010), Figure 13-1, offered in a combo box after "No
// preset".

#include <QCoreApplication>
#include <QString>

#include <optional>

class QComboBox;

class MadeAtPresets {
    Q_DECLARE_TR_FUNCTIONS(MadeAtPresets)
public:
    // "Wood Handbook (FPL-GTR-190, 2010), Fig. 13-1"
    static const char *source();
    // "No preset", then "Most of the United States: 8.0 %" and the others,
    // the source in the tooltip.
    static void fill(QComboBox *combo);
    // The moisture content of the preset chosen in `combo`; none for "No
    // preset".
    static std::optional<float> chosen(const QComboBox *combo);
};
