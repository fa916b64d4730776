#include "ui/recentpieces.h"

#include "data/safefile.h"
#include "data/settingslocation.h"

#include <QFile>
#include <QFileInfo>

RecentPieces::RecentPieces(QString path) : path_(std::move(path))
{
    if (path_.isEmpty())
        return;
    // Through the bounded reader, which never waits on a named pipe: the
    // Piece Planner must open whatever lies in the list's place.
    const WholeFile file = readWholeFile(QFile::encodeName(path_).toStdString(), MaxFileSize);
    if (file.status != WholeFile::Status::Read)
        return;
    const QStringList lines =
        QString::fromUtf8(file.content.data(), qsizetype(file.content.size())).split('\n', Qt::SkipEmptyParts);
    for (QString line : lines) {
        if (line.endsWith('\r')) // written on another system
            line.chop(1);
        if (!line.isEmpty() && files_.size() < MaxFiles && !files_.contains(line))
            files_ << line;
    }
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
    // On the first run the list may be written before the settings have made
    // their folder, in which it lives.
    const std::string path = QFile::encodeName(path_).toStdString();
    makeSettingsFolder(path);
    // A list that cannot be written is only a convenience lost: no message.
    replaceFileContents(path, (files_.join('\n') + '\n').toUtf8().toStdString());
}
