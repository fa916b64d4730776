// Where the settings live: beside the executable unless that folder cannot
// be written and holds no settings file; then in the user's configuration
// folder.
#include "data/settings.h"
#include "data/settingslocation.h"

#include <QTemporaryDir>
#include <QtTest>
#include <map>
#include <set>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Environment = std::map<std::string, std::string>;

// A system as the test describes it.
SettingsLocationProbe probe(bool fileBeside, bool folderWritable, Environment environment)
{
    // Each predicate answers yes only for the exact file or folder beside the program that the
    // tests use. Any other path the chooser probes, such as one in the configuration folder, is
    // reported missing and not writable.
    SettingsLocationProbe probe;
    probe.fileExists = [fileBeside](const std::string &path) {
        return fileBeside && path == "/opt/tarvello/tarvello.ini";
    };
    probe.folderWritable = [folderWritable](const std::string &folder) {
        return folderWritable && folder == "/opt/tarvello";
    };
    // The lambda captures the map by value, so the probe stays usable after this function returns.
    // A name absent from the map reads as unset, which is how the rows express a variable that is
    // not there.
    probe.environment = [environment](const char *name) -> std::optional<std::string> {
        const auto found = environment.find(name);
        if (found == environment.end())
            return std::nullopt;
        return found->second;
    };
    return probe;
}

} // namespace

class TestSettingsLocation : public QObject {
    Q_OBJECT
private slots:
    void choice_data();
    void choice();
    void settingsMoveOnce();
    void readOnlyFolderOnDisk();
    void configFolderMadeAtSave();
};

// Each row fixes whether a settings file lies beside the program and whether that folder is
// writable. It also fixes the two variables, the path expected and whether that path counts as the
// configuration folder.
void TestSettingsLocation::choice_data()
{
    QTest::addColumn<bool>("fileBeside");
    QTest::addColumn<bool>("writable");
    QTest::addColumn<QString>("xdgConfigHome"); // "-": unset
    QTest::addColumn<QString>("home");          // "-": unset
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("inConfigFolder");

    const QString beside = "/opt/tarvello/tarvello.ini";
    // A writable folder with no file keeps the settings beside the program, even though a
    // configuration folder is known.
    QTest::newRow("portable: writable folder") << false << true << "/x/cfg"
                                               << "/home/u" << beside << false;
    // A file beside a read-only folder does not hold the settings there. The chooser picks the
    // configuration folder and, as choice checks, names the old file as the one to move.
    QTest::newRow("settings file beside a read-only folder: they move")
        << true << false << "/x/cfg"
        << "/home/u"
        << "/x/cfg/tarvello/tarvello.ini" << true;
    QTest::newRow("read-only folder, XDG_CONFIG_HOME") << false << false << "/x/cfg"
                                                       << "/home/u"
                                                       << "/x/cfg/tarvello/tarvello.ini" << true;
    // The trailing slash is absorbed when the path is joined, giving the same result as /x/cfg
    // with no doubled slash.
    QTest::newRow("XDG_CONFIG_HOME with a trailing slash") << false << false << "/x/cfg/"
                                                           << "/home/u"
                                                           << "/x/cfg/tarvello/tarvello.ini" << true;
    // Without XDG_CONFIG_HOME the chooser falls back to HOME with .config appended.
    QTest::newRow("read-only folder, no XDG_CONFIG_HOME") << false << false << "-"
                                                          << "/home/u"
                                                          << "/home/u/.config/tarvello/tarvello.ini" << true;
    QTest::newRow("empty XDG_CONFIG_HOME counts as unset") << false << false << ""
                                                           << "/home/u"
                                                           << "/home/u/.config/tarvello/tarvello.ini" << true;
    QTest::newRow("relative XDG_CONFIG_HOME is ignored") << false << false << "cfg"
                                                         << "/home/u"
                                                         << "/home/u/.config/tarvello/tarvello.ini" << true;
    // With neither variable set there is no configuration folder. The read-only location beside
    // the program is kept, and inConfigFolder stays false.
    QTest::newRow("nowhere else to go") << false << false << "-"
                                        << "-" << beside << false;
}

void TestSettingsLocation::choice()
{
    QFETCH(bool, fileBeside);
    QFETCH(bool, writable);
    QFETCH(QString, xdgConfigHome);
    QFETCH(QString, home);
    QFETCH(QString, expected);
    QFETCH(bool, inConfigFolder);

    // Only values other than the "-" marker enter the map. An empty string therefore sets the
    // variable to empty rather than leaving it out, which the empty-value row relies on.
    Environment environment;
    if (xdgConfigHome != "-")
        environment["XDG_CONFIG_HOME"] = xdgConfigHome.toStdString();
    if (home != "-")
        environment["HOME"] = home.toStdString();
    const SettingsLocation location =
        chooseSettingsLocation("/opt/tarvello/tarvello.ini", probe(fileBeside, writable, environment));
    QCOMPARE(QString::fromStdString(location.path), expected);
    QCOMPARE(location.inConfigFolder, inConfigFolder);
    // Settings beside the program move when the configuration folder has none.
    QCOMPARE(location.moveFrom, std::string(fileBeside && inConfigFolder ? "/opt/tarvello/tarvello.ini" : ""));
}

// Settings beside a read-only program move once: the first start copies
// them to the configuration folder; later starts find them there and read
// that file, however the one beside the program changes.
void TestSettingsLocation::settingsMoveOnce()
{
    QTemporaryDir program;
    QTemporaryDir config;
    const std::string beside = program.filePath("tarvello.ini").toStdString();
    // A real file is written beside the program so that the system probe's file check finds it.
    // The two non-default values show later that the copy carried the content across.
    Settings old;
    old.celsius = true;
    old.normalFont.size = 22;
    saveSettings(beside, old);
    // The real probe checks files on disk, while the folder check is forced to fail. The
    // environment offers only XDG_CONFIG_HOME, pointing at the temporary folder. The lambda holds
    // config by reference, so it must not outlive this function.
    SettingsLocationProbe probe = systemProbe();
    probe.folderWritable = [](const std::string &) { return false; };
    probe.environment = [&config](const char *name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_CONFIG_HOME")
            return config.path().toStdString();
        return std::nullopt;
    };

    const SettingsLocation first = chooseSettingsLocation(beside, probe);
    QCOMPARE(QString::fromStdString(first.path), config.filePath("tarvello/tarvello.ini"));
    QCOMPARE(first.moveFrom, beside);
    // The program's subfolder of the configuration folder does not exist yet, so a successful move
    // must also create it before the file can be loaded from there.
    QVERIFY(moveSettingsFile(first));
    QCOMPARE(loadSettings(first.path).normalFont.size, 22);
    QVERIFY(loadSettings(first.path).celsius);

    // The configuration folder now holds a file, so the chooser keeps that path and names nothing
    // to move. moveSettingsFile then reports false.
    const SettingsLocation second = chooseSettingsLocation(beside, probe);
    QCOMPARE(second.path, first.path);
    QCOMPARE(second.moveFrom, std::string());
    QVERIFY(!moveSettingsFile(second));
}

// The system's own check on a real read-only folder. Permission bits do not
// stop the superuser, so there the check rightly finds the folder writable.
void TestSettingsLocation::readOnlyFolderOnDisk()
{
    QTemporaryDir program;
    QTemporaryDir config;
    const std::string beside = program.filePath("tarvello.ini").toStdString();
    SettingsLocationProbe probe = systemProbe();
    probe.environment = [&config](const char *name) -> std::optional<std::string> {
        if (std::string(name) == "XDG_CONFIG_HOME")
            return config.path().toStdString();
        return std::nullopt;
    };
    // Before the chmod the temporary folder is writable, so the settings stay beside the program.
    QCOMPARE(chooseSettingsLocation(beside, probe).path, beside);

    // 0555 takes away write permission for everyone. 0755 restores it straight after the choice,
    // before any skip or comparison can leave the function, so the temporary folder can still be
    // removed.
    QVERIFY(::chmod(program.path().toLocal8Bit().constData(), 0555) == 0);
    const SettingsLocation location = chooseSettingsLocation(beside, probe);
    QVERIFY(::chmod(program.path().toLocal8Bit().constData(), 0755) == 0);
    if (::geteuid() == 0)
        QSKIP("the superuser may write to any folder");
    QCOMPARE(QString::fromStdString(location.path), config.filePath("tarvello/tarvello.ini"));
}

// The folder in the configuration folder is made at the first save; the
// settings then read back.
void TestSettingsLocation::configFolderMadeAtSave()
{
    QTemporaryDir config;
    const std::string path = config.filePath("tarvello/tarvello.ini").toStdString();
    Settings settings;
    settings.celsius = true;
    settings.tableOrientation = 0;
    // A fresh temporary folder lacks the subfolder, so it must be made before saveSettings writes
    // the file.
    makeSettingsFolder(path);
    saveSettings(path, settings);
    const Settings read = loadSettings(path);
    QVERIFY(read.celsius);
    QCOMPARE(int(read.tableOrientation), 0);
    makeSettingsFolder(path); // a folder that exists is no fault
    QVERIFY(QFileInfo::exists(config.filePath("tarvello/tarvello.ini")));
}

// These tests need no application object, so QTEST_APPLESS_MAIN runs them without creating one.
QTEST_APPLESS_MAIN(TestSettingsLocation)
#include "tst_settingslocation.moc"
