#pragma once
// From a climate log's readings to the board's year. The EMC of every
// reading comes from the movement model (movement.h) with the coefficients
// of the log's temperature unit. A board does not follow the daily swings:
// its surface does, its width follows the slow average. So the EMC is
// smoothed by an exponential moving average over the readings' own times,
//   s0 = m0,  si = si-1 + (1 - exp(-dt/tau)) (mi - si-1),
// and the driest and most humid states are the lowest and highest smoothed
// EMC among the readings at least tau after the first. A log shorter than
// twice tau is too short to show a season.

#include "core/climatelog.h"

#include <cstdint>
#include <vector>

namespace climatelog {

inline constexpr double DefaultSmoothingDays = 7;
inline constexpr double LeastSmoothingDays = 1;
inline constexpr double MostSmoothingDays = 60;

// The exponential moving average of values at times in seconds.
class Smoother {
public:
    explicit Smoother(double smoothingDays) : tauSeconds_(smoothingDays * SecondsPerDay) {}
    double add(std::int64_t time, double value);

private:
    double tauSeconds_;
    std::int64_t lastStep_ = -1; // the step of the last weight: logs keep one step
    double lastWeight_ = 0;
    bool started_ = false;
    std::int64_t last_ = 0;
    double smoothed_ = 0;
};

struct Extreme {
    float emc = 0; // smoothed, percent
    std::int64_t time = 0;
};

// One calendar month with readings: means of its readings and the lowest
// and highest smoothed EMC among them.
struct MonthRow {
    int year = 0;
    int month = 0;
    int readings = 0;
    float meanTemperature = 0; // in the log's unit
    float meanHumidity = 0;
    float meanEmc = 0; // of the smoothed EMC
    float lowestEmc = 0;
    float highestEmc = 0;
};

struct Summary {
    int readings = 0;
    std::int64_t first = 0, last = 0;
    double smoothingDays = DefaultSmoothingDays;
    bool tooShort = true;      // shorter than twice the smoothing time
    Extreme driest, mostHumid; // when not too short
    std::vector<MonthRow> months;
};

// The EMC of one reading. Raises AppError on a floating-point fault, which
// the temperature range the reader keeps rules out.
float readingEmc(const Reading &reading, bool celsius);

// Needs at least one reading.
Summary summarise(const Log &log, double smoothingDays);

// The year for a chart: the readings gathered into at most `points` spans
// of equal count, each with its time (the middle of the span), its lowest
// and highest raw EMC and the smoothed EMC at its end.
struct ChartPoint {
    std::int64_t time = 0;
    float lowestEmc = 0;
    float highestEmc = 0;
    float smoothedEmc = 0;
};
std::vector<ChartPoint> chartPoints(const Log &log, double smoothingDays, std::size_t points);

} // namespace climatelog
