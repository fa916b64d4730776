#pragma once
// What reading a climate log gives (climatelog.h): the log with its readings
// and the lines it skipped, or why it was refused or what it asks; and the
// answers the reader is given to the questions a file may leave open.

#include "core/climatelogtime.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace climatelog {

struct Reading {
    std::int64_t time = 0; // seconds on the log's clock (climatelogtime.h)
    float temperature = 0; // in the log's unit
    float humidity = 0;    // percent
};

// The lines skipped: their count and the first few, in line order.
struct SkipReport {
    static constexpr std::size_t Listed = 5;
    int count = 0;
    struct Line {
        int number = 0;
        std::string reason; // "temperature \"twenty\" is not a number"
    };
    std::vector<Line> first;

    void add(int number, std::string reason);
    // "Skipped 1 line: line 402, temperature "twenty" is not a number", the
    // lines listed separated by semicolons and the rest counted; "No lines
    // skipped" when none were.
    std::string describe() const;
};

// The temperatures the movement model is used for: beyond them its equation
// loses its physical meaning.
struct TemperatureRange {
    float lowest, highest;
};
TemperatureRange modelTemperatureRange(bool celsius);

// Answers to the questions a file may leave open.
struct ReadOptions {
    std::optional<DateOrder> dateOrder; // for slashed dates the file cannot tell
    std::optional<bool> celsius;        // when the header does not say
    // A home-automation history's two sensors, when their names do not say.
    std::string temperatureEntity;
    std::string humidityEntity;
};

// Where the date order of slashed dates came from.
enum class DateOrderSource { NotNeeded, File, Given, Assumed };

struct Log {
    std::vector<Reading> readings; // in time order, one per time
    bool celsius = true;
    bool unitFromHeader = false;
    std::string temperatureName; // the temperature column's name, when it gave the unit
    DateOrder dateOrder = DateOrder::MonthFirst;
    DateOrderSource dateOrderSource = DateOrderSource::NotNeeded;
    bool history = false; // a home-automation history
    std::string temperatureEntity, humidityEntity;
    int dataLines = 0; // lines below the header that are not blank
    int merged = 0;    // readings merged into another of the same time
    SkipReport skipped;
};

enum class Outcome {
    Read,
    Refused,
    NeedsUnit,     // the header does not give the temperature unit
    NeedsEntities, // a history with sensors whose names do not tell them apart
    Cancelled,
};

struct ReadResult {
    Outcome outcome = Outcome::Refused;
    Log log;                           // when read
    std::string message;               // when refused
    bool celsiusGuess = true;          // when the unit is asked: what the values suggest
    std::vector<std::string> entities; // when the sensors are asked: those with numbers
};

} // namespace climatelog
