// The yardstick of reading a climate log, and the log it reads.
//
//   bench_logreader --generate FILE   writes a year of one-minute readings
//                                     (525 600 lines, about 16 MB)
//   bench_logreader --minimal FILE    the least a reader can do: reads the
//                                     file, splits its lines, reads the time
//                                     and two numbers of each, computes the
//                                     EMC and prints the average
//
// bench/run.sh starts this and `tarvello --summary FILE` in turn, round
// after round (bench_rounds), and compares their times and peak memory.
#include "core/movement.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int Minutes = 365 * 24 * 60;

int generate(const char *path)
{
    std::FILE *file = std::fopen(path, "wb");
    if (!file)
        return 1;
    std::fputs("Date Time,Temperature (\xC2\xB0"
               "C),Relative Humidity (%)\n",
               file);
    for (int minute = 0; minute < Minutes; ++minute) {
        // A made-up shop: a daily swing of 2 degrees and 8 % RH on a yearly
        // one of 6 degrees and 20 %.
        const double day = minute / 1440.0;
        const double daily = std::sin(2 * M_PI * day);
        const double yearly = std::sin(2 * M_PI * (day - 100) / 365);
        const int dayOfYear = minute / 1440;
        // Days to month and day in 2025, not a leap year.
        static constexpr int lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        int month = 0, dayOfMonth = dayOfYear;
        while (dayOfMonth >= lengths[month])
            dayOfMonth -= lengths[month++];
        std::fprintf(file, "2025-%02d-%02d %02d:%02d:00,%.1f,%.1f\n", month + 1, dayOfMonth + 1, minute / 60 % 24,
                     minute % 60, 18 + 6 * yearly + 2 * daily, 50 + 20 * yearly - 8 * daily);
    }
    return std::fclose(file) == 0 ? 0 : 1;
}

int two(std::string_view text, std::size_t at)
{
    return (text[at] - '0') * 10 + (text[at + 1] - '0');
}

int minimal(const char *path)
{
    std::FILE *file = std::fopen(path, "rb");
    if (!file)
        return 1;
    std::string data;
    char buffer[1 << 16];
    std::size_t got = 0;
    double sum = 0;
    long count = 0;
    long long lastTime = 0;
    bool header = true;
    auto line = [&](std::string_view text) {
        if (header) {
            header = false;
            return;
        }
        const std::size_t first = text.find(',');
        const std::size_t second = text.find(',', first + 1);
        if (first == std::string_view::npos || second == std::string_view::npos || first < 19)
            return;
        // YYYY-MM-DD HH:MM:SS, as seconds of the year near enough to order.
        lastTime =
            ((two(text, 5) * 31LL + two(text, 8)) * 24 + two(text, 11)) * 3600 + two(text, 14) * 60 + two(text, 17);
        float temperature = 0, humidity = 0;
        std::from_chars(text.data() + first + 1, text.data() + second, temperature);
        std::from_chars(text.data() + second + 1, text.data() + text.size(), humidity);
        sum += computeEmc(true, temperature, humidity);
        ++count;
    };
    while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        data.append(buffer, got);
        std::size_t start = 0, end = 0;
        while ((end = data.find('\n', start)) != std::string::npos) {
            line(std::string_view(data).substr(start, end - start));
            start = end + 1;
        }
        data.erase(0, start);
    }
    if (!data.empty())
        line(data);
    std::fclose(file);
    std::printf("Readings: %ld, mean EMC %.2f %%, last time %lld\n", count, count ? sum / count : 0.0, lastTime);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc == 3 && std::strcmp(argv[1], "--generate") == 0)
        return generate(argv[2]);
    if (argc == 3 && std::strcmp(argv[1], "--minimal") == 0)
        return minimal(argv[2]);
    std::fprintf(stderr, "Usage: bench_logreader --generate FILE | --minimal FILE\n");
    return 2;
}
