/*
 * Reads a climate log file off the main thread behind a progress dialog, then settles what the
 * file leaves open by asking the user and reading again. readWithProgress runs readLogFile in a
 * QThread while a nested event loop keeps the window responsive. loadClimateLog loops over the
 * read's outcomes, and each answer fills a ReadOptions field before the next whole read. The loop
 * ends when the log is read, the file is refused or the user backs out of a question.
 */
#include "ui/climatelogloader.h"

#include "ui/dialogs.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>

using namespace climatelog;

namespace {

// The loader's texts, in one context for the translators.
class ClimateLogLoader {
    Q_DECLARE_TR_FUNCTIONS(ClimateLogLoader)
};

// Reads the file in a worker thread; the caller's events go on meanwhile, so
// the progress bar moves and Cancel answers.
ReadResult readWithProgress(QWidget *parent, const QString &path, const ReadOptions &options)
{
    // The worker writes all three and the timer reads them in the main thread, so they are
    // atomics; total starts at 1 so the first progress division cannot be by zero.
    std::atomic<bool> cancelled{false};
    std::atomic<qint64> done{0};
    std::atomic<qint64> total{1};
    ReadResult result;
    const std::string name = QFile::encodeName(path).toStdString();
    std::unique_ptr<QThread> worker(QThread::create([&] {
        // The callback's return value tells the reader whether to go on, so it returns false once
        // Cancel has been seen.
        result = readLogFile(name, options, [&](std::int64_t bytes, std::int64_t size) {
            done = bytes;
            total = std::max<std::int64_t>(size, 1);
            return !cancelled.load();
        });
    }));

    QProgressDialog progress(ClimateLogLoader::tr("Reading %1...").arg(QFileInfo(path).fileName()),
                             ClimateLogLoader::tr("Cancel"), 0, 1000, parent);
    progress.setWindowTitle(QCoreApplication::applicationName());
    progress.setAccessibleName(ClimateLogLoader::tr("Reading the climate log"));
    progress.setWindowModality(Qt::WindowModal);
    progress.setMinimumDuration(400); // a small file is read before it would show
    // The dialog neither resets nor closes on reaching the maximum, so it stays until the worker
    // has ended and the loop quits.
    progress.setAutoReset(false);
    progress.setAutoClose(false);
    QEventLoop loop;
    QTimer timer;
    timer.setInterval(50);
    // Widgets may only be touched from the main thread, so the timer polls the worker's counters
    // every 50 ms; 5 MB done of 20 MB gives 5 * 1000 / 20 = 250 on the 0 to 1000 scale.
    QObject::connect(&timer, &QTimer::timeout, &progress, [&] {
        progress.setValue(static_cast<int>(done * 1000 / total));
        if (progress.wasCanceled())
            cancelled = true;
    });
    QObject::connect(&progress, &QProgressDialog::canceled, &loop, [&] { cancelled = true; });
    // The worker thread emits finished, and the loop lives in this thread, so the quit is queued
    // and still reaches the loop if the read ends before exec starts.
    QObject::connect(worker.get(), &QThread::finished, &loop, &QEventLoop::quit);
    worker->start();
    timer.start();
    loop.exec();
    // Waiting here keeps the thread from outliving the locals that its lambda holds by reference.
    worker->wait();
    return result;
}

} // namespace

std::optional<Log> loadClimateLog(QWidget *parent, Dialogs &dialogs, const QString &path)
{
    ReadOptions options;
    const QString name = QFileInfo(path).fileName();
    while (true) {
        ReadResult result = readWithProgress(parent, path, options);
        switch (result.outcome) {
        case Outcome::Cancelled:
            return std::nullopt;
        case Outcome::Refused:
            dialogs.showError(parent, ClimateLogLoader::tr("%1 cannot be read as a climate log. %2")
                                          .arg(name, QString::fromStdString(result.message)));
            return std::nullopt;
        case Outcome::NeedsEntities: {
            QStringList sensors;
            for (const std::string &entity : result.entities)
                sensors << QString::fromStdString(entity);
            const int temperature = dialogs.askChoice(
                parent, ClimateLogLoader::tr("Which sensor of %1 measures the temperature?").arg(name), sensors, 0);
            if (temperature < 0)
                return std::nullopt;
            // Taking the temperature sensor out of the list keeps it from being offered for
            // humidity, so the second answer indexes the shortened list.
            options.temperatureEntity = sensors.takeAt(temperature).toStdString();
            const int humidity = dialogs.askChoice(
                parent, ClimateLogLoader::tr("Which sensor of %1 measures the relative humidity?").arg(name), sensors,
                0);
            if (humidity < 0)
                return std::nullopt;
            options.humidityEntity = sensors[humidity].toStdString();
            // The file is read again from the start with both sensors set.
            continue;
        }
        case Outcome::NeedsUnit: {
            const int unit = dialogs.askChoice(
                parent,
                ClimateLogLoader::tr(
                    "%1 does not say the unit of its temperatures. Read them in (the values suggest %2):")
                    .arg(name, result.celsiusGuess ? ClimateLogLoader::tr("degrees Celsius")
                                                   : ClimateLogLoader::tr("degrees Fahrenheit")),
                {ClimateLogLoader::tr("degrees Celsius"), ClimateLogLoader::tr("degrees Fahrenheit")},
                result.celsiusGuess ? 0 : 1);
            if (unit < 0)
                return std::nullopt;
            options.celsius = unit == 0;
            continue;
        }
        case Outcome::Read:
            break;
        }
        // Answering month first keeps this read and marks its date order as given; answering day
        // first sets the option and reads the whole file again.
        if (result.log.dateOrderSource == DateOrderSource::Assumed) {
            const int order = dialogs.askChoice(
                parent,
                ClimateLogLoader::tr(
                    "No date in %1 tells whether its dates, such as 03/04/2025, are month or day first. Read them:")
                    .arg(name),
                {ClimateLogLoader::tr("Month first (03/04 is March 4th)"),
                 ClimateLogLoader::tr("Day first (03/04 is 3 April)")},
                0);
            if (order < 0)
                return std::nullopt;
            if (order == 1) {
                options.dateOrder = DateOrder::DayFirst;
                continue;
            }
            result.log.dateOrderSource = DateOrderSource::Given;
        }
        return std::move(result.log);
    }
}
