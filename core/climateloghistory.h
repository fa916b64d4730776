#pragma once
// A home-automation history: one row per change of one sensor's state. The
// rows of each sensor are kept until the whole file is read, then the
// temperature and the humidity sensor are chosen and paired by time: at each
// change the latest value of each makes a reading. A state that is not a
// number ("unavailable", "unknown") leaves its sensor without a value until
// its next number, and no reading is made while either has none.
// Internal to the log reader.

#include "core/climatelogresult.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace climatelog {

struct SensorEvent {
    std::int64_t time = 0; // packed parts until the date order is known
    float value = 0;       // NaN: no value from here on
    std::int32_t line = 0;
};

struct Sensor {
    std::string name;
    std::vector<SensorEvent> events;
    int numbers = 0; // events with a number
};

class History {
public:
    void add(std::string_view entity, const SensorEvent &event);
    const std::vector<Sensor> &sensors() const { return sensors_; }
    std::vector<Sensor> &sensors() { return sensors_; }

    // The temperature and the humidity sensor: those named in `options`,
    // else the one sensor whose name says "temp" and the one that says
    // "humid". Nothing when the names do not tell.
    struct Pair {
        int temperature = -1;
        int humidity = -1;
    };
    std::optional<Pair> choose(const ReadOptions &options) const;
    // The names of the sensors with numbers, to ask which is which.
    std::vector<std::string> numericSensors() const;

private:
    std::vector<Sensor> sensors_;
    int last_ = -1; // the sensor of the last row: rows come grouped by sensor
};

// Readings from the two sensors' events, which are in seconds and sorted by
// time. Readings at one time come from the values after all its changes.
std::vector<Reading> pairSensors(const std::vector<SensorEvent> &temperature, const std::vector<SensorEvent> &humidity);

} // namespace climatelog
