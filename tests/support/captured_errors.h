#pragma once
// Collects the error lines of the engine's log while it lives, then restores the old sink.
// Given a lower level, it collects every line from that level up.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine_test {

class CapturedErrors {
public:
    explicit CapturedErrors(engine::LogLevel from = engine::LogLevel::Error)
        : previous_(engine::Logger::SetSink([this, from](engine::LogLevel level, std::string_view text) {
              if (level >= from) lines.emplace_back(text);
          })) {}
    ~CapturedErrors() { engine::Logger::SetSink(previous_); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::vector<std::string> lines;

private:
    engine::Logger::Sink previous_;
};

}  // namespace engine_test
