#pragma once
// The piece files opened or saved last, newest first, kept one path a line
// in a small file of their own beside the settings file.

#include <QString>
#include <QStringList>

#include <cstddef>

class RecentPieces {
public:
    static constexpr int MaxFiles = 8;
    // A list file larger than this is not the program's: it is not read.
    static constexpr std::size_t MaxFileSize = 64 * 1024;

    // Reads the list from `path`; an empty path keeps the list in memory only.
    explicit RecentPieces(QString path);

    const QStringList &files() const { return files_; }
    // Puts `file` first (once) and writes the list, making its folder when
    // it is not there yet; a list that cannot be written is kept in memory.
    void add(const QString &file);
    void remove(const QString &file);

private:
    void write() const;

    QString path_;
    QStringList files_;
};
