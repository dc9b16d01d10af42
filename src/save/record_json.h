#pragma once
// Generated records as JSON, driven by the reflection tables, for inspecting and
// hand-editing saves: a structure is an object of its fields by schema name, lists are
// arrays, enumerations their value names (a number outside the enumeration stays a
// number), a polymorphic structure names its class under "$class". The converter works
// on the wire form, so it needs no C++ access to the records' members. Heavy header:
// include it only where JSON is wanted (tools, tests).

#include <nlohmann/json.hpp>

#include "generated/save_records.h"
#include "generated/type_info.h"
#include "sync/i_data_reader.h"
#include "sync/i_data_writer.h"
#include "util/game_exception.h"

namespace game {

// Data that does not fit the record; the message starts with the JSON pointer of the
// offending value ("/local/inventory/purchased/0/amount: expected an unsigned integer").
class RecordJsonError : public GameException {
public:
    using GameException::GameException;
};

// Reads one structure of `type` from reader.
nlohmann::ordered_json RecordToJson(IDataReader& reader, const TypeInfo& type);
// Writes json as one structure of `type`. Every field must be given, and nothing else.
void RecordFromJson(const nlohmann::ordered_json& json, const TypeInfo& type, IDataWriter& writer);

// The save record as {"local": {...}, "remote": {...}}, and back.
nlohmann::ordered_json SaveToJson(DataSave& save);
DataSave SaveFromJson(const nlohmann::ordered_json& json);

}  // namespace game
