#pragma once
// What became of a job handed to the print system. Qt hands a finished job
// to CUPS without looking at the answer, so a queue that refuses jobs would
// make a printout vanish without a word; the answer is read here instead.

class QPrinter;

// After a job has ended on `printer`: raises AppError with the print system's
// reason when the queue refused the job or the job was aborted or cancelled
// at once. Does nothing for a printer that writes a file.
void checkHandedOverJob(const QPrinter &printer);
