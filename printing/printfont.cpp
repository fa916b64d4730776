#include "printing/printfont.h"

#include <QGuiApplication>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// The largest size the platform's font dialogs offer. A larger size from a
// hand-edited settings file is cut to it: glyphs miles high would only make
// printing crawl.
constexpr int MaxPointSize = 1638;

enum StyleBits { Bold = 1, Italic = 2, Underline = 4, StrikeOut = 8 };
enum Pitch { DefaultPitch = 0, VariablePitch = 1, FixedPitch = 2 };

// Pixels per inch of the screen, which the settings file's heights refer to.
double screenDpi()
{
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        if (const QScreen *screen = QGuiApplication::primaryScreen())
            return screen->logicalDotsPerInchY();
    }
    return 96;
}

} // namespace

void applyFontSettings(const FontSettings &settings, PrintFont &target)
{
    QFont &font = target.font;
    const double dpi = screenDpi();

    // Red in the low byte; the high byte has no meaning here.
    target.color = QColor(settings.color & 0xFF, (settings.color >> 8) & 0xFF, (settings.color >> 16) & 0xFF);

    // The height counts screen pixels: negative without the internal leading,
    // positive with it (taken alike here, a little large). It becomes a point
    // size, so that the font is as large on paper as it was on screen rather
    // than so many printer dots. 0 means no height.
    if (settings.height != 0) {
        const double pixels = std::min(std::abs(static_cast<double>(settings.height)), MaxPointSize * dpi / 72.0);
        font.setPointSizeF(pixels * 72.0 / dpi);
    }

    font.setFamily(QString::fromStdString(settings.name));

    switch (settings.pitch) {
    case FixedPitch:
        font.setFixedPitch(true);
        font.setStyleHint(QFont::TypeWriter);
        break;
    case VariablePitch:
        font.setFixedPitch(false);
        font.setStyleHint(QFont::AnyStyle);
        break;
    default:
        // The face's own pitch: no request at all. The request flag stays
        // unset, which is how FontSettingsOf tells this from "variable".
        font.setFixedPitch(false);
        font.setStyleHint(QFont::AnyStyle);
        font.setResolveMask(font.resolveMask() & ~QFont::FixedPitchResolved);
        break;
    }

    // A size of 0 or less leaves the height's size in place.
    if (settings.size > 0)
        font.setPointSize(std::min(settings.size, MaxPointSize));

    font.setBold(settings.style & Bold);
    font.setItalic(settings.style & Italic);
    font.setUnderline(settings.style & Underline);
    font.setStrikeOut(settings.style & StrikeOut);
}

FontSettings fontSettingsOf(const PrintFont &source)
{
    const QFont &font = source.font;
    const double dpi = screenDpi();
    FontSettings settings;

    const QColor rgb = source.color.toRgb();
    settings.color = rgb.red() | (rgb.green() << 8) | (rgb.blue() << 16);

    double points = font.pointSizeF();
    if (points <= 0 && font.pixelSize() > 0)
        points = font.pixelSize() * 72.0 / dpi;
    // The file holds whole points.
    settings.size = static_cast<std::int32_t>(std::clamp<long>(std::lround(points), 1, MaxPointSize));
    settings.height = -static_cast<std::int32_t>(std::lround(settings.size * dpi / 72.0));

    settings.name = font.family().toStdString();

    if (font.resolveMask() & QFont::FixedPitchResolved)
        settings.pitch = font.fixedPitch() ? FixedPitch : VariablePitch;
    else
        settings.pitch = DefaultPitch;

    settings.style = (font.bold() ? Bold : 0) | (font.italic() ? Italic : 0) | (font.underline() ? Underline : 0) |
                     (font.strikeOut() ? StrikeOut : 0);
    return settings;
}
