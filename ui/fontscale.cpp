#include "ui/fontscale.h"

#include <QApplication>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLayout>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

// The window manager's border on each side of a window, which is not known
// before the window is first shown.
constexpr int FrameBorder = 4;

int scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
}

double scaleOf(const QFont &font)
{
    if (QFontInfo(font).pixelSize() <= DesignFontPixels)
        return 1.0;
    // Text grows by its widths and heights, which hinting rounds unevenly:
    // the layouts grow by the more of the two.
    QFont design = font;
    design.setPixelSize(DesignFontPixels);
    const QFontMetricsF now(font);
    const QFontMetricsF then(design);
    const QString sample = QStringLiteral("Domestic Hardwoods Temperature (deg F) Change for Oak");
    return std::max(
        {1.0, now.height() / then.height(), now.horizontalAdvance(sample) / then.horizontalAdvance(sample)});
}

void scaleWidget(QWidget *widget, double factor, bool isWindow)
{
    QWidget *parent = widget->parentWidget();
    if (!isWindow && parent && !parent->layout()) {
        const QRect place = widget->geometry();
        widget->setGeometry(scaled(place.x(), factor), scaled(place.y(), factor), scaled(place.width(), factor),
                            scaled(place.height(), factor));
    }
    // A width or a height held fixed, alone or both.
    const QSize least = widget->minimumSize();
    const QSize most = widget->maximumSize();
    if (least.width() == most.width() && least.width() > 0)
        widget->setFixedWidth(scaled(least.width(), factor));
    if (least.height() == most.height() && least.height() > 0)
        widget->setFixedHeight(scaled(least.height(), factor));
    // A font set in pixels of its own, unlike the one it would inherit (its
    // parent's is scaled first). Its resolve mask cannot tell: it also holds
    // the sizes set on parent windows.
    const QFont inherited = isWindow || !parent ? QApplication::font(widget) : parent->font();
    if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0 &&
        widget->font().pixelSize() != inherited.pixelSize()) {
        QFont font = widget->font();
        font.setPixelSize(scaled(font.pixelSize(), factor));
        widget->setFont(font);
    }
}

// The room a window has on the screen it opens on (its parent's, when it has
// one): the screen's free area less the window manager's frame. The title bar
// holds a line of the desktop's font with its padding, about two lines of it.
QSize roomOnScreen(const QWidget *window)
{
    const QWidget *parent = window->parentWidget();
    const QScreen *screen = (parent ? parent->window() : window)->screen();
    if (!screen)
        return {};
    const int titleBar = 2 * window->fontMetrics().height();
    return screen->availableGeometry().size() - QSize(2 * FrameBorder, titleBar + 2 * FrameBorder);
}

// The least size the window's fixed layout needs at the design font: a
// window with a layout that may grow needs only its minimum.
QSize leastSize(const QWidget *window)
{
    if (const QLayout *layout = window->layout())
        return layout->sizeConstraint() == QLayout::SetFixedSize ? window->sizeHint() : window->minimumSizeHint();
    return window->size();
}

// The largest factor, at least 1, by which the window still fits the room.
double fittingScale(QSize least, QSize room)
{
    if (least.isEmpty() || room.isEmpty())
        return 1.0;
    return std::max(1.0, std::min(double(room.width()) / least.width(), double(room.height()) / least.height()));
}

// The largest pixel size of `font`, down to the design font's, whose text
// grows by no more than `factor`.
int pixelsWithin(const QFont &font, double factor)
{
    QFont smaller = font;
    int pixels = QFontInfo(font).pixelSize();
    for (; pixels > DesignFontPixels; --pixels) {
        smaller.setPixelSize(pixels);
        if (scaleOf(smaller) <= factor)
            break;
    }
    return pixels;
}

// Gives the window its font. Qt hands a window's new font to each widget's
// children in turn, and a scroll area restacking its scroll bars meanwhile
// makes it miss some: those follow it here.
void giveFont(QWidget *window, const QFont &font)
{
    window->setFont(font);
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (!child->isWindow() && !child->testAttribute(Qt::WA_SetFont) &&
            child->font() != child->parentWidget()->font())
            child->setFont(QFont());
    }
}

} // namespace

int programFontPixels(double desktopFontPixels, double logicalDpi)
{
    constexpr double ordinaryDpi = 96;
    constexpr double ordinaryFontPixels = 11 * ordinaryDpi / 72; // 11 points
    constexpr double largestScale = 4;
    double scale = 1;
    if (std::isfinite(desktopFontPixels))
        scale = std::max(scale, desktopFontPixels / ordinaryFontPixels);
    if (std::isfinite(logicalDpi))
        scale = std::max(scale, logicalDpi / ordinaryDpi);
    return static_cast<int>(std::lround(DesignFontPixels * std::min(scale, largestScale)));
}

double fontScale(const QWidget *widget)
{
    return scaleOf(widget->font());
}

void scaleForFont(QWidget *window)
{
    double factor = fontScale(window);
    if (factor <= 1.0)
        return;
    // A window larger than its screen would hide its buttons: it grows only
    // as far as the screen allows, with a font that grows no more than it.
    const QSize room = roomOnScreen(window);
    const double fitting = fittingScale(leastSize(window), room);
    std::optional<QFont> fitted;
    if (factor > fitting) {
        QFont font = window->font();
        font.setPixelSize(pixelsWithin(font, fitting));
        factor = scaleOf(font);
        fitted = font;
    }
    // Children first: a fixed-size parent must not clip them meanwhile.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isWindow() || child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
            continue;
        scaleWidget(child, factor, false);
    }
    scaleWidget(window, factor, true);
    if (window->minimumSize() != window->maximumSize()) {
        QSize size(scaled(window->width(), factor), scaled(window->height(), factor));
        if (!room.isEmpty())
            size = size.boundedTo(room);
        window->resize(size);
    }
    // Set last, so that the window's own font is not scaled once more.
    if (fitted)
        giveFont(window, *fitted);
}
