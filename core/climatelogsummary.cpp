#include "core/climatelogsummary.h"

#include "core/movement.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace climatelog {

double Smoother::add(std::int64_t time, double value)
{
    if (!started_) {
        started_ = true;
        smoothed_ = value;
    } else {
        const std::int64_t step = time - last_;
        if (step != lastStep_) {
            lastStep_ = step;
            lastWeight_ = -std::expm1(-static_cast<double>(step) / tauSeconds_); // 1 - e^(-dt/tau)
        }
        smoothed_ += lastWeight_ * (value - smoothed_);
    }
    last_ = time;
    return smoothed_;
}

float readingEmc(const Reading &reading, bool celsius)
{
    return computeEmc(celsius, reading.temperature, reading.humidity);
}

Summary summarise(const Log &log, double smoothingDays)
{
    Summary summary;
    summary.smoothingDays = smoothingDays;
    summary.readings = static_cast<int>(log.readings.size());
    if (log.readings.empty())
        return summary;
    summary.first = log.readings.front().time;
    summary.last = log.readings.back().time;
    const auto tau = static_cast<std::int64_t>(std::llround(smoothingDays * SecondsPerDay));
    summary.tooShort = summary.last - summary.first < 2 * tau;
    const std::int64_t settled = summary.first + tau;

    Smoother smoother(smoothingDays);
    bool extremeFound = false;
    struct MonthSums {
        double temperature = 0, humidity = 0, emc = 0;
    } sums;
    MonthRow *row = nullptr;
    std::int64_t lastDay = INT64_MIN;
    CivilDate lastDate;
    auto closeMonth = [&] {
        if (!row)
            return;
        const double n = row->readings;
        row->meanTemperature = static_cast<float>(sums.temperature / n);
        row->meanHumidity = static_cast<float>(sums.humidity / n);
        row->meanEmc = static_cast<float>(sums.emc / n);
    };
    for (const Reading &reading : log.readings) {
        const auto smoothed = static_cast<float>(smoother.add(reading.time, readingEmc(reading, log.celsius)));
        if (reading.time >= settled) {
            if (!extremeFound || smoothed < summary.driest.emc)
                summary.driest = {smoothed, reading.time};
            if (!extremeFound || smoothed > summary.mostHumid.emc)
                summary.mostHumid = {smoothed, reading.time};
            extremeFound = true;
        }
        // A new month can only begin on a new day.
        const std::int64_t day =
            reading.time >= 0 ? reading.time / SecondsPerDay : (reading.time + 1) / SecondsPerDay - 1;
        const CivilDate date = day == lastDay ? lastDate : dateOf(reading.time);
        lastDay = day;
        lastDate = date;
        if (!row || row->year != date.year || row->month != date.month) {
            closeMonth();
            summary.months.push_back(MonthRow{date.year, date.month, 0, 0, 0, 0, smoothed, smoothed});
            row = &summary.months.back();
            sums = {};
        }
        ++row->readings;
        sums.temperature += reading.temperature;
        sums.humidity += reading.humidity;
        sums.emc += smoothed;
        row->lowestEmc = std::min(row->lowestEmc, smoothed);
        row->highestEmc = std::max(row->highestEmc, smoothed);
    }
    closeMonth();
    return summary;
}

std::vector<ChartPoint> chartPoints(const Log &log, double smoothingDays, std::size_t points)
{
    std::vector<ChartPoint> chart;
    const std::size_t count = log.readings.size();
    if (count == 0 || points == 0)
        return chart;
    const std::size_t span = (count + points - 1) / points;
    chart.reserve(count / span + 1);
    Smoother smoother(smoothingDays);
    for (std::size_t start = 0; start < count; start += span) {
        const std::size_t end = std::min(count, start + span);
        ChartPoint point;
        point.time = log.readings[start].time + (log.readings[end - 1].time - log.readings[start].time) / 2;
        for (std::size_t i = start; i < end; ++i) {
            const float emc = readingEmc(log.readings[i], log.celsius);
            point.smoothedEmc = static_cast<float>(smoother.add(log.readings[i].time, emc));
            point.lowestEmc = i == start ? emc : std::min(point.lowestEmc, emc);
            point.highestEmc = i == start ? emc : std::max(point.highestEmc, emc);
        }
        chart.push_back(point);
    }
    return chart;
}

} // namespace climatelog
