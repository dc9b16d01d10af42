#pragma once
// Collects the texts of the game log's info, debug, warning and error lines while it lives, then
// restores the listeners it replaced.

#include <string>
#include <string_view>
#include <vector>

#include "util/log.h"

namespace game::config_test {

class CapturedLog {
public:
    CapturedLog()
        : info_(Log::on_info), debug_(Log::on_debug), warn_(Log::on_warn), error_(Log::on_error) {
        Log::on_info = Collect(infos);
        Log::on_debug = Collect(debugs);
        Log::on_warn = Collect(warnings);
        Log::on_error = Collect(errors);
    }
    ~CapturedLog() {
        Log::on_info = info_;
        Log::on_debug = debug_;
        Log::on_warn = warn_;
        Log::on_error = error_;
    }
    CapturedLog(const CapturedLog&) = delete;
    CapturedLog& operator=(const CapturedLog&) = delete;

    std::vector<std::string> infos;
    std::vector<std::string> debugs;
    std::vector<std::string> warnings;
    std::vector<std::string> errors;

private:
    // A line reads "H:M:S.ms frame(tick) text\n": only the text is kept.
    static Log::Listener Collect(std::vector<std::string>& texts) {
        return [&texts](const std::string& line) {
            std::string_view text = line;
            if (text.ends_with('\n')) text.remove_suffix(1);
            const std::size_t second_blank = text.find(' ', text.find(' ') + 1);
            texts.emplace_back(text.substr(second_blank + 1));
        };
    }

    Log::Listener info_;
    Log::Listener debug_;
    Log::Listener warn_;
    Log::Listener error_;
};

}  // namespace game::config_test
