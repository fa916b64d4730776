#pragma once
// The log reader's line-by-line work: it takes the file's lines in order,
// finds the header among the first lines, reads each data line into a
// reading or a skipped line, and at the end settles the date order, sorts,
// merges and checks what it read. Internal to the log reader
// (climatelog.cpp feeds it from a file or a text).

#include "core/climatelogresult.h"
#include "core/climatelogcolumns.h"
#include "core/climateloghistory.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace climatelog {

class LogBuilder {
public:
    explicit LogBuilder(const ReadOptions &options);

    // One line without its line end; numbered from 1.
    void addLine(std::string_view line, int number);
    // Room for about `readings` more readings.
    void reserve(std::size_t readings);
    ReadResult finish();
    // Whether the header was not found where it can be: the rest of the
    // file need not be read.
    bool hopeless() const;

private:
    void readHeaderLine(std::string_view line);
    void readColumns(int number);
    void readHistoryRow(int number);
    // The number in `field` named `what` in a skip reason, or the reason.
    std::optional<float> number(std::string_view field, const std::string &what, int line);
    bool temperatureInRange(float value, std::string_view field, int line);
    void noteTime(const TimeParts &parts);
    DateOrder settleDateOrder(Log &log) const;
    std::vector<Reading> pairHistory(Log &log, const History::Pair &pair, DateOrder order);

    ReadOptions options_;
    std::optional<bool> celsius_; // from the header, else the options
    bool headerFound_ = false;
    int linesBeforeHeader_ = 0;
    Header header_;
    Header bestHeader_;
    std::vector<std::string_view> fields_;
    std::string scratch_;
    std::vector<Reading> readings_;
    // The index and line of each reading with a slashed date, until the
    // dates are settled.
    std::vector<std::pair<std::size_t, std::int32_t>> slashedLines_;
    History history_;
    Log log_;
    int dataLines_ = 0;
    int largestFirst_ = 0; // of slashed dates
    int largestSecond_ = 0;
    bool slashed_ = false;
};

} // namespace climatelog
