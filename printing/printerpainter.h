#pragma once
// Every printout paints on the one printer the program keeps, job after
// job. Qt's PDF engine, which every printer paints through (a print queue's
// too), keeps the pen, brush and transformation the last job left it, and
// QPainter::begin sends none of its own: a job would draw its lines with the
// last job's pen (or none), its text at the last job's scale.

class QPainter;
class QPrinter;

// Begins `painter` on `printer` and has the whole painter state sent with
// its first drawing, so that nothing of an earlier job is kept. False when
// the printer cannot be painted on.
bool beginOnPrinter(QPainter &painter, QPrinter &printer);
