#include "app/commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <array>

namespace {

// The options QGuiApplication and QApplication take for themselves; they
// reach the application untouched.
constexpr std::array QtWindowOptions{"platform",
                                     "platformpluginpath",
                                     "platformtheme",
                                     "plugin",
                                     "qwindowgeometry",
                                     "qwindowicon",
                                     "qwindowtitle",
                                     "reverse",
                                     "session",
                                     "style",
                                     "stylesheet",
                                     "widgetcount",
                                     "display",
                                     "geometry",
                                     "nograb",
                                     "dograb",
                                     "sync",
                                     "qmljsdebugger",
                                     "title",
                                     "name",
                                     "fn",
                                     "font",
                                     "bg",
                                     "background",
                                     "fg",
                                     "foreground",
                                     "btn",
                                     "button",
                                     "visual",
                                     "ncols",
                                     "cmap",
                                     "im",
                                     "inputstyle",
                                     "testability"};
// Those of them that take a value.
constexpr std::array QtValueOptions{"platform",
                                    "platformpluginpath",
                                    "platformtheme",
                                    "plugin",
                                    "qwindowgeometry",
                                    "qwindowicon",
                                    "qwindowtitle",
                                    "session",
                                    "style",
                                    "stylesheet",
                                    "display",
                                    "geometry",
                                    "title",
                                    "name",
                                    "fn",
                                    "font",
                                    "bg",
                                    "background",
                                    "fg",
                                    "foreground",
                                    "btn",
                                    "button",
                                    "visual",
                                    "ncols",
                                    "cmap",
                                    "im",
                                    "inputstyle"};

// The parser's own texts, translated with the program's texts where Qt's
// translations are not installed (Debian: qt6-translations-l10n).
[[maybe_unused]] constexpr std::array ParserTexts{
    QT_TRANSLATE_NOOP("QCommandLineParser", "Usage: %1"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "[options]"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};

template <std::size_t N> bool listed(const std::array<const char *, N> &names, const QString &name)
{
    return std::any_of(names.begin(), names.end(), [&name](const char *n) { return name == QLatin1String(n); });
}

// The arguments without Qt's window options and their values.
QStringList withoutQtOptions(const QStringList &arguments)
{
    QStringList kept;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        if (i > 0 && argument.startsWith('-') && !argument.startsWith(QLatin1String("--"))) {
            const QString name = argument.mid(1).section('=', 0, 0);
            if (listed(QtWindowOptions, name)) {
                if (listed(QtValueOptions, name) && !argument.contains('='))
                    ++i;
                continue;
            }
        }
        kept << argument;
    }
    return kept;
}

} // namespace

CommandLine readCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QCoreApplication::translate(
        "CommandLine", "How much wood swells or shrinks when the climate changes.\n\n"
                       "Without options the windows open; a climate log named (FILE.csv) opens in the movement "
                       "planner, a piece (FILE.tarvello) in the piece planner. --summary reads a climate log and "
                       "prints its summary, --report reads a piece and prints its results; both end with exit "
                       "status 0 when the file is read, 2 when it is refused, 1 when the arguments are wrong, 3 "
                       "when their output cannot be written."));
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QCoreApplication::translate("CommandLine", "Shows this help and ends."));
    const QCommandLineOption version(
        {QStringLiteral("v"), QStringLiteral("version")},
        QCoreApplication::translate("CommandLine", "Shows the program's version and ends."));
    const QCommandLineOption summary(
        QStringLiteral("summary"),
        QCoreApplication::translate(
            "CommandLine", "Reads the climate log FILE (a CSV export of a hygrometer, a data logger or a "
                           "home-automation history) and prints the period, the readings, the unit, the skipped "
                           "lines, the driest and most humid moisture content and the monthly table."),
        QStringLiteral("FILE"));
    const QCommandLineOption unit(
        QStringLiteral("unit"),
        QCoreApplication::translate("CommandLine", "The log's temperature unit when its header does not say: C or F."),
        QStringLiteral("C|F"));
    const QCommandLineOption smoothing(
        QStringLiteral("smoothing-days"),
        QCoreApplication::translate(
            "CommandLine", "The time over which the board follows the climate, from 1 to 60 days (7 when not given)."),
        QStringLiteral("D"));
    const QCommandLineOption dayFirst(
        QStringLiteral("day-first"),
        QCoreApplication::translate(
            "CommandLine", "Reads dates such as 03/04/2025 day first where the log cannot tell (month first when not "
                           "given)."));
    const QCommandLineOption sensors(
        QStringLiteral("sensors"),
        QCoreApplication::translate(
            "CommandLine", "A home-automation history's temperature and humidity sensors, where their names do not "
                           "tell them apart."),
        QStringLiteral("TEMPERATURE,HUMIDITY"));
    const QCommandLineOption report(
        QStringLiteral("report"),
        QCoreApplication::translate(
            "CommandLine", "Reads the piece PIECE (a .tarvello file) and prints its climate, its cut list and the "
                           "design answers."),
        QStringLiteral("PIECE"));
    const QCommandLineOption csv(
        QStringLiteral("csv"),
        QCoreApplication::translate("CommandLine", "With --summary: prints only the monthly table, as CSV. With "
                                                   "--report: prints every part in every state, as CSV."));
    parser.addOptions({help, version, summary, unit, smoothing, dayFirst, sensors, report, csv});
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine", "A climate log (.csv) to open in the movement planner, or a piece "
                                                   "(.tarvello) to open in the piece planner."),
        QStringLiteral("[FILE...]"));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);

    CommandLine commandLine;
    // The usage line names the program by its file name, whether or not an
    // application exists yet to give the parser its path.
    commandLine.helpText = parser.helpText();
    const QString shownName =
        QCoreApplication::instance() ? QCoreApplication::arguments().value(0) : QStringLiteral("<executable_name>");
    if (const qsizetype at = commandLine.helpText.indexOf(shownName); !shownName.isEmpty() && at >= 0)
        commandLine.helpText.replace(at, shownName.size(), QFileInfo(arguments.value(0)).fileName());
    if (!parser.parse(withoutQtOptions(arguments))) {
        commandLine.mode = CommandLine::Mode::Error;
        commandLine.error = parser.errorText();
        return commandLine;
    }
    commandLine.files = parser.positionalArguments();
    auto wrong = [&commandLine](const QString &error) {
        commandLine.mode = CommandLine::Mode::Error;
        commandLine.error = error;
        return commandLine;
    };
    if (parser.isSet(help)) {
        commandLine.mode = CommandLine::Mode::Help;
        return commandLine;
    }
    if (parser.isSet(version)) {
        commandLine.mode = CommandLine::Mode::Version;
        return commandLine;
    }
    const bool summaryOnly =
        parser.isSet(unit) || parser.isSet(smoothing) || parser.isSet(dayFirst) || parser.isSet(sensors);
    if (parser.isSet(report)) {
        if (parser.isSet(summary) || summaryOnly)
            return wrong(QCoreApplication::translate("CommandLine", "--report goes with --csv only."));
        if (!commandLine.files.isEmpty())
            return wrong(QCoreApplication::translate("CommandLine", "--report reads one file: %1 is one too many.")
                             .arg(commandLine.files.first()));
        commandLine.report = {parser.value(report), parser.isSet(csv)};
        commandLine.mode = CommandLine::Mode::Report;
        return commandLine;
    }
    if (!parser.isSet(summary)) {
        if (summaryOnly)
            return wrong(QCoreApplication::translate(
                "CommandLine", "--unit, --smoothing-days, --day-first and --sensors go with --summary."));
        if (parser.isSet(csv))
            return wrong(QCoreApplication::translate("CommandLine", "--csv goes with --summary or --report."));
        return commandLine;
    }
    if (!commandLine.files.isEmpty())
        return wrong(QCoreApplication::translate("CommandLine", "--summary reads one file: %1 is one too many.")
                         .arg(commandLine.files.first()));
    CommandLine::Summary &options = commandLine.summary;
    options.file = parser.value(summary);
    options.unit = parser.value(unit).toUpper();
    if (!options.unit.isEmpty() && options.unit != QLatin1String("C") && options.unit != QLatin1String("F"))
        return wrong(QCoreApplication::translate("CommandLine", "--unit is C or F, not %1.").arg(parser.value(unit)));
    if (parser.isSet(smoothing)) {
        bool number = false;
        options.smoothingDays = parser.value(smoothing).toDouble(&number);
        if (!number || !(options.smoothingDays >= 1 && options.smoothingDays <= 60))
            return wrong(
                QCoreApplication::translate("CommandLine", "--smoothing-days is a number of days from 1 to 60, not %1.")
                    .arg(parser.value(smoothing)));
    }
    options.dayFirst = parser.isSet(dayFirst);
    if (parser.isSet(sensors)) {
        const QStringList names = parser.value(sensors).split(',');
        if (names.size() != 2 || names[0].trimmed().isEmpty() || names[1].trimmed().isEmpty())
            return wrong(QCoreApplication::translate(
                "CommandLine", "--sensors names two sensors, the temperature's and the humidity's, "
                               "separated by a comma."));
        options.temperatureSensor = names[0].trimmed();
        options.humiditySensor = names[1].trimmed();
    }
    options.csv = parser.isSet(csv);
    commandLine.mode = CommandLine::Mode::Summary;
    return commandLine;
}
