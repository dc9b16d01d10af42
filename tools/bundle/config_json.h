#pragma once
// Config structures as JSON and back, driven only by the generated reflection tables, so
// a field added to the schema needs no change here. A structure is an object of its
// fields by schema name; a polymorphic one also carries "$class" with its class name;
// lists are arrays, enumerations their value names, floats numbers. The binary side is
// the wire form the bundle stores: one MessagePack array of the fields in sync order.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "generated/type_info.h"
#include "sync/meta_struct.h"
#include "util/game_exception.h"

namespace game::bundle {

using Json = nlohmann::ordered_json;

// A JSON value that does not fit the field it stands for. The message starts with the
// JSON pointer of the value.
class ConfigJsonError : public GameException {
public:
    ConfigJsonError(const std::string& pointer, const std::string& problem)
        : GameException(pointer + ": " + problem), pointer_(pointer) {}

    const std::string& Pointer() const { return pointer_; }

private:
    std::string pointer_;
};

// The wire form of a structure of class type from its JSON object; fields that the object
// leaves out keep the class's defaults. pointer is where the object sits in its document,
// for error messages. ConfigJsonError for an unknown field, a value of the wrong type or
// out of range, an unknown enumeration value name, and an unknown or unfitting "$class".
std::vector<uint8_t> BodyFromJson(const Json& object, const TypeInfo& type,
                                  const std::string& pointer = "");

// The JSON object of a structure of class type held in its wire form. GameException when
// the bytes are not such a structure.
Json JsonFromBody(std::span<const uint8_t> body, const TypeInfo& type);

// The JSON object of a generated structure, every field included.
Json JsonOf(IMetaStruct& conf);

// A JSON value that must be a 32-bit unsigned integer; ConfigJsonError otherwise.
uint32_t UInt32From(const Json& value, const std::string& pointer);

}  // namespace game::bundle
