#pragma once
// Reading a climate log: the temperature and relative humidity a hygrometer,
// a data logger or a home-automation system recorded, exported as CSV. All is
// found from the file (its encoding, separator, header line, columns, unit
// and time forms); what the file cannot say is asked of the caller and the
// file read again with the answer. Bad lines are skipped and reported by
// their line numbers; a file that cannot be a log is refused with a message
// saying why. The file is only read.

#include "core/climatelogresult.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace climatelog {

// Told how many bytes of how many are read; returns false to cancel.
using Progress = std::function<bool(std::int64_t done, std::int64_t total)>;

inline constexpr std::int64_t LargestFile = std::int64_t(1) << 30; // 1 GB

// Reads the plain file at `path`, to its end whatever size the system gives
// it; a folder, a named pipe or a device is refused at once, without
// waiting on it.
ReadResult readLogFile(const std::string &path, const ReadOptions &options, const Progress &progress = {});
// The same from a file's bytes.
ReadResult readLogText(std::string_view text, const ReadOptions &options);

} // namespace climatelog
