#pragma once
// Joins a few texts through two reusable builders taken in turn, so that frequent
// joins (labels rebuilt every frame) reuse their storage. Main thread only.

#include <string>
#include <string_view>

namespace game {

class TempStringBuffer {
public:
    static std::string Concat(std::string_view a, std::string_view b);
    static std::string Concat(std::string_view a, std::string_view b, std::string_view c);
    static std::string Concat(std::string_view a, std::string_view b, std::string_view c,
                              std::string_view d);

private:
    static std::string& NextBuilder();
};

}  // namespace game
