// The source's dependency graph, read from its #include lines: no layer
// includes a higher one (core < data < printing < ui < app; ui/widgets is
// ui), every include of a project file names its layer from the project root,
// and no units (a .h/.cpp pair) include each other in a circle.
//
//   check_layers ROOT
//
// Prints each fault found and ends with 1; 0 when there is none.

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A unit's layer rank is its index in this vector, and a unit may include only units of its own
// rank or a lower one.
const std::vector<std::string> Layers = {"core", "data", "printing", "ui", "app"};

int layerRank(const std::string &unit)
{
    // Only the text before the first '/' is compared, so "ui/widgets/x.h" has rank 3; a name with
    // no slash is compared whole and almost always gives -1.
    const std::string layer = unit.substr(0, unit.find('/'));
    const auto found = std::find(Layers.begin(), Layers.end(), layer);
    return found == Layers.end() ? -1 : static_cast<int>(found - Layers.begin());
}

bool isSource(const fs::path &path)
{
    const std::string extension = path.extension().string();
    return extension == ".h" || extension == ".cpp";
}

// "ui/widgets/stringgrid.cpp" -> "ui/widgets/stringgrid"
std::string unitOf(const std::string &relativePath)
{
    // Strips the last extension so a .h and its .cpp map to one unit; a name without a dot is kept
    // whole, because rfind gives npos.
    return relativePath.substr(0, relativePath.rfind('.'));
}

// arrows holds every unit that was read, even one with no arrows; faults collects report lines in
// the order the files were read.
struct Graph {
    std::map<std::string, std::set<std::string>> arrows; // unit -> the units it includes
    std::vector<std::string> faults;
};

void readIncludes(const fs::path &root, const fs::path &file, Graph &graph)
{
    // Matches only quoted includes, so angle-bracket library includes are never examined; blanks
    // are allowed around the '#'.
    static const std::regex includeLine(R"re(^\s*#\s*include\s*"([^"]+)")re");
    const std::string from = fs::relative(file, root).generic_string();
    const std::string fromUnit = unitOf(from);
    // Creates the entry even if the file includes nothing, so the unit counts in the summary and
    // Circles visits it.
    graph.arrows[fromUnit];
    std::ifstream in(file);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        std::smatch match;
        if (!std::regex_search(line, match, includeLine))
            continue;
        const std::string included = match[1];
        const std::string where = from + ":" + std::to_string(number) + ": ";
        // A name whose first part is no layer is either a generated header or a path relative to
        // the includer; it is reported only when a file by that name exists beside the includer.
        if (layerRank(included) < 0) {
            // Generated form headers (ui_*.h) are not in the source tree; a
            // project file found beside the includer must name its layer.
            if (fs::exists(file.parent_path() / included))
                graph.faults.push_back(where + "\"" + included + "\" does not name its layer");
            continue;
        }
        // The name starts with a layer but no such file exists under ROOT: this is reported, and
        // no arrow is added.
        if (!fs::exists(root / included)) {
            graph.faults.push_back(where + "\"" + included + "\" is not in the source tree");
            continue;
        }
        const std::string toUnit = unitOf(included);
        // A .cpp including its own header stays inside one unit, so it is no arrow and can never
        // form a circle of one.
        if (toUnit == fromUnit)
            continue;
        // An upward include is reported but its arrow is still added, so any circle it closes is
        // reported as well; for example, data/x.cpp including ui/y.h compares rank 1 with rank 3.
        if (layerRank(toUnit) > layerRank(fromUnit))
            graph.faults.push_back(where + "arrow up: " + from + " includes " + included);
        graph.arrows[fromUnit].insert(toUnit);
    }
}

// The circles of the graph: its strongly connected components of more than
// one unit (Tarjan), each given as one circle through them.
class Circles {
public:
    // Starting a visit from every unit not yet indexed, in map order, finds every component,
    // including those no other unit reaches.
    explicit Circles(const Graph &graph) : graph_(graph)
    {
        for (const auto &[unit, arrows] : graph_.arrows)
            if (!index_.count(unit))
                visit(unit);
    }
    const std::vector<std::vector<std::string>> &found() const { return circles_; }

private:
    // Tarjan's search: index_ is the discovery order and low_ is the smallest index reachable
    // while units are still on the stack. The recursion can go as deep as the number of units.
    void visit(const std::string &unit)
    {
        index_[unit] = low_[unit] = next_++;
        stack_.push_back(unit);
        onStack_.insert(unit);
        for (const std::string &to : arrowsOf(unit)) {
            if (!index_.count(to)) {
                visit(to);
                low_[unit] = std::min(low_[unit], low_[to]);
            } else if (onStack_.count(to)) {
                low_[unit] = std::min(low_[unit], index_[to]);
            }
        }
        // Only the root of a component has a low value equal to its index; every other unit
        // returns and leaves its entry on the stack.
        if (low_[unit] != index_[unit])
            return;
        std::set<std::string> component;
        std::string member;
        // Everything above the root on the stack, and the root itself, forms one component.
        do {
            member = stack_.back();
            stack_.pop_back();
            onStack_.erase(member);
            component.insert(member);
        } while (member != unit);
        // One-unit components are no circles; self-arrows cannot occur, because same-unit includes
        // are skipped.
        if (component.size() > 1)
            circles_.push_back(circleThrough(component));
    }

    // A unit seen only as an arrow target may have no entry, so it gets a static empty set instead
    // of inserting into the const map.
    const std::set<std::string> &arrowsOf(const std::string &unit) const
    {
        static const std::set<std::string> none;
        const auto found = graph_.arrows.find(unit);
        return found == graph_.arrows.end() ? none : found->second;
    }

    // A path from the component's first unit back to itself, inside it.
    std::vector<std::string> circleThrough(const std::set<std::string> &component) const
    {
        const std::string start = *component.begin();
        std::map<std::string, std::string> cameFrom;
        // A breadth-first search, with the vector as the queue and at as its read position, so the
        // first arrow back to start closes a shortest circle.
        std::vector<std::string> queue = {start};
        for (std::size_t at = 0; at < queue.size(); ++at) {
            for (const std::string &to : arrowsOf(queue[at])) {
                if (!component.count(to))
                    continue;
                if (to == start) {
                    std::vector<std::string> circle = {start};
                    // Walking back through cameFrom and inserting after start puts the path in
                    // forward order: start, ..., queue[at], start.
                    for (std::string unit = queue[at]; unit != start; unit = cameFrom[unit])
                        circle.insert(circle.begin() + 1, unit);
                    circle.push_back(start);
                    return circle;
                }
                if (!cameFrom.count(to)) {
                    cameFrom[to] = queue[at];
                    queue.push_back(to);
                }
            }
        }
        // Fallback: the component's members in name order, without a closing unit.
        return {component.begin(), component.end()};
    }

    // Holds a reference, so the Graph must outlive this object.
    const Graph &graph_;
    std::map<std::string, int> index_;
    std::map<std::string, int> low_;
    std::vector<std::string> stack_;
    std::set<std::string> onStack_;
    int next_ = 0;
    std::vector<std::vector<std::string>> circles_;
};

} // namespace

int main(int argc, char **argv)
{
    // Usage errors end with 2, apart from the 1 that reports faults.
    if (argc != 2) {
        std::cerr << "usage: check_layers ROOT\n";
        return 2;
    }
    // An absolute root keeps fs::relative in readIncludes consistent with the absolute entry
    // paths.
    const fs::path root = fs::absolute(argv[1]);
    Graph graph;
    std::size_t files = 0;
    // Only the five layer directories are walked; others under ROOT are ignored, and missing ones
    // are skipped.
    for (const std::string &layer : Layers) {
        if (!fs::is_directory(root / layer))
            continue;
        std::vector<fs::path> sources;
        for (const fs::directory_entry &entry : fs::recursive_directory_iterator(root / layer))
            if (entry.is_regular_file() && isSource(entry.path()))
                sources.push_back(entry.path());
        std::sort(sources.begin(), sources.end()); // the same report on every run
        for (const fs::path &source : sources)
            readIncludes(root, source, graph);
        files += sources.size();
    }
    // Finding no sources is an error, so a wrong ROOT cannot pass as free of faults.
    if (files == 0) {
        std::cerr << "no sources under " << root.string() << "\n";
        return 2;
    }
    for (const std::string &fault : graph.faults)
        std::cout << fault << "\n";
    const Circles circles(graph);
    for (const std::vector<std::string> &circle : circles.found()) {
        std::string text;
        for (const std::string &unit : circle)
            text += (text.empty() ? "" : " -> ") + unit;
        std::cout << "circle: " << text << "\n";
    }
    // Each circle counts as one fault, just like each report line.
    const std::size_t count = graph.faults.size() + circles.found().size();
    std::cout << files << " files, " << graph.arrows.size() << " units: "
              << (count == 0   ? std::string("no arrow up, no circle")
                  : count == 1 ? std::string("1 fault")
                               : std::to_string(count) + " faults")
              << "\n";
    return count == 0 ? 0 : 1;
}
