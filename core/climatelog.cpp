#include "core/climatelog.h"

#include "core/climatelogbuilder.h"
#include "core/climatelogtext.h"
#include "core/plainfile.h"
#include "core/text.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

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

std::string cannotBeRead(int systemError)
{
    return fillText(coreText("ClimateLog", "The file cannot be read: %1."), {std::strerror(systemError)});
}

} // namespace

ReadResult readLogFile(const std::string &path, const ReadOptions &options, const Progress &progress)
{
    ReadResult result;
    // Opened without waiting, so that a named pipe in the file's place cannot
    // stall the program; only a plain file is read.
    const OpenedFile file = openPlainFile(path);
    if (file.descriptor.get() < 0 || file.error == EISDIR) {
        result.message = cannotBeRead(file.error);
        return result;
    }
    if (!file.plain) {
        result.message = coreText("ClimateLog", "The file cannot be read: it is not a plain file.");
        return result;
    }
    // A size of 0 may still have content (a file of /proc): it is read to its
    // end all the same, and only then called empty.
    const std::int64_t size = file.size;
    const std::string tooLarge =
        coreText("ClimateLog", "The file is larger than 1 GB, more than a log of years of readings.");
    if (size > LargestFile) {
        result.message = tooLarge;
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
        const ssize_t got = readSome(file.descriptor.get(), data.data() + kept, chunkSize);
        if (got < 0) {
            result.message = cannotBeRead(errno);
            return result;
        }
        data.resize(kept + static_cast<std::size_t>(got));
        if (got == 0)
            break;
        done += got;
        if (done > LargestFile) { // it grew while being read
            result.message = tooLarge;
            return result;
        }
        if (first) {
            if (!looksLikeText(std::string_view(data).substr(0, 65536))) {
                result.message = coreText("ClimateLog", "The file is not text: it cannot be a CSV export of a log.");
                return result;
            }
            // Room for the readings, from the line length of the first chunk,
            // so that the list is not copied as it grows.
            const auto lines = std::count(data.begin(), data.end(), '\n');
            builder.reserve(static_cast<std::size_t>(static_cast<double>(std::max(size, done)) *
                                                     static_cast<double>(lines + 1) / static_cast<double>(got) * 1.02) +
                            16);
            first = false;
        }
        feedLines(data, builder, number, false);
        if (progress && !progress(done, std::max(size, done))) {
            result.outcome = Outcome::Cancelled;
            return result;
        }
    }
    if (done == 0) {
        result.message = coreText("ClimateLog", "The file is empty.");
        return result;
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
