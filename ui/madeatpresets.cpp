#include "ui/madeatpresets.h"

#include "ui/displaytext.h"

#include <QComboBox>
#include <QCoreApplication>

#include <iterator>

namespace {

struct Preset {
    const char *region;
    float moisture;
};
constexpr Preset Presets[] = {
    {QT_TRANSLATE_NOOP("MadeAtPresets", "Most of the United States"), 8.f},
    {QT_TRANSLATE_NOOP("MadeAtPresets", "Dry southwestern United States"), 6.f},
    {QT_TRANSLATE_NOOP("MadeAtPresets", "Damp, warm coastal United States"), 11.f},
};
const char *const PresetSource = "Wood Handbook (FPL-GTR-190, 2010), Fig. 13-1";

} // namespace

const char *MadeAtPresets::source()
{
    return PresetSource;
}

void MadeAtPresets::fill(QComboBox *combo)
{
    combo->addItem(tr("No preset"));
    for (const Preset &preset : Presets)
        combo->addItem(tr("%1: %2 %").arg(tr(preset.region), fixed(preset.moisture, 1, 0)));
    combo->setToolTip(tr("Recommended average moisture content for interior use, %1").arg(PresetSource));
}

std::optional<float> MadeAtPresets::chosen(const QComboBox *combo)
{
    const int preset = combo->currentIndex() - 1;
    if (preset < 0 || preset >= static_cast<int>(std::size(Presets)))
        return std::nullopt;
    return Presets[preset].moisture;
}
