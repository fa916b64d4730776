/*
 * Builds a climate log from a CSV file fed one line at a time: first it finds a header among the
 * first non-blank lines, then it reads each data line as a row of time, temperature and humidity
 * columns, or as a history row of entity, time and state. Each bad line is recorded in the log's
 * skipped list with its number and a reason. finish() settles what the lines alone could not: the
 * sensor pair, the temperature unit and the order of day and month in slashed dates. When the
 * caller must choose, it returns an outcome saying so. It then turns packed times into seconds,
 * drops dates that do not exist, sorts, merges readings of one time, and refuses a file of which
 * fewer than half the data lines could be read.
 */
#include "core/climatelogbuilder.h"

#include "core/climatelogtext.h"
#include "core/numberformat.h"
#include "core/text.h"

#include <algorithm>
#include <cmath>

namespace climatelog {

namespace {

// The header is looked for among this many lines that are not blank: a
// title or a few lines of preamble come before it in some exports.
constexpr int HeaderSearchLines = 50;

bool blank(const std::vector<std::string_view> &fields)
{
    return std::all_of(fields.begin(), fields.end(), [](std::string_view f) { return f.empty(); });
}

std::string quoted(std::string_view field)
{
    return "\"" + displayText(field) + "\"";
}

// The temperature unit the values suggest: indoor and outdoor climates stay
// below 40 degrees Celsius, while in Fahrenheit they mostly lie above it.
bool guessCelsius(std::vector<float> temperatures)
{
    if (temperatures.empty())
        return true;
    // The vector is taken by value so that nth_element reorders a copy. For an even count the
    // upper middle is taken: 18, 20, 70 and 72 give 70, so Fahrenheit is guessed.
    auto middle = temperatures.begin() + static_cast<std::ptrdiff_t>(temperatures.size() / 2);
    std::nth_element(temperatures.begin(), middle, temperatures.end());
    return *middle <= 40;
}

} // namespace

LogBuilder::LogBuilder(const ReadOptions &options) : options_(options) {}

void LogBuilder::reserve(std::size_t readings)
{
    readings_.reserve(readings_.size() + readings);
}

// Once 50 counted lines have passed without a complete header, more lines cannot help; the reader
// stops feeding, and finish names what the best partial header lacked.
bool LogBuilder::hopeless() const
{
    return !headerFound_ && linesBeforeHeader_ >= HeaderSearchLines;
}

void LogBuilder::addLine(std::string_view line, int number)
{
    if (number == 1 && line.starts_with("\xEF\xBB\xBF"))
        line.remove_prefix(3);
    // A line ended by a carriage return and a newline loses the carriage return, so the last field
    // does not carry it.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    if (!headerFound_) {
        readHeaderLine(line);
        return;
    }
    splitFields(line, header_.separator, fields_, scratch_);
    // A line whose fields are all empty, such as ";;", counts neither as a data line nor as a
    // skipped one.
    if (blank(fields_))
        return;
    if (header_.history)
        readHistoryRow(number);
    else
        readColumns(number);
}

void LogBuilder::readHeaderLine(std::string_view line)
{
    // Lines of only spaces, tabs, commas or semicolons do not count toward the 50; after the 50th
    // counted line, every later line is ignored.
    if (linesBeforeHeader_ >= HeaderSearchLines || line.find_first_not_of(" \t,;") == std::string_view::npos)
        return;
    ++linesBeforeHeader_;
    const Header header = readHeader(line);
    if (header.complete()) {
        header_ = header;
        headerFound_ = true;
        // A unit given by the header wins over the caller's option; when neither gives one,
        // celsius_ stays empty and finish asks the caller.
        celsius_ = header.celsius ? header.celsius : options_.celsius;
    } else if (header.found() > bestHeader_.found()) {
        bestHeader_ = header;
    }
}

std::optional<float> LogBuilder::number(std::string_view field, const std::string &what, int line)
{
    if (field.empty()) {
        log_.skipped.add(line, fillText(coreText("ClimateLog", "%1 is missing"), {what}));
        return std::nullopt;
    }
    const std::optional<float> value = readNumber(field, header_.separator != ',');
    if (!value)
        log_.skipped.add(line, fillText(coreText("ClimateLog", "%1 %2 is not a number"), {what, quoted(field)}));
    return value;
}

bool LogBuilder::temperatureInRange(float value, std::string_view field, int line)
{
    const TemperatureRange range = modelTemperatureRange(*celsius_);
    // Both ends of the model's range are accepted.
    if (value >= range.lowest && value <= range.highest)
        return true;
    log_.skipped.add(line, fillText(coreText("ClimateLog", "temperature %1 is outside %2 to %3"),
                                    {quoted(field), formatPlain(range.lowest, 0),
                                     formatPlain(range.highest, 0) + (*celsius_ ? " \u00B0C" : " \u00B0F")}));
    return false;
}

void LogBuilder::noteTime(const TimeParts &parts)
{
    if (!parts.slashed)
        return;
    slashed_ = true;
    largestFirst_ = std::max(largestFirst_, parts.first);
    largestSecond_ = std::max(largestSecond_, parts.second);
}

void LogBuilder::readColumns(int line)
{
    // Counted first, so each non-blank line after the header counts, whether it is read or
    // skipped. The checks run in order (time, temperature, humidity, range), and the first failure
    // gives the line's one reason.
    ++dataLines_;
    auto field = [this](int column) {
        return column < static_cast<int>(fields_.size()) ? fields_[column] : std::string_view();
    };
    const std::string_view timeField = field(header_.time);
    const std::optional<TimeParts> time = readTime(timeField);
    if (!time) {
        log_.skipped.add(line, timeField.empty()
                                   ? coreText("ClimateLog", "time is missing")
                                   : fillText(coreText("ClimateLog", "time %1 is not a time"), {quoted(timeField)}));
        return;
    }
    const std::string_view temperatureField = field(header_.temperature);
    const std::optional<float> temperature = number(temperatureField, coreText("ClimateLog", "temperature"), line);
    if (!temperature)
        return;
    const std::string_view humidityField = field(header_.humidity);
    const std::optional<float> humidity = number(humidityField, coreText("ClimateLog", "humidity"), line);
    if (!humidity)
        return;
    if (*humidity < 0 || *humidity > 100) {
        log_.skipped.add(
            line, fillText(coreText("ClimateLog", "humidity %1 is outside 0 to 100 %"), {quoted(humidityField)}));
        return;
    }
    // With the unit still unknown, the range cannot be checked; finish then returns NeedsUnit
    // before any reading is used.
    if (celsius_ && !temperatureInRange(*temperature, temperatureField, line))
        return;
    noteTime(*time);
    // Only a slashed date can turn out not to exist once the file's date
    // order is known: only such readings keep their line for the report.
    if (time->slashed)
        slashedLines_.push_back({readings_.size(), line});
    // The time stays packed in its parts here; it becomes seconds in finish, once the date order
    // is known.
    readings_.push_back(Reading{packTime(*time), *temperature, *humidity});
}

void LogBuilder::readHistoryRow(int line)
{
    auto field = [this](int column) {
        return column < static_cast<int>(fields_.size()) ? fields_[column] : std::string_view();
    };
    const std::string_view timeField = field(header_.time);
    const std::optional<TimeParts> time = readTime(timeField);
    if (!time) {
        // A history row is counted here only when its time is bad. Rows with a time are counted in
        // pairHistory, and only for the two chosen sensors.
        ++dataLines_;
        log_.skipped.add(line, timeField.empty()
                                   ? coreText("ClimateLog", "time is missing")
                                   : fillText(coreText("ClimateLog", "time %1 is not a time"), {quoted(timeField)}));
        return;
    }
    noteTime(*time);
    // Any state that is not a number leaves the sensor without a value.
    const std::optional<float> value = readNumber(field(header_.state), false);
    history_.add(field(header_.entity), SensorEvent{packTime(*time), value ? *value : NAN, line});
}

DateOrder LogBuilder::settleDateOrder(Log &log) const
{
    if (!slashed_) {
        log.dateOrderSource = DateOrderSource::NotNeeded;
        return DateOrder::MonthFirst;
    }
    if (options_.dateOrder) {
        log.dateOrderSource = DateOrderSource::Given;
        return *options_.dateOrder;
    }
    // A first part above 12 can only be a day: 25/03 settles day first. A second part above 12
    // settles month first; neither leaves month first assumed. An order given by the caller wins
    // over either.
    if (largestFirst_ > 12) {
        log.dateOrderSource = DateOrderSource::File;
        return DateOrder::DayFirst;
    }
    log.dateOrderSource = largestSecond_ > 12 ? DateOrderSource::File : DateOrderSource::Assumed;
    return DateOrder::MonthFirst;
}

std::vector<Reading> LogBuilder::pairHistory(Log &log, const History::Pair &pair, DateOrder order)
{
    std::vector<Sensor> &sensors = history_.sensors();
    for (int which : {pair.temperature, pair.humidity}) {
        std::vector<SensorEvent> &events = sensors[which].events;
        // Each event of the pair counts as a data line, so events of other sensors never weigh in
        // the half-read test.
        dataLines_ += static_cast<int>(events.size());
        std::size_t kept = 0;
        for (const SensorEvent &event : events) {
            SensorEvent settled = event;
            const TimeParts parts = unpackTime(event.time);
            const std::optional<std::int64_t> seconds = secondsOf(parts, order);
            if (!seconds) {
                log.skipped.add(event.line,
                                order == DateOrder::DayFirst
                                    ? coreText("ClimateLog", "the date is not a date when read day first")
                                    : coreText("ClimateLog", "the date is not a date when read month first"));
                continue;
            }
            settled.time = *seconds;
            const float value = event.value;
            if (!std::isnan(value)) {
                // The field's text is not kept for history events, so the message shows the value
                // formatted again.
                const std::string text = formatPlain(value, 6);
                // A value out of range is reported as a skipped line, but its event stays with no
                // value, so its time still takes part in the pairing.
                if (which == pair.humidity && (value < 0 || value > 100)) {
                    log.skipped.add(event.line, fillText(coreText("ClimateLog", "humidity %1 is outside 0 to 100 %"),
                                                         {quoted(text)}));
                    settled.value = NAN;
                } else if (which == pair.temperature && !temperatureInRange(value, text, event.line)) {
                    settled.value = NAN;
                }
            }
            events[kept++] = settled;
        }
        events.resize(kept);
        std::stable_sort(events.begin(), events.end(),
                         [](const SensorEvent &a, const SensorEvent &b) { return a.time < b.time; });
    }
    return pairSensors(sensors[pair.temperature].events, sensors[pair.humidity].events);
}

ReadResult LogBuilder::finish()
{
    ReadResult result;
    if (!headerFound_) {
        result.message =
            linesBeforeHeader_ == 0 ? coreText("ClimateLog", "The file is empty.") : missingColumns(bestHeader_);
        return result;
    }
    log_.history = header_.history;
    std::optional<History::Pair> pair;
    if (header_.history) {
        pair = history_.choose(options_);
        // No pair: named sensors that did not match are refused, fewer than two numeric sensors
        // are refused, and otherwise the caller is asked to choose from the entities list.
        if (!pair) {
            result.entities = history_.numericSensors();
            if (!options_.temperatureEntity.empty() || !options_.humidityEntity.empty()) {
                result.message =
                    fillText(coreText("ClimateLog", "The history has no sensor named \"%1\" or none named \"%2\"."),
                             {displayText(options_.temperatureEntity), displayText(options_.humidityEntity)});
            } else if (result.entities.size() < 2) {
                result.message = coreText(
                    "ClimateLog", "The history does not hold both a temperature and a humidity sensor with numbers.");
            } else {
                result.outcome = Outcome::NeedsEntities;
            }
            return result;
        }
        log_.temperatureEntity = history_.sensors()[pair->temperature].name;
        log_.humidityEntity = history_.sensors()[pair->humidity].name;
    }
    // With the unit unknown, the median of the known temperatures (those of history events with no
    // value left out) is offered as a guess, and nothing else is settled yet.
    if (!celsius_) {
        std::vector<float> temperatures;
        if (pair) {
            for (const SensorEvent &event : history_.sensors()[pair->temperature].events)
                if (!std::isnan(event.value))
                    temperatures.push_back(event.value);
        } else {
            for (const Reading &reading : readings_)
                temperatures.push_back(reading.temperature);
        }
        result.outcome = Outcome::NeedsUnit;
        result.celsiusGuess = guessCelsius(std::move(temperatures));
        return result;
    }
    log_.celsius = *celsius_;
    log_.unitFromHeader = header_.celsius.has_value();
    if (log_.unitFromHeader)
        log_.temperatureName = header_.temperatureName;

    const DateOrder order = settleDateOrder(log_);
    log_.dateOrder = order;
    if (pair) {
        readings_ = pairHistory(log_, *pair, order);
    } else {
        std::size_t kept = 0;
        // Readings of one day follow each other: their date is worked out once.
        std::int64_t lastDate = -1;
        std::optional<std::int64_t> lastMidnight;
        auto slashed = slashedLines_.begin();
        for (std::size_t i = 0; i < readings_.size(); ++i) {
            Reading reading = readings_[i];
            const TimeParts parts = unpackTime(reading.time);
            const std::int64_t date = reading.time / 1000000 * 10 + reading.time % 10; // parts but the time of day
            if (date != lastDate) {
                TimeParts midnight = parts;
                midnight.secondOfDay = 0;
                // A midnight that does not exist in this order makes every reading of that day
                // fail.
                lastMidnight = secondsOf(midnight, order);
                lastDate = date;
            }
            const std::optional<std::int64_t> seconds =
                lastMidnight ? std::optional(*lastMidnight + parts.secondOfDay) : std::nullopt;
            if (!seconds) {
                while (slashed != slashedLines_.end() && slashed->first < i)
                    ++slashed;
                log_.skipped.add(slashed != slashedLines_.end() && slashed->first == i ? slashed->second : 0,
                                 order == DateOrder::DayFirst
                                     ? coreText("ClimateLog", "the date is not a date when read day first")
                                     : coreText("ClimateLog", "the date is not a date when read month first"));
                continue;
            }
            reading.time = *seconds;
            readings_[kept++] = reading;
        }
        readings_.resize(kept);
        // Emptied here: after the compaction above, its indices no longer match readings_.
        slashedLines_ = {};
        // Logs are nearly always in time order already: sorting is skipped.
        // A stable sort keeps readings of one time in the order of their
        // lines.
        const auto earlier = [](const Reading &a, const Reading &b) { return a.time < b.time; };
        if (!std::is_sorted(readings_.begin(), readings_.end(), earlier))
            std::stable_sort(readings_.begin(), readings_.end(), earlier);
        // Readings of one time become one, their mean.
        std::size_t out = 0;
        // Runs of one time become their mean, summed in double: three readings at one time of 20,
        // 21 and 22 give one of 21, and `merged` grows by 2.
        for (std::size_t i = 0; i < readings_.size();) {
            std::size_t end = i + 1;
            double temperature = readings_[i].temperature, humidity = readings_[i].humidity;
            while (end < readings_.size() && readings_[end].time == readings_[i].time) {
                temperature += readings_[end].temperature;
                humidity += readings_[end].humidity;
                ++end;
            }
            const double count = static_cast<double>(end - i);
            Reading merged = readings_[i];
            merged.temperature = static_cast<float>(temperature / count);
            merged.humidity = static_cast<float>(humidity / count);
            log_.merged += static_cast<int>(end - i - 1);
            readings_[out++] = merged;
            i = end;
        }
        readings_.resize(out);
    }
    log_.dataLines = dataLines_;
    if (dataLines_ == 0) {
        result.message = coreText("ClimateLog", "The file has no data below its header line.");
        return result;
    }
    const int readable = dataLines_ - log_.skipped.count;
    // With 10 data lines, 6 skipped leaves 4 readable and 8 < 10 refuses the file, while 5 skipped
    // gives 10 and is accepted. A file is also refused when no reading remains.
    if (readable * 2 < dataLines_ || readings_.empty()) {
        result.message = fillText(coreText("ClimateLog", "Only %1 of %2 data lines could be read. %3."),
                                  {std::to_string(readable), std::to_string(dataLines_), log_.skipped.describe()});
        return result;
    }
    // The readings and the log are moved out, so finish is meant to be called once, after the last
    // line.
    log_.readings = std::move(readings_);
    result.outcome = Outcome::Read;
    result.log = std::move(log_);
    return result;
}

} // namespace climatelog
