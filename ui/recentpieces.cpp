#include "ui/recentpieces.h"

#include "data/safefile.h"

#include <QFile>
#include <QFileInfo>

RecentPieces::RecentPieces(QString path) : path_(std::move(path))
{
    QFile file(path_);
    if (path_.isEmpty() || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    const QStringList lines = QString::fromUtf8(file.read(64 * 1024)).split('\n', Qt::SkipEmptyParts);
    for (const QString &line : lines)
        if (files_.size() < MaxFiles && !files_.contains(line))
            files_ << line;
}

void RecentPieces::add(const QString &file)
{
    const QString absolute = QFileInfo(file).absoluteFilePath();
    files_.removeAll(absolute);
    files_.prepend(absolute);
    while (files_.size() > MaxFiles)
        files_.removeLast();
    write();
}

void RecentPieces::remove(const QString &file)
{
    files_.removeAll(file);
    write();
}

void RecentPieces::write() const
{
    if (path_.isEmpty())
        return;
    // A list that cannot be written is only a convenience lost: no message.
    replaceFileContents(QFile::encodeName(path_).toStdString(), (files_.join('\n') + '\n').toUtf8().toStdString());
}
