#include "core/climateloghistory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace climatelog {

namespace {

bool nameSays(const std::string &name, std::string_view word)
{
    std::string lower;
    for (char c : name)
        lower += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    return lower.find(word) != std::string::npos;
}

} // namespace

void History::add(std::string_view entity, const SensorEvent &event)
{
    if (last_ < 0 || sensors_[last_].name != entity) {
        last_ = -1;
        for (std::size_t i = 0; i < sensors_.size(); ++i)
            if (sensors_[i].name == entity)
                last_ = static_cast<int>(i);
        if (last_ < 0) {
            sensors_.push_back(Sensor{std::string(entity), {}, 0});
            last_ = static_cast<int>(sensors_.size()) - 1;
        }
    }
    Sensor &sensor = sensors_[last_];
    sensor.events.push_back(event);
    sensor.numbers += !std::isnan(event.value);
}

std::optional<History::Pair> History::choose(const ReadOptions &options) const
{
    Pair pair;
    auto find = [this](const std::string &name) {
        for (std::size_t i = 0; i < sensors_.size(); ++i)
            if (sensors_[i].name == name)
                return static_cast<int>(i);
        return -1;
    };
    if (!options.temperatureEntity.empty() || !options.humidityEntity.empty()) {
        pair.temperature = find(options.temperatureEntity);
        pair.humidity = find(options.humidityEntity);
    } else {
        int temperatures = 0, humidities = 0;
        for (std::size_t i = 0; i < sensors_.size(); ++i) {
            if (sensors_[i].numbers == 0)
                continue;
            if (nameSays(sensors_[i].name, "temp")) {
                pair.temperature = static_cast<int>(i);
                ++temperatures;
            } else if (nameSays(sensors_[i].name, "humid")) {
                pair.humidity = static_cast<int>(i);
                ++humidities;
            }
        }
        if (temperatures != 1 || humidities != 1)
            return std::nullopt;
    }
    if (pair.temperature < 0 || pair.humidity < 0 || pair.temperature == pair.humidity)
        return std::nullopt;
    return pair;
}

std::vector<std::string> History::numericSensors() const
{
    std::vector<std::string> names;
    for (const Sensor &sensor : sensors_)
        if (sensor.numbers > 0)
            names.push_back(sensor.name);
    return names;
}

std::vector<Reading> pairSensors(const std::vector<SensorEvent> &temperature, const std::vector<SensorEvent> &humidity)
{
    std::vector<Reading> readings;
    readings.reserve(temperature.size() + humidity.size());
    float t = NAN, h = NAN;
    std::size_t i = 0, j = 0;
    while (i < temperature.size() || j < humidity.size()) {
        const std::int64_t now = std::min(i < temperature.size() ? temperature[i].time : INT64_MAX,
                                          j < humidity.size() ? humidity[j].time : INT64_MAX);
        for (; i < temperature.size() && temperature[i].time == now; ++i)
            t = temperature[i].value;
        for (; j < humidity.size() && humidity[j].time == now; ++j)
            h = humidity[j].value;
        if (!std::isnan(t) && !std::isnan(h))
            readings.push_back(Reading{now, t, h});
    }
    return readings;
}

} // namespace climatelog
