#pragma once
// A file system that is full after a few kilobytes: a tmpfs mounted on a
// temporary folder, for the tests of what a full disk does. Mounting needs
// root; where it is not allowed, mounted() is false and the test skips.

#include <QDir>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class SmallFilesystem {
public:
    // `kilobytes` is rounded up to whole pages (4 KB) by the system.
    explicit SmallFilesystem(int kilobytes)
    {
        if (!folder_.isValid())
            return;
        mounted_ = QProcess::execute("mount", {"-t", "tmpfs", "-o", QString("size=%1k").arg(kilobytes), "tmpfs",
                                               folder_.path()}) == 0;
    }
    ~SmallFilesystem()
    {
        if (mounted_)
            QProcess::execute("umount", {folder_.path()});
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    bool mounted() const { return mounted_; }
    QString filePath(const QString &name) const { return folder_.filePath(name); }
    QStringList entries() const
    {
        return QDir(folder_.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    }

private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};
