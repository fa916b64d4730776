// The command line: what the arguments ask for, the summary's lines and the
// exit statuses, first through the functions with text streams, then as a
// user runs the program, with no display to be had, in English and in the
// language of a German or French desktop.
#include "app/commandline.h"
#include "app/commands.h"

#include "smallfilesystem.h"

#include <QProcess>
#include <QTextStream>
#include <QtTest>
#include <csignal>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>

// Where a command's standard output goes.
enum class Output { FullDevice, SmallDisk, FileSizeLimit };

Q_DECLARE_METATYPE(CommandLine::Mode)
Q_DECLARE_METATYPE(Output)

namespace {

QString fixture(const char *name)
{
    return QStringLiteral(TEST_FIXTURES "/") + QLatin1String(name);
}

struct Ran {
    int status = -1;
    QString out;
    QString err;
};

Ran run(const QStringList &arguments)
{
    Ran ran;
    QTextStream out(&ran.out);
    QTextStream err(&ran.err);
    ran.status = runCommand(readCommandLine(QStringList{"tarvello"} + arguments), out, err);
    return ran;
}

// Starts the program as a user would where no display is to be had: a window
// would need the platform named, which does not exist, so the program would
// end with an error instead of answering. `language` is the desktop's
// LANGUAGE, when given.
void startWithoutDisplay(QProcess &process, const QStringList &arguments, const QString &language = {})
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "nonexistent");
    environment.remove("DISPLAY");
    environment.remove("WAYLAND_DISPLAY");
    if (!language.isEmpty())
        environment.insert("LANGUAGE", language);
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(TARVELLO_EXECUTABLE), arguments);
}

// Writes a log of a reading a day from 2000 to 2019 at `path`: its summary,
// with a line for each of the 240 months, is 22 KB long.
bool writeTwentyYears(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.write("Date,Temperature (F),RH (%)\n");
    for (QDate day(2000, 1, 1); day.year() < 2020; day = day.addDays(1))
        file.write(
            QStringLiteral("%1 12:00,70,%2\n").arg(day.toString(Qt::ISODate)).arg(30 + 4 * day.month()).toLatin1());
    return file.error() == QFileDevice::NoError;
}

} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT
private slots:
    void modes_data();
    void modes();
    void summaryOfAYear();
    void summaryAsCsv();
    void refusedFiles_data();
    void refusedFiles();
    void theProgramRunsWithoutADisplay_data();
    void theProgramRunsWithoutADisplay();
    void speaksTheDesktopsLanguage_data();
    void speaksTheDesktopsLanguage();
    void unwrittenOutputFails_data();
    void unwrittenOutputFails();
    void refusesWhatIsNoPlainFile_data();
    void refusesWhatIsNoPlainFile();
};

void TestCommandLine::modes_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<CommandLine::Mode>("mode");
    QTest::addColumn<QStringList>("files");

    QTest::newRow("nothing: the windows") << QStringList() << CommandLine::Mode::Windows << QStringList();
    QTest::newRow("a log for the planner")
        << QStringList{"shop.csv"} << CommandLine::Mode::Windows << QStringList{"shop.csv"};
    // Qt's own window options and their values are the application's.
    QTest::newRow("Qt's options let through")
        << QStringList{"-platform", "offscreen", "-reverse", "shop.csv", "-style=fusion"} << CommandLine::Mode::Windows
        << QStringList{"shop.csv"};
    QTest::newRow("help") << QStringList{"--help"} << CommandLine::Mode::Help << QStringList();
    QTest::newRow("version") << QStringList{"-v"} << CommandLine::Mode::Version << QStringList();
    QTest::newRow("summary") << QStringList{"--summary", "a.csv", "--unit", "f", "--smoothing-days", "14"}
                             << CommandLine::Mode::Summary << QStringList();
    QTest::newRow("unknown option") << QStringList{"--bogus"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("summary without its file") << QStringList{"--summary"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("unit other than C or F")
        << QStringList{"--summary", "a.csv", "--unit", "K"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("smoothing below a day")
        << QStringList{"--summary", "a.csv", "--smoothing-days", "0.5"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("smoothing above 60 days")
        << QStringList{"--summary", "a.csv", "--smoothing-days", "61"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("smoothing not a number")
        << QStringList{"--summary", "a.csv", "--smoothing-days", "week"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("--csv without --summary") << QStringList{"--csv"} << CommandLine::Mode::Error << QStringList();
    QTest::newRow("two files to summarise")
        << QStringList{"--summary", "a.csv", "b.csv"} << CommandLine::Mode::Error << QStringList{"b.csv"};
}

void TestCommandLine::modes()
{
    QFETCH(QStringList, arguments);
    const CommandLine commandLine = readCommandLine(QStringList{"tarvello"} + arguments);
    QTEST(commandLine.mode, "mode");
    QTEST(commandLine.files, "files");
    QCOMPARE(runsWithoutWindows(commandLine), commandLine.mode != CommandLine::Mode::Windows);
    if (commandLine.mode == CommandLine::Mode::Error) {
        const Ran ran = run(arguments);
        QCOMPARE(ran.status, ExitUsage);
        QVERIFY(ran.out.isEmpty());
        QVERIFY(ran.err.endsWith("Try --help for the options.\n"));
    }
    if (commandLine.mode == CommandLine::Mode::Summary) {
        QCOMPARE(commandLine.summary.unit, QString("F"));
        QCOMPARE(commandLine.summary.smoothingDays, 14.0);
    }
}

void TestCommandLine::summaryOfAYear()
{
    // A year of readings a day at 70 F: 30 % RH in January and February,
    // 80 % in July and August, 50 % otherwise. Smoothed over 7 days the
    // driest state is the EMC of 30 % (6.171729 %) from the start, first
    // counted a smoothing time after it, on January 8th; the most humid
    // rises from the EMC of 50 % (9.246305 %) towards that of 80 %
    // (15.997029 %) for 62 days, to within 6.75 e^(-62/7) = 0.001 of it
    // (16.00 % shown) on August 31st.
    QTemporaryDir dir;
    const QString path = dir.filePath("year.csv");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Date,Temperature (F),RH (%)\n");
    for (QDate day(2025, 1, 1); day.year() == 2025; day = day.addDays(1)) {
        const int month = day.month();
        const int humidity = month <= 2 ? 30 : (month == 7 || month == 8) ? 80 : 50;
        file.write(QStringLiteral("%1 12:00,70,%2\n").arg(day.toString(Qt::ISODate)).arg(humidity).toLatin1());
    }
    file.close();

    const Ran ran = run({"--summary", path});
    QCOMPARE(ran.err, QString());
    QCOMPARE(ran.status, ExitSuccess);
    const QStringList lines = ran.out.split('\n');
    QVERIFY(lines.contains("Readings: 365"));
    QVERIFY(lines.contains("Driest: 6.17 % on 2025-01-08"));
    QVERIFY(lines.contains("Most humid: 16.00 % on 2025-08-31"));
    QVERIFY(lines.contains("Period: 2025-01-01 12:00 to 2025-12-31 12:00 (364.0 days)"));
    QVERIFY(lines.contains(QString::fromUtf8("Temperature unit: \u00B0F, from the column \"Temperature (F)\"")));
    QVERIFY(lines.contains("No lines skipped"));
    // The monthly table: a header and twelve months.
    QCOMPARE(lines.filter(QRegularExpression("^2025-(0[1-9]|1[0-2]) ")).size(), 12);
    QVERIFY(lines.filter(QRegularExpression("^Month +Mean temperature")).size() == 1);
}

void TestCommandLine::summaryAsCsv()
{
    const Ran ran = run({"--summary", fixture("logger_day_first.csv"), "--csv"});
    QCOMPARE(ran.status, ExitSuccess);
    // Two months: 31 January and 1 February.
    const QStringList lines = ran.out.split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[0], QString::fromUtf8("Month,Mean temperature (\u00B0C),Mean RH (%),Mean EMC (%),Lowest EMC (%),"
                                         "Highest EMC (%)"));
    QVERIFY(lines[1].startsWith("2025-01,18.4,"));
    QVERIFY(lines[2].startsWith("2025-02,"));
}

void TestCommandLine::refusedFiles_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    QTest::newRow("missing") << QStringList{"--summary", "/nonexistent/shop.csv"}
                             << "/nonexistent/shop.csv: The file cannot be read: No such file or directory.\n";
    QTest::newRow("no unit") << QStringList{"--summary", fixture("home_automation.csv")}
                             << fixture("home_automation.csv") +
                                    ": The header does not say the temperature unit: give it with --unit C or "
                                    "--unit F (the values suggest C).\n";
    QTest::newRow("unknown sensors") << QStringList{"--summary", fixture("home_automation.csv"),
                                                    "--unit",    "C",
                                                    "--sensors", "sensor.a,sensor.b"}
                                     << fixture("home_automation.csv") +
                                            ": The history has no sensor named \"sensor.a\" or none named "
                                            "\"sensor.b\".\n";
}

void TestCommandLine::refusedFiles()
{
    QFETCH(QStringList, arguments);
    const Ran ran = run(arguments);
    QCOMPARE(ran.status, ExitRefused);
    QCOMPARE(ran.out, QString());
    QTEST(ran.err, "message");
}

void TestCommandLine::theProgramRunsWithoutADisplay_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outStart");

    QTest::newRow("--version") << QStringList{"--version"} << 0 << "Tarvello 1.0\n";
    QTest::newRow("--help") << QStringList{"--help"} << 0 << "Usage: tarvello [options] [FILE...]\n";
    QTest::newRow("--summary") << QStringList{"--summary", fixture("phone_app.csv")} << 0 << "File: phone_app.csv\n";
    QTest::newRow("refused") << QStringList{"--summary", fixture("logger_tabs.txt") + ".missing"} << 2 << "";
    QTest::newRow("wrong arguments") << QStringList{"--summary"} << 1 << "";
}

void TestCommandLine::theProgramRunsWithoutADisplay()
{
    QFETCH(QStringList, arguments);
    QProcess process;
    startWithoutDisplay(process, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QTEST(process.exitCode(), "status");
    QFETCH(QString, outStart);
    const QString out = QString::fromUtf8(process.readAllStandardOutput());
    QVERIFY2(outStart.isEmpty() ? out.isEmpty() : out.startsWith(outStart), qPrintable(out));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    QCOMPARE(err.isEmpty(), process.exitCode() == 0);
}

void TestCommandLine::speaksTheDesktopsLanguage_data()
{
    QTest::addColumn<QString>("language"); // the desktop's LANGUAGE
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("status");
    QTest::addColumn<QStringList>("lines"); // lines the output holds, standard output and error together

    const QString log = fixture("phone_app.csv");
    QTest::newRow("German help") << "de" << QStringList{"--help"} << 0
                                 << QStringList{"Aufruf: tarvello [Optionen] [FILE...]", "Optionen:",
                                                "  -h, --help                        Zeigt diese Hilfe an und endet."};
    QTest::newRow("German summary") << "de" << QStringList{"--summary", log} << 0
                                    << QStringList{"Datei: phone_app.csv"};
    QTest::newRow("German mistake") << "de" << QStringList{"--summary", log, "--unit", "K"} << 1
                                    << QStringList{"--unit ist C oder F, nicht K.",
                                                   "Mit --help werden die Optionen gezeigt."};
    QTest::newRow("German report") << "de"
                                   << QStringList{"--report", fixture("../../data/fixtures/hall-table.tarvello")} << 0
                                   << QStringList{"Zuschnittliste"};
    QTest::newRow("French help") << "fr" << QStringList{"--help"} << 0
                                 << QStringList{"Usage : tarvello [options] [FILE...]"};
    QTest::newRow("French summary") << "fr" << QStringList{"--summary", log} << 0
                                    << QStringList{"Fichier : phone_app.csv"};
    // A desktop of a language without a translation, and one that prefers
    // one without a translation to German: the first with one is taken.
    QTest::newRow("Japanese: English") << "ja" << QStringList{"--summary", log} << 0
                                       << QStringList{"File: phone_app.csv"};
    QTest::newRow("Japanese, then German")
        << "ja:de" << QStringList{"--summary", log} << 0 << QStringList{"Datei: phone_app.csv"};
    QTest::newRow("--version as it is") << "de" << QStringList{"--version"} << 0 << QStringList{"Tarvello 1.0"};
}

void TestCommandLine::speaksTheDesktopsLanguage()
{
    QFETCH(QString, language);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, lines);
    QProcess process;
    startWithoutDisplay(process, arguments, language);
    QVERIFY(process.waitForFinished(30000));
    QTEST(process.exitCode(), "status");
    const QStringList output =
        QString::fromUtf8(process.readAllStandardOutput() + process.readAllStandardError()).split('\n');
    for (const QString &line : lines)
        QVERIFY2(output.contains(line), qPrintable(line + "\nnot in:\n" + output.join('\n')));
}

void TestCommandLine::unwrittenOutputFails_data()
{
    QTest::addColumn<QStringList>("arguments"); // "LONG" is a log whose summary is 22 KB long
    QTest::addColumn<Output>("output");
    QTest::addColumn<QString>("reason");

    const QString piece = fixture("../../data/fixtures/hall-table.tarvello");
    const QString full = "No space left on device";
    QTest::newRow("summary to /dev/full")
        << QStringList{"--summary", fixture("phone_app.csv")} << Output::FullDevice << full;
    QTest::newRow("report to /dev/full") << QStringList{"--report", piece} << Output::FullDevice << full;
    QTest::newRow("report as CSV to /dev/full")
        << QStringList{"--report", piece, "--csv"} << Output::FullDevice << full;
    QTest::newRow("help to /dev/full") << QStringList{"--help"} << Output::FullDevice << full;
    // Cut off at 4 KB.
    QTest::newRow("long summary to a small disk") << QStringList{"--summary", "LONG"} << Output::SmallDisk << full;
    QTest::newRow("long summary past a file-size limit")
        << QStringList{"--summary", "LONG"} << Output::FileSizeLimit << "File too large";
}

// Output that cannot be written whole is no success: the program says why
// on standard error and ends with exit status 3, also where the system
// would have sent the file-size limit's signal.
void TestCommandLine::unwrittenOutputFails()
{
    QFETCH(QStringList, arguments);
    QFETCH(Output, output);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    if (const qsizetype at = arguments.indexOf("LONG"); at >= 0) {
        arguments[at] = dir.filePath("twenty-years.csv");
        QVERIFY(writeTwentyYears(arguments[at]));
    }
    std::optional<SmallFilesystem> disk;
    QProcess process;
    switch (output) {
    case Output::FullDevice:
        process.setStandardOutputFile("/dev/full");
        break;
    case Output::SmallDisk:
        disk.emplace(4);
        if (!disk->mounted())
            QSKIP("mounting a small tmpfs needs root");
        process.setStandardOutputFile(disk->filePath("summary.txt"));
        break;
    case Output::FileSizeLimit:
        process.setStandardOutputFile(dir.filePath("summary.txt"));
        process.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_DFL);
            const rlimit limit{4096, 4096};
            ::setrlimit(RLIMIT_FSIZE, &limit);
        });
        break;
    }
    startWithoutDisplay(process, arguments);
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process.exitCode(), ExitNotWritten);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()),
             "Unable to write to standard output: " + reason + ".\n");
}

void TestCommandLine::refusesWhatIsNoPlainFile_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<bool>("pipe");       // a named pipe with no writer, or a folder
    QTest::addColumn<QString>("message"); // %1: the path

    QTest::newRow("summary of a named pipe")
        << "--summary" << true << "%1: The file cannot be read: it is not a plain file.";
    QTest::newRow("summary of a folder") << "--summary" << false << "%1: The file cannot be read: Is a directory.";
    QTest::newRow("report of a named pipe") << "--report" << true << "Unable to read %1: it is not a plain file";
    QTest::newRow("report of a folder") << "--report" << false << "Unable to read %1: Is a directory";
}

// A named pipe is refused at once, not waited on until someone writes to
// it, and a folder is said to be one.
void TestCommandLine::refusesWhatIsNoPlainFile()
{
    QFETCH(QString, option);
    QFETCH(bool, pipe);
    QFETCH(QString, message);
    QTemporaryDir dir;
    const QString path = dir.filePath(option == "--report" ? "piece.tarvello" : "log.csv");
    if (pipe)
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else
        QVERIFY(QDir().mkdir(path));
    QProcess process;
    startWithoutDisplay(process, {option, path});
    QVERIFY2(process.waitForFinished(20000), "still waiting on the file");
    QCOMPARE(process.exitCode(), ExitRefused);
    QCOMPARE(QString::fromLocal8Bit(process.readAllStandardError()), message.arg(path) + "\n");
    QCOMPARE(process.readAllStandardOutput(), QByteArray());
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
