#include "ui/fontscale.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

int scaled(int value, double factor)
{
    return static_cast<int>(std::lround(value * factor));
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
    if (widget->testAttribute(Qt::WA_SetFont) && widget->font().pixelSize() > 0 &&
        widget->font().resolveMask() & QFont::SizeResolved) {
        QFont font = widget->font();
        font.setPixelSize(scaled(font.pixelSize(), factor));
        widget->setFont(font);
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
    const QFont font = widget->font();
    if (QFontInfo(font).pixelSize() <= DesignFontPixels)
        return 1.0;
    // Text grows by its widths and heights, which hinting rounds unevenly:
    // the layouts grow by the more of the two.
    QFont design = font;
    design.setPixelSize(DesignFontPixels);
    const QFontMetricsF now(font);
    const QFontMetricsF then(design);
    const QString sample = QStringLiteral("Domestic Hardwoods Temperature (deg F) Change for Oak");
    return std::max({1.0, now.height() / then.height(), now.horizontalAdvance(sample) / then.horizontalAdvance(sample)});
}

void scaleForFont(QWidget *window)
{
    const double factor = fontScale(window);
    if (factor <= 1.0)
        return;
    // Children first: a fixed-size parent must not clip them meanwhile.
    for (QWidget *child : window->findChildren<QWidget *>()) {
        if (child->isWindow() || child->objectName().isEmpty() || child->objectName().startsWith("qt_"))
            continue;
        scaleWidget(child, factor, false);
    }
    scaleWidget(window, factor, true);
    if (window->minimumSize() != window->maximumSize())
        window->resize(scaled(window->width(), factor), scaled(window->height(), factor));
}
