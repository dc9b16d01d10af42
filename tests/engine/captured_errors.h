#pragma once
// Collects the error lines of the engine's log while it lives, then restores the old sink.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace engine_test {

class CapturedErrors {
public:
    CapturedErrors()
        : previous_(engine::Logger::SetSink([this](engine::LogLevel level, std::string_view text) {
              if (level == engine::LogLevel::Error) lines.emplace_back(text);
          })) {}
    ~CapturedErrors() { engine::Logger::SetSink(previous_); }
    CapturedErrors(const CapturedErrors&) = delete;
    CapturedErrors& operator=(const CapturedErrors&) = delete;

    std::vector<std::string> lines;

private:
    engine::Logger::Sink previous_;
};

}  // namespace engine_test
