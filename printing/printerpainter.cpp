/*
 * Starts a painter on the shared printer, then marks every state group except the clip as changed,
 * so the engine sends this painter's own defaults with the first drawing instead of reusing a
 * prior job's.
 */
#include "printing/printerpainter.h"

#include <QPaintEngine>
#include <QPainter>
#include <QPrinter>

bool beginOnPrinter(QPainter &painter, QPrinter &printer)
{
    if (!painter.begin(&printer))
        return false;
    // The clip is left out: the engine starts every job unclipped.
    painter.paintEngine()->setDirty(QPaintEngine::DirtyPen | QPaintEngine::DirtyBrush | QPaintEngine::DirtyBrushOrigin |
                                    QPaintEngine::DirtyBackground | QPaintEngine::DirtyBackgroundMode |
                                    QPaintEngine::DirtyFont | QPaintEngine::DirtyTransform | QPaintEngine::DirtyHints |
                                    QPaintEngine::DirtyCompositionMode | QPaintEngine::DirtyOpacity);
    return true;
}
