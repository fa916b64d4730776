#pragma once
// The header line of a climate log: which column holds the time, the
// temperature and the relative humidity, found by the words of their names,
// and the temperature's unit where its name says it. A home-automation
// history (entity_id, state, last_changed) has one row per change of one
// sensor instead; its header is told apart by those names.

#include <optional>
#include <string>
#include <string_view>

namespace climatelog {

struct Header {
    char separator = ',';
    int time = -1; // column indices, -1 when none
    int temperature = -1;
    int humidity = -1;
    // A home-automation history: the entity and state columns.
    bool history = false;
    int entity = -1;
    int state = -1;
    int columns = 0;
    std::optional<bool> celsius; // the unit the temperature's name gives
    std::string temperatureName; // as a message quotes it

    bool complete() const
    {
        return time >= 0 && (history ? entity >= 0 && state >= 0 : temperature >= 0 && humidity >= 0);
    }
    int found() const;
};

// The columns `line` names, its separator chosen from the line itself.
Header readHeader(std::string_view line);

// Why the best header found is not complete: "The file has no relative
// humidity column: ...".
std::string missingColumns(const Header &best);

} // namespace climatelog
