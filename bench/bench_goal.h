#pragma once
// A benchmark states its goal in its own result (as its label), so scripts/bench-all.sh
// prints each goal beside the figure, and beside the anchor it is measured against in the
// same run, without knowing any benchmark. A label holds "; "-separated parts; a goal part
// reads "goal FIGURE < LIMIT" (FIGURE a counter of the run, or "time", the run's own time
// in its unit) or "goal time <= RATIOx ANCHOR" (ANCHOR another benchmark of the program).

#include <benchmark/benchmark.h>

#include <initializer_list>
#include <sstream>
#include <string>
#include <string_view>

namespace benchgoal {

inline std::string Number(double value) {
    std::ostringstream out;
    out << value;
    return out.str();
}

inline std::string Below(std::string_view figure, double limit) {
    return "goal " + std::string(figure) + " < " + Number(limit);
}

inline std::string Above(std::string_view figure, double limit) {
    return "goal " + std::string(figure) + " > " + Number(limit);
}

// The run's time at most `ratio` times the anchor's.
inline std::string WithinOf(double ratio, std::string_view anchor) {
    return "goal time <= " + Number(ratio) + "x " + std::string(anchor);
}

// Sets the label to the goals, after an optional note that tells the run's variants apart.
inline void SetGoals(benchmark::State& state, std::initializer_list<std::string> goals, std::string_view note = {}) {
    std::string label(note);
    for (const std::string& goal : goals) label += (label.empty() ? "" : "; ") + goal;
    state.SetLabel(label);
}

}  // namespace benchgoal
