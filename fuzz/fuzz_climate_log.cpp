// A climate log, whatever it holds. Read from memory and from a file it gives
// the same outcome; a log read has its readings in strictly rising time with
// humidities from 0 to 100 % and temperatures in the model's range, no more
// skipped lines than data lines and at least half of them read; its summary
// counts every reading once in its months, and the driest state is no wetter
// than the most humid one. Each question the file leaves open is answered
// and the file read again.

#include "core/climatelog.h"
#include "core/climatelogreport.h"
#include "core/climatelogsummary.h"
#include "fuzzsupport.h"

#include <cmath>
#include <cstdint>
#include <string_view>

using namespace climatelog;

namespace {

void check(const ReadResult &result)
{
    if (result.outcome != Outcome::Read) {
        FUZZ_CHECK(result.outcome != Outcome::Refused || !result.message.empty());
        return;
    }
    const Log &log = result.log;
    FUZZ_CHECK(!log.readings.empty());
    FUZZ_CHECK(log.skipped.count <= log.dataLines);
    FUZZ_CHECK(2 * (log.dataLines - log.skipped.count) >= log.dataLines);
    const TemperatureRange range = modelTemperatureRange(log.celsius);
    for (std::size_t i = 0; i < log.readings.size(); ++i) {
        const Reading &reading = log.readings[i];
        FUZZ_CHECK(i == 0 || reading.time > log.readings[i - 1].time);
        FUZZ_CHECK(reading.humidity >= 0 && reading.humidity <= 100);
        FUZZ_CHECK(reading.temperature >= range.lowest && reading.temperature <= range.highest);
    }
    const Summary summary = summarise(log, DefaultSmoothingDays);
    int counted = 0;
    for (const MonthRow &month : summary.months) {
        counted += month.readings;
        FUZZ_CHECK(month.lowestEmc <= month.highestEmc);
    }
    FUZZ_CHECK(counted == summary.readings);
    if (!summary.tooShort)
        FUZZ_CHECK(summary.driest.emc <= summary.mostHumid.emc);
    FUZZ_CHECK(!summaryLines("log.csv", log, summary).empty());
    FUZZ_CHECK(!csvRows(monthlyTable(log, summary)).empty());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static const ScratchDirectory scratch;
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    ReadOptions options;
    for (int round = 0; round < 4; ++round) {
        const ReadResult result = readLogText(text, options);
        check(result);
        if (round == 0) {
            scratch.write("log.csv", text);
            const ReadResult fromFile = readLogFile(scratch.path() + "log.csv", options);
            FUZZ_CHECK(fromFile.outcome == result.outcome);
            FUZZ_CHECK(fromFile.message == result.message);
            FUZZ_CHECK(fromFile.log.readings.size() == result.log.readings.size());
        }
        if (result.outcome == Outcome::NeedsUnit)
            options.celsius = result.celsiusGuess;
        else if (result.outcome == Outcome::NeedsEntities && result.entities.size() >= 2) {
            options.temperatureEntity = result.entities[0];
            options.humidityEntity = result.entities[1];
        } else if (result.outcome == Outcome::Read && result.log.dateOrderSource == DateOrderSource::Assumed)
            options.dateOrder = DateOrder::DayFirst;
        else
            break;
    }
    return 0;
}
