#include "app/summarycommand.h"

#include "core/apperror.h"
#include "core/climatelog.h"
#include "core/climatelogreport.h"
#include "core/climatelogsummary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTextStream>

using namespace climatelog;

namespace {

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

int runSummary(const CommandLine::Summary &options, QTextStream &out, QTextStream &err)
{
    ReadOptions readOptions;
    if (!options.unit.isEmpty())
        readOptions.celsius = options.unit == QLatin1String("C");
    if (options.dayFirst)
        readOptions.dateOrder = DateOrder::DayFirst;
    readOptions.temperatureEntity = options.temperatureSensor.toStdString();
    readOptions.humidityEntity = options.humiditySensor.toStdString();

    const ReadResult result = readLogFile(QFile::encodeName(options.file).toStdString(), readOptions);
    const QString name = QFileInfo(options.file).fileName();
    switch (result.outcome) {
    case Outcome::Read:
        break;
    case Outcome::Refused:
        err << options.file << ": " << q(result.message) << "\n";
        return ExitRefused;
    case Outcome::NeedsUnit:
        err << options.file << ": "
            << QCoreApplication::translate("CommandLine",
                                           "The header does not say the temperature unit: give it with --unit C or "
                                           "--unit F (the values suggest %1).")
                   .arg(result.celsiusGuess ? "C" : "F")
            << "\n";
        return ExitRefused;
    case Outcome::NeedsEntities: {
        QStringList names;
        for (const std::string &entity : result.entities)
            names << q(entity);
        err << options.file << ": "
            << QCoreApplication::translate("CommandLine",
                                           "The sensors' names do not tell the temperature from the humidity: name "
                                           "them with --sensors TEMPERATURE,HUMIDITY (the history holds %1).")
                   .arg(names.join(QStringLiteral(", ")))
            << "\n";
        return ExitRefused;
    }
    case Outcome::Cancelled:
        return ExitRefused;
    }

    try {
        const Summary summary = summarise(result.log, options.smoothingDays);
        const auto table = monthlyTable(result.log, summary);
        if (options.csv) {
            out << q(csvRows(table));
            return ExitSuccess;
        }
        for (const std::string &line : summaryLines(name.toStdString(), result.log, summary))
            out << q(line) << "\n";
        out << "\n";
        for (const std::string &line : alignedRows(table))
            out << q(line) << "\n";
    } catch (const AppError &error) {
        err << options.file << ": " << q(error.message()) << "\n";
        return ExitRefused;
    }
    return ExitSuccess;
}
