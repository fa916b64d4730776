#include "printedfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <cmath>
#include <sys/stat.h>
#include <utility>

PrintedFiles PrintedFiles::toFile(const QString &chosenFileName)
{
    const QFileInfo chosen(chosenFileName);
    return PrintedFiles(Naming{chosen.absolutePath(), chosen.fileName()});
}

PrintedFiles PrintedFiles::spooledIn(const QString &spoolFolder)
{
    return PrintedFiles(Naming{QDir(spoolFolder).absolutePath(), QString()});
}

PrintedFiles::PrintedFiles(Naming naming) : naming_(std::move(naming))
{
    for (const QString &path : jobFiles())
        noted_.insert(path, written(path));
}

QStringList PrintedFiles::takeJobs()
{
    QStringList jobs;
    QMap<QString, Written> now;
    for (const QString &path : jobFiles()) {
        const Written file = written(path);
        const auto before = noted_.constFind(path);
        if (before == noted_.cend() || !(*before == file))
            jobs << path;
        now.insert(path, file);
    }
    noted_ = std::move(now);
    return jobs;
}

QMap<long long, QString> PrintedFiles::jobFiles() const
{
    QMap<long long, QString> files;
    // A link that points nowhere is a System entry; folders hold no job.
    const QDir folder(naming_.folder);
    for (const QString &name : folder.entryList(QDir::Files | QDir::System | QDir::Hidden)) {
        const long long order = jobOrder(name);
        if (order >= 0)
            files.insert(order, folder.filePath(name));
    }
    return files;
}

long long PrintedFiles::jobOrder(const QString &name) const
{
    if (naming_.chosenName.isEmpty()) {
        static const QRegularExpression spooled("^d([0-9]{1,9})-([0-9]{1,3})$");
        const QRegularExpressionMatch match = spooled.match(name);
        return match.hasMatch() ? match.captured(1).toLongLong() * 1000 + match.captured(2).toLongLong() : -1;
    }
    if (name == naming_.chosenName)
        return 1;
    // "out.pdf": "out-<n>.pdf"; a name without an extension, or one that
    // starts with its point, gets the number at its end.
    const qsizetype dot = naming_.chosenName.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > 0 ? naming_.chosenName.left(dot) : naming_.chosenName;
    const QString extension = dot > 0 ? naming_.chosenName.mid(dot) : QString();
    if (!name.startsWith(stem + "-") || !name.endsWith(extension))
        return -1;
    const QString number = name.mid(stem.size() + 1, name.size() - stem.size() - 1 - extension.size());
    static const QRegularExpression numbered("^[1-9][0-9]{0,8}$");
    return numbered.match(number).hasMatch() && number != "1" ? number.toLongLong() : -1;
}

PrintedFiles::Written PrintedFiles::written(const QString &path)
{
    Written file;
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) == 0) {
        file.inode = status.st_ino;
        file.modified = status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec;
        file.changed = status.st_ctim.tv_sec * 1000000000LL + status.st_ctim.tv_nsec;
    }
    QFile contents(path);
    if (contents.open(QIODevice::ReadOnly))
        file.contents = contents.readAll();
    return file;
}

QList<QPageLayout::Orientation> pdfPageOrientations(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromLatin1(file.readAll());
    static const QRegularExpression pageObject(R"(/Type\s*/Page(?![A-Za-z]))");
    static const QRegularExpression mediaBox(
        R"(/MediaBox\s*\[\s*([-+.0-9]+)\s+([-+.0-9]+)\s+([-+.0-9]+)\s+([-+.0-9]+)\s*\])");
    static const QRegularExpression rotation(R"(/Rotate\s+(-?[0-9]+))");
    // A page without a media box of its own takes the one of the page tree.
    const QRegularExpressionMatch firstBox = mediaBox.match(text);
    QList<QPageLayout::Orientation> pages;
    for (const QString &object : text.split("endobj")) {
        if (!pageObject.match(object).hasMatch())
            continue;
        QRegularExpressionMatch box = mediaBox.match(object);
        if (!box.hasMatch())
            box = firstBox;
        const double width = std::abs(box.captured(3).toDouble() - box.captured(1).toDouble());
        const double height = std::abs(box.captured(4).toDouble() - box.captured(2).toDouble());
        const bool turned = rotation.match(object).captured(1).toInt() % 180 != 0;
        pages << ((width > height) != turned ? QPageLayout::Landscape : QPageLayout::Portrait);
    }
    return pages;
}

QString jobOrientation(const QString &path)
{
    const QList<QPageLayout::Orientation> pages = pdfPageOrientations(path);
    if (pages.isEmpty())
        return "no pages";
    if (pages.count(pages.front()) != pages.size())
        return "mixed";
    return pages.front() == QPageLayout::Landscape ? "landscape" : "portrait";
}

QStringList jobOrientations(const QStringList &paths)
{
    QStringList orientations;
    for (const QString &path : paths)
        orientations << jobOrientation(path);
    return orientations;
}
