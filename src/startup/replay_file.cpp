/*
 * Turns a recorded run into JSON text and back, and moves that text to and from disk. Saving goes
 * from SaveReplay through WriteReplayJson to EncodeInput; loading goes from LoadReplay through
 * ParseReplayJson to DecodeInput, after which CheckInputs walks the finished list. Both directions
 * ask ShapeOf which fields an event kind has, so what is written is what is expected on reading. A
 * check that fails on loading throws ReplayError, and a Replay is returned only once the checks
 * have passed.
 */
#include "startup/replay_file.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/input/input_state.h"
#include "engine/platform/file_io.h"

namespace game {
namespace {

using Json = nlohmann::json;
using engine::InputEvent;
using engine::InputEventKind;

constexpr const char* kFormat = "triform-replay";
constexpr int kFormatVersion = 1;
// Stands where an event kind's name would. DecodeInput tests for it before it looks up kinds, so
// an event kind with this name could not be read back.
constexpr const char* kFocusName = "focus";

// What an event of each kind stores after its frame and name.
enum class Shape { Nothing, Code, Position, Finger, FingerPosition, CodeValue, Size };

// A new event kind needs a case here. One that falls through to the end counts as Nothing, so only
// its frame and name would be saved.
Shape ShapeOf(InputEventKind kind) {
    switch (kind) {
        case InputEventKind::PointerMove: return Shape::Position;
        case InputEventKind::ButtonPress:
        case InputEventKind::ButtonRelease:
        case InputEventKind::KeyPress:
        case InputEventKind::KeyRelease:
        case InputEventKind::GamepadPress:
        case InputEventKind::GamepadRelease: return Shape::Code;
        case InputEventKind::TouchDown:
        case InputEventKind::TouchMove:
        case InputEventKind::TouchUp: return Shape::FingerPosition;
        case InputEventKind::TouchCancel: return Shape::Finger;
        case InputEventKind::GamepadAxis: return Shape::CodeValue;
        case InputEventKind::GamepadGone: return Shape::Nothing;
        case InputEventKind::ScreenSize: return Shape::Size;
    }
    return Shape::Nothing;
}

// Must agree with what EncodeInput pushes and with the indexes DecodeInput reads: FingerPosition
// has 3 fields, so its row has 5 entries and the last is row[4].
size_t FieldCount(Shape shape) {
    switch (shape) {
        case Shape::Nothing: return 0;
        case Shape::Code:
        case Shape::Finger: return 1;
        case Shape::FingerPosition: return 3;
        case Shape::Position:
        case Shape::CodeValue:
        case Shape::Size: return 2;
    }
    return 0;
}

// Gives a flat row of frame, name and then the fields, such as [12, "focus", true] for focus
// gained in frame 12.
Json EncodeInput(const RecordedInput& input) {
    Json row = Json::array({input.frame});
    if (const auto* focus = std::get_if<FocusChange>(&input.change)) {
        row.push_back(kFocusName);
        row.push_back(focus->hasFocus);
        return row;
    }
    const auto& event = std::get<InputEvent>(input.change);
    row.push_back(engine::InputEventKindName(event.kind));
    switch (ShapeOf(event.kind)) {
        case Shape::Nothing: break;
        case Shape::Code: row.push_back(event.code); break;
        case Shape::Position: row.insert(row.end(), {event.position.x, event.position.y}); break;
        case Shape::Finger: row.push_back(event.finger); break;
        // The finger must be stored as an integer, because DecodeInput reads it with Integer,
        // which refuses 3.0.
        case Shape::FingerPosition: row.insert(row.end(), {Json(event.finger), event.position.x, event.position.y}); break;
        // Only x carries the value of an axis; y is not saved.
        case Shape::CodeValue: row.insert(row.end(), {Json(event.code), event.position.x}); break;
        // This kind keeps its two numbers in code and finger, and DecodeInput puts them back in
        // the same two.
        case Shape::Size: row.insert(row.end(), {Json(event.code), event.finger}); break;
    }
    return row;
}

// Never returns, so callers can use a value straight after the check that guards it. The full stop
// is added here, so the reason is passed without one.
[[noreturn]] void Damaged(const std::string& why) { throw ReplayError("The replay is damaged: " + why + "."); }

float FiniteFloat(const Json& value, const std::string& where) {
    if (!value.is_number()) Damaged(where + " is not a number");
    const double number = value.get<double>();
    // Checked while still a double: 1e300 does not fit a float, so the range must be settled
    // before the cast.
    if (!std::isfinite(number) || std::fabs(number) > 1e9) Damaged(where + " is out of range");
    return static_cast<float>(number);
}

// Goes by how the number is written: 3 passes, while 3.0 is a floating-point value to the JSON
// library and is refused.
int64_t Integer(const Json& value, const std::string& where) {
    if (!value.is_number_integer()) Damaged(where + " is not a whole number");
    return value.get<int64_t>();
}

int SmallInteger(const Json& value, const std::string& where) {
    const int64_t number = Integer(value, where);
    // Both ends, -1048576 and 1048576, are allowed, and the cast to int below loses nothing within
    // them.
    if (number < -(1 << 20) || number > (1 << 20)) Damaged(where + " is out of range");
    return static_cast<int>(number);
}

// The index counts from 0 and serves only to name the row in error messages.
RecordedInput DecodeInput(const Json& row, size_t index) {
    const std::string where = "input " + std::to_string(index);
    // The size is tested before row[1] is touched, as indexing a const JSON array past its end is
    // undefined.
    if (!row.is_array() || row.size() < 2 || !row[1].is_string()) Damaged(where + " is not [frame, kind, ...]");
    RecordedInput input;
    input.frame = Integer(row[0], where + "'s frame");
    const auto name = row[1].get<std::string>();
    if (name == kFocusName) {
        if (row.size() != 3 || !row[2].is_boolean()) Damaged(where + " (focus) needs true or false");
        input.change = FocusChange{row[2].get<bool>()};
        return input;
    }
    const std::optional<InputEventKind> kind = engine::InputEventKindFromName(name);
    if (!kind) Damaged(where + " has the unknown kind \"" + name + "\"");
    const Shape shape = ShapeOf(*kind);
    // The exact count makes the fixed indexes below valid, and it also refuses rows with extra
    // fields.
    if (row.size() != 2 + FieldCount(shape)) Damaged(where + " (" + name + ") has the wrong number of fields");
    // Fields that the kind does not store keep their InputEvent defaults.
    InputEvent event{.kind = *kind};
    switch (shape) {
        case Shape::Nothing: break;
        case Shape::Code: event.code = SmallInteger(row[2], where); break;
        case Shape::Position: event.position = {FiniteFloat(row[2], where), FiniteFloat(row[3], where)}; break;
        case Shape::Finger: event.finger = Integer(row[2], where); break;
        case Shape::FingerPosition:
            event.finger = Integer(row[2], where);
            event.position = {FiniteFloat(row[3], where), FiniteFloat(row[4], where)};
            break;
        case Shape::CodeValue:
            event.code = SmallInteger(row[2], where);
            event.position.x = FiniteFloat(row[3], where);
            break;
        case Shape::Size:
            event.code = SmallInteger(row[2], where);
            event.finger = SmallInteger(row[3], where);
            break;
    }
    input.change = event;
    return input;
}

// The reference points into root, so root must outlive it. A null value counts as present;
// checking the type is left to the caller.
const Json& Field(const Json& root, const char* name) {
    const auto found = root.find(name);
    if (found == root.end()) Damaged(std::string("\"") + name + "\" is missing");
    return *found;
}

// A missing field and a null one both mean none. Both bounds are inclusive and must fit T, since
// the value is cast to it unchecked.
template <class T>
std::optional<T> OptionalInteger(const Json& root, const char* name, int64_t low, int64_t high) {
    const auto found = root.find(name);
    if (found == root.end() || found->is_null()) return std::nullopt;
    const int64_t value = Integer(*found, std::string("\"") + name + "\"");
    if (value < low || value > high) Damaged(std::string("\"") + name + "\" is out of range");
    return static_cast<T>(value);
}

// Every input must be one a device can make; a scratch input says so the way the game would.
void CheckInputs(const Replay& replay) {
    // One state serves the whole list, so each event is applied on top of those before it.
    engine::InputState scratch;
    // Starting at 0 also refuses a negative first frame.
    long long previous = 0;
    for (size_t i = 0; i < replay.inputs.size(); ++i) {
        const RecordedInput& input = replay.inputs[i];
        // Several inputs may share a frame: 5, 5, 7 passes and 5, 4 does not. An input at exactly
        // replay.frames is still accepted.
        if (input.frame < previous || input.frame > replay.frames) {
            Damaged("input " + std::to_string(i) + " is at frame " + std::to_string(input.frame) +
                    ", out of order or after the run's last frame");
        }
        previous = input.frame;
        // Focus changes have only their frame checked.
        if (const auto* event = std::get_if<InputEvent>(&input.change)) {
            try {
                engine::Apply(*event, scratch);
            } catch (const std::out_of_range& error) {
                Damaged("input " + std::to_string(i) + ": " + error.what());
            }
        }
    }
}

}  // namespace

// Optional values that are not set are written as null, which ParseReplayJson reads back as none.
std::string WriteReplayJson(const Replay& replay) {
    Json root = {
        {"format", kFormat},
        {"format_version", kFormatVersion},
        {"version", replay.version},
        {"seed", replay.seed},
        {"frame_time", replay.frameTime},
        {"width", replay.width},
        {"height", replay.height},
        {"start_level", replay.startLevel ? Json(*replay.startLevel) : Json(nullptr)},
        {"bot", replay.bot ? Json(BotProfileName(*replay.bot)) : Json(nullptr)},
        {"levels", replay.levels ? Json(*replay.levels) : Json(nullptr)},
        {"frames", replay.frames},
    };
    // Made an array explicitly, so that a run without input writes [] and not null, which would be
    // refused on reading as not a list.
    Json inputs = Json::array();
    for (const RecordedInput& input : replay.inputs) inputs.push_back(EncodeInput(input));
    root["inputs"] = std::move(inputs);
    return root.dump() + "\n";
}

// The format and the game's version are settled before the run's own fields, so a replay from
// another version is reported as that and not as a damaged field.
Replay ParseReplayJson(const std::string& text, const std::string& gameVersion) {
    // The false turns off parse exceptions; bad text gives a discarded value instead, tested next.
    const Json root = Json::parse(text, nullptr, false);
    if (root.is_discarded()) Damaged("it is not JSON (cut short or changed by hand?)");
    // is_object must come first, because value() throws on anything but an object.
    if (!root.is_object() || root.value("format", "") != kFormat) Damaged("it is no Triform replay");
    if (Field(root, "format_version") != kFormatVersion) {
        throw ReplayError("The replay is in a format this version of Triform does not know.");
    }
    Replay replay;
    const Json& version = Field(root, "version");
    if (!version.is_string()) Damaged("\"version\" is not text");
    replay.version = version.get<std::string>();
    if (replay.version != gameVersion) {
        throw ReplayError("The replay was recorded by Triform " + replay.version + " and cannot be played by Triform " +
                          gameVersion + ": a run only repeats itself in the version that recorded it.");
    }
    // Read as 64 bits and then checked, so -1 or 4294967296 is refused and not wrapped into
    // another seed by the cast.
    const int64_t seed = Integer(Field(root, "seed"), "\"seed\"");
    if (seed < 0 || seed > UINT32_MAX) Damaged("\"seed\" is out of range");
    replay.seed = static_cast<uint32_t>(seed);
    const Json& frameTime = Field(root, "frame_time");
    // Written as a negated range, so a value that compares false with everything, such as NaN,
    // would be refused too.
    if (!frameTime.is_number() || !(frameTime.get<double>() >= 1e-4 && frameTime.get<double>() <= 1.0)) {
        Damaged("\"frame_time\" is not between 0.0001 and 1 second");
    }
    replay.frameTime = frameTime.get<double>();
    replay.width = SmallInteger(Field(root, "width"), "\"width\"");
    replay.height = SmallInteger(Field(root, "height"), "\"height\"");
    // Narrower than SmallInteger's range: 0 and 16385 get past that and stop here.
    if (replay.width < 1 || replay.height < 1 || replay.width > 16384 || replay.height > 16384) {
        Damaged("the screen size is out of range");
    }
    replay.startLevel = OptionalInteger<uint32_t>(root, "start_level", 0, UINT32_MAX);
    if (const auto bot = root.find("bot"); bot != root.end() && !bot->is_null()) {
        // A value that is not text and a name that is not known both leave bot empty, so one check
        // below covers both.
        replay.bot = bot->is_string() ? ParseBotProfile(bot->get<std::string>()) : std::nullopt;
        if (!replay.bot) Damaged("\"bot\" names no bot");
    }
    replay.levels = OptionalInteger<int>(root, "levels", 1, 1000000);
    replay.frames = Integer(Field(root, "frames"), "\"frames\"");
    if (replay.frames < 0) Damaged("\"frames\" is negative");
    const Json& inputs = Field(root, "inputs");
    if (!inputs.is_array()) Damaged("\"inputs\" is not a list");
    replay.inputs.reserve(inputs.size());
    for (size_t i = 0; i < inputs.size(); ++i) replay.inputs.push_back(DecodeInput(inputs[i], i));
    // Has to follow both the frame count and the full list, as it compares each input with them.
    CheckInputs(replay);
    return replay;
}

Replay LoadReplay(const std::filesystem::path& path, const std::string& gameVersion) {
    std::string text;
    const engine::IoResult read = engine::ReadWholeFile(path, text, kMaxReplayBytes);
    if (!read.Ok()) throw ReplayError("Cannot play the replay: " + read.message);
    try {
        return ParseReplayJson(text, gameVersion);
    } catch (const ReplayError& error) {
        // Puts the path in front of the reason. Only ReplayError is reworded; other exceptions
        // pass through as they are.
        throw ReplayError(path.string() + ": " + error.what());
    }
}

// A failed write throws a plain std::runtime_error, which a handler for ReplayError does not
// catch.
void SaveReplay(const Replay& replay, const std::filesystem::path& path) {
    const engine::IoResult written = engine::WriteFileAtomically(path, WriteReplayJson(replay));
    if (!written.Ok()) throw std::runtime_error("The replay was not saved: " + written.message);
}

}  // namespace game
