#include "core/climatelog.h"

#include "core/climatelogbuilder.h"
#include "core/climatelogtext.h"
#include "core/text.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>

namespace climatelog {

namespace {

// Feeds the complete lines at the start of `data` to the builder and drops
// them; the part of a line that has no end yet stays.
void feedLines(std::string &data, LogBuilder &builder, int &number, bool atEnd)
{
    std::size_t start = 0;
    while (start < data.size()) {
        const std::size_t end = data.find('\n', start);
        if (end == std::string::npos && !atEnd)
            break;
        const std::size_t stop = end == std::string::npos ? data.size() : end;
        builder.addLine(std::string_view(data).substr(start, stop - start), ++number);
        start = stop + 1;
        if (builder.hopeless())
            start = data.size();
    }
    data.erase(0, std::min(start, data.size()));
}

struct FileCloser {
    void operator()(std::FILE *file) const { std::fclose(file); }
};

} // namespace

ReadResult readLogFile(const std::string &path, const ReadOptions &options, const Progress &progress)
{
    ReadResult result;
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        result.message = fillText(coreText("ClimateLog", "The file cannot be read: %1."), {std::strerror(errno)});
        return result;
    }
    std::int64_t size = -1;
    if (std::fseek(file.get(), 0, SEEK_END) == 0)
        size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0) {
        result.message = coreText("ClimateLog", "The file cannot be read: it is not a plain file.");
        return result;
    }
    if (size == 0) {
        result.message = coreText("ClimateLog", "The file is empty.");
        return result;
    }
    if (size > LargestFile) {
        result.message = coreText("ClimateLog", "The file is larger than 1 GB, more than a log of years of readings.");
        return result;
    }

    constexpr std::size_t chunkSize = std::size_t(1) << 20;
    LogBuilder builder(options);
    std::string data;
    std::int64_t done = 0;
    int number = 0;
    bool first = true;
    while (!builder.hopeless()) {
        const std::size_t kept = data.size();
        data.resize(kept + chunkSize);
        const std::size_t got = std::fread(data.data() + kept, 1, chunkSize, file.get());
        data.resize(kept + got);
        if (got == 0) {
            if (std::ferror(file.get())) {
                result.message =
                    fillText(coreText("ClimateLog", "The file cannot be read: %1."), {std::strerror(errno)});
                return result;
            }
            break;
        }
        if (first) {
            if (!looksLikeText(std::string_view(data).substr(0, 65536))) {
                result.message = coreText("ClimateLog", "The file is not text: it cannot be a CSV export of a log.");
                return result;
            }
            // Room for the readings, from the line length of the first chunk,
            // so that the list is not copied as it grows.
            const auto lines = std::count(data.begin(), data.end(), '\n');
            builder.reserve(static_cast<std::size_t>(static_cast<double>(size) * static_cast<double>(lines + 1) /
                                                     static_cast<double>(got) * 1.02) +
                            16);
            first = false;
        }
        feedLines(data, builder, number, false);
        done += static_cast<std::int64_t>(got);
        if (progress && !progress(done, size)) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
    }
    feedLines(data, builder, number, true);
    return builder.finish();
}

ReadResult readLogText(std::string_view text, const ReadOptions &options)
{
    ReadResult result;
    if (text.empty()) {
        result.message = coreText("ClimateLog", "The file is empty.");
        return result;
    }
    if (!looksLikeText(text.substr(0, 65536))) {
        result.message = coreText("ClimateLog", "The file is not text: it cannot be a CSV export of a log.");
        return result;
    }
    LogBuilder builder(options);
    std::string data(text);
    int number = 0;
    feedLines(data, builder, number, true);
    return builder.finish();
}

} // namespace climatelog
