#pragma once
// What the printouts put on paper, as the tests see it afterwards: the PDF
// files their jobs wrote, one file per job, and the pages in each.
//
// A printout to a chosen PDF file writes its first job to that name and each
// later job to the same name numbered "-2", "-3" ... before the extension
// (printing/printjob.h). A print queue of CUPS keeps each job's document in
// its spool folder as "d<job>-<document>" (with PreserveJobFiles). Either
// way a PrintedFiles notes the files there when it is made; takeJobs() then
// gives the files written since, new ones and replaced ones, in the order
// the jobs were printed.

#include <QList>
#include <QMap>
#include <QPageLayout>
#include <QString>
#include <QStringList>

class PrintedFiles {
public:
    // The jobs of printouts to the file `chosenFileName`.
    static PrintedFiles toFile(const QString &chosenFileName);
    // The jobs a CUPS scheduler spooled into the folder `spoolFolder`.
    static PrintedFiles spooledIn(const QString &spoolFolder);

    // The files of the jobs printed since this was made or last asked, in
    // job order, as full paths.
    QStringList takeJobs();

private:
    // Where the job files are and how they are named.
    struct Naming {
        QString folder;
        QString chosenName; // the chosen file's name; empty for a spool folder
    };
    // What tells a file that was written again from the one noted: a new
    // file (inode), a write (times), or other contents.
    struct Written {
        unsigned long long inode = 0;
        long long modified = 0; // nanoseconds
        long long changed = 0;
        QByteArray contents;
        bool operator==(const Written &) const = default;
    };

    explicit PrintedFiles(Naming naming);
    // The job files there now, by their job order.
    QMap<long long, QString> jobFiles() const;
    // The order of file `name` among the jobs; negative when it holds none.
    long long jobOrder(const QString &name) const;
    static Written written(const QString &path);

    Naming naming_;
    QMap<QString, Written> noted_;
};

// The orientation of each page of the PDF file `path`, in order, as its
// media box (turned by the page's rotation) shows it: landscape where the
// page is wider than high. Empty when the file cannot be read.
QList<QPageLayout::Orientation> pdfPageOrientations(const QString &path);

// The orientation of the job printed into the PDF file `path`: "portrait"
// or "landscape" when all its pages are so, "mixed" when they differ, "no
// pages" when it has none or cannot be read.
QString jobOrientation(const QString &path);
// jobOrientation of each file.
QStringList jobOrientations(const QStringList &paths);
