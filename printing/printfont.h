#pragma once
// A font of the printouts: what the settings file calls a font (face, size,
// style, pitch) together with its colour, which QFont does not carry.

#include "data/settings.h"

#include <QColor>
#include <QFont>

struct PrintFont {
    QFont font;
    QColor color = Qt::black;
};

// Applies the six properties in the settings file's order: colour, height,
// name, pitch, size, style. The size comes after the height, so the size
// decides the final height.
void applyFontSettings(const FontSettings &settings, PrintFont &font);

// The six properties of a font; height = -round(size * screen DPI / 72).
FontSettings fontSettingsOf(const PrintFont &font);
