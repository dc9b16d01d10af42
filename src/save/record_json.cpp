/*
 * Converts records between the sync engine's wire form and JSON, guided by the type tables of
 * AutogenBundle. The wire form carries values without field names, so both directions walk the
 * same table in the same order, recursing from struct to field to value. The read half builds JSON
 * from an IDataReader; the write half checks the JSON strictly while feeding an IDataWriter.
 * Errors surface as RecordJsonError with the path of the offending value. SaveToJson and
 * SaveFromJson connect this to DataSave through a MessagePack buffer in memory.
 */
#include "save/record_json.h"

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>

#include "generated/autogen_bundle.h"
#include "sync/byte_buffer.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"

namespace game {
namespace {

using Json = nlohmann::ordered_json;

// Holds the class name in the JSON of a polymorphic struct; on the wire the numeric class id
// stands in its place, ahead of the fields.
constexpr std::string_view kClassKey = "$class";

// The root has an empty pointer and is shown as "/". For pointer "/a/0" and the text "missing" the
// message is "/a/0: missing".
[[noreturn]] void Fail(const std::string& pointer, const std::string& what) {
    throw RecordJsonError((pointer.empty() ? "/" : pointer) + ": " + what);
}

// Readers and writers report errors as codes. Wrapping each call stops the walk at the first one,
// before later values are taken from the wrong position.
void Check(MetaIoError err, const std::string& pointer) {
    if (err != MetaIoError::NONE) Fail(pointer, std::string(MetaIoErrorName(err)));
}

// The id can come from a type table or, for a polymorphic struct, from the record being read, so
// an unknown id is reported as a data error with its place.
const TypeInfo& TypeOf(uint32_t class_id, const std::string& pointer) {
    const TypeInfo* type = AutogenBundle::FindType(class_id);
    if (!type) Fail(pointer, "unknown class id " + std::to_string(class_id));
    return *type;
}

// The float's shortest text read back as a double, so 0.3f shows as 0.3 and reads back
// as the same float.
double ShortestDouble(float value) {
    // The shortest text of a float takes at most 15 characters, which leaves room for the
    // terminator that to_chars omits and strtod needs. A plain cast of 0.3f would give
    // 0.30000001192092896.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    *end = '\0';
    return std::strtod(text, nullptr);
}

// ---- wire form to JSON ----

Json ReadStruct(IDataReader& reader, const TypeInfo& type, bool polymorphic,
                const std::string& pointer);

// Reads a single value and ignores is_list; ReadField calls it once per element of a list.
Json ReadValue(IDataReader& reader, const FieldInfo& field, const std::string& pointer) {
    switch (field.kind) {
        case FieldKind::String: {
            std::string value;
            Check(reader.ReadString(value), pointer);
            return value;
        }
        case FieldKind::Int: {
            int32_t value = 0;
            Check(reader.ReadI32(value), pointer);
            return value;
        }
        case FieldKind::UInt: {
            uint32_t value = 0;
            Check(reader.ReadU32(value), pointer);
            return value;
        }
        case FieldKind::Bool: {
            bool value = false;
            Check(reader.ReadBool(value), pointer);
            return value;
        }
        case FieldKind::Float: {
            float value = 0;
            Check(reader.ReadFloat(value), pointer);
            return ShortestDouble(value);
        }
        case FieldKind::Enum: {
            int32_t value = 0;
            Check(reader.ReadI32(value), pointer);
            // A number without a name in the table is kept as a number rather than rejected, and
            // EnumValue accepts it on the way back. If two names share a number, the first in the
            // table is shown.
            for (const EnumValueInfo& named : field.enum_type->values) {
                if (named.value == value) return std::string(named.name);
            }
            return value;
        }
        case FieldKind::Struct:
            return ReadStruct(reader, TypeOf(field.class_id, pointer), false, pointer);
        case FieldKind::Polymorphic:
            return ReadStruct(reader, TypeOf(field.class_id, pointer), true, pointer);
    }
    // Reached only when kind holds a value outside the enumerators handled above.
    Fail(pointer, "unknown field kind");
}

// A list is a container of its own inside the struct's container, so its begin and end calls must
// pair up around the elements. An empty list becomes [] and is not left out, since WriteStruct
// requires the key.
Json ReadField(IDataReader& reader, const FieldInfo& field, const std::string& pointer) {
    if (!field.is_list) return ReadValue(reader, field, pointer);
    Check(reader.BeginContainer(), pointer);
    int32_t count = 0;
    Check(reader.GetContainerSize(count), pointer);
    Json list = Json::array();
    for (int32_t i = 0; i < count; ++i)
        list.push_back(ReadValue(reader, field, pointer + "/" + std::to_string(i)));
    Check(reader.EndContainer(), pointer);
    return list;
}

Json ReadStruct(IDataReader& reader, const TypeInfo& declared, bool polymorphic,
                const std::string& pointer) {
    Check(reader.BeginContainer(), pointer);
    const TypeInfo* type = &declared;
    Json object = Json::object();
    // The class id comes before the fields and selects the table to read them with. The declared
    // type alone would not do, as a derived class can have other fields.
    if (polymorphic) {
        uint32_t class_id = 0;
        Check(reader.ReadU32(class_id), pointer + "/" + std::string(kClassKey));
        type = &TypeOf(class_id, pointer);
        object[std::string(kClassKey)] = std::string(type->name);
    }
    // The position in the table is the sole link between a value and its name, so the fields must
    // be read in exactly this order. ordered_json keeps that order in the output.
    for (const FieldInfo& field : type->fields) {
        const std::string name(field.name);
        object[name] = ReadField(reader, field, pointer + "/" + name);
    }
    Check(reader.EndContainer(), pointer);
    return object;
}

// ---- JSON to wire form ----

void WriteStruct(const Json& json, const TypeInfo& declared, bool polymorphic, IDataWriter& writer,
                 const std::string& pointer);

// Returns the integer if it lies within low and high, both inclusive. A number written with a
// fraction, such as 1.0, is refused, not rounded.
int64_t IntegerIn(const Json& json, int64_t low, int64_t high, const char* expected,
                  const std::string& pointer) {
    if (!json.is_number_integer()) Fail(pointer, std::string("expected ") + expected);
    // Has to come before the conversion to int64_t: 18446744073709551615 would turn into -1 there
    // and pass the range check of a signed field.
    if (json.is_number_unsigned() && json.get<uint64_t>() > static_cast<uint64_t>(high)) {
        Fail(pointer, std::string("out of range for ") + expected);
    }
    const auto value = json.get<int64_t>();
    if (value < low || value > high) Fail(pointer, std::string("out of range for ") + expected);
    return value;
}

// Accepts a name from the table or any 32-bit integer, the two forms ReadValue produces.
int32_t EnumValue(const Json& json, const EnumInfo& info, const std::string& pointer) {
    if (json.is_string()) {
        const auto& name = json.get_ref<const std::string&>();
        for (const EnumValueInfo& named : info.values) {
            if (named.name == name) return named.value;
        }
        Fail(pointer, "\"" + name + "\" is not a value of " + std::string(info.name));
    }
    const int64_t low = std::numeric_limits<int32_t>::min();
    const int64_t high = std::numeric_limits<int32_t>::max();
    // Tested here as well as in IntegerIn so that the message names the enum.
    if (!json.is_number_integer())
        Fail(pointer, "expected a value name of " + std::string(info.name));
    return static_cast<int32_t>(IntegerIn(json, low, high, "a 32-bit integer", pointer));
}

// The JSON type has to match the field's kind: the text "5" is no integer and 1 is no bool. The
// exception is Float, which also takes whole numbers, so 2 is written as 2.0f.
void WriteValue(const Json& json, const FieldInfo& field, IDataWriter& writer,
                const std::string& pointer) {
    switch (field.kind) {
        case FieldKind::String:
            if (!json.is_string()) Fail(pointer, "expected a text");
            Check(writer.WriteString(json.get_ref<const std::string&>()), pointer);
            return;
        case FieldKind::Int: {
            const int64_t value =
                IntegerIn(json, std::numeric_limits<int32_t>::min(),
                          std::numeric_limits<int32_t>::max(), "a 32-bit integer", pointer);
            Check(writer.WriteI32(static_cast<int32_t>(value)), pointer);
            return;
        }
        case FieldKind::UInt: {
            const int64_t value = IntegerIn(json, 0, std::numeric_limits<uint32_t>::max(),
                                            "an unsigned 32-bit integer", pointer);
            Check(writer.WriteU32(static_cast<uint32_t>(value)), pointer);
            return;
        }
        case FieldKind::Bool:
            if (!json.is_boolean()) Fail(pointer, "expected true or false");
            Check(writer.WriteBool(json.get<bool>()), pointer);
            return;
        case FieldKind::Float: {
            if (!json.is_number()) Fail(pointer, "expected a number");
            const auto value = json.get<double>();
            constexpr auto kLargest = static_cast<double>(std::numeric_limits<float>::max());
            // Converting a double beyond the float range, such as 1e39, is undefined behaviour, so
            // the test is made on the double before the cast.
            if (value > kLargest || value < -kLargest) {
                Fail(pointer, "out of range for a float");
            }
            Check(writer.WriteFloat(static_cast<float>(value)), pointer);
            return;
        }
        case FieldKind::Enum:
            Check(writer.WriteI32(EnumValue(json, *field.enum_type, pointer)), pointer);
            return;
        case FieldKind::Struct:
            WriteStruct(json, TypeOf(field.class_id, pointer), false, writer, pointer);
            return;
        case FieldKind::Polymorphic:
            WriteStruct(json, TypeOf(field.class_id, pointer), true, writer, pointer);
            return;
    }
    Fail(pointer, "unknown field kind");
}

void WriteField(const Json& json, const FieldInfo& field, IDataWriter& writer,
                const std::string& pointer) {
    if (!field.is_list) {
        WriteValue(json, field, writer, pointer);
        return;
    }
    if (!json.is_array()) Fail(pointer, "expected an array");
    // The container size is passed as an int32_t, so a longer array would be announced with a
    // wrong count.
    if (json.size() > static_cast<std::size_t>(std::numeric_limits<int32_t>::max()))
        Fail(pointer, "too many elements");
    Check(writer.BeginContainer(static_cast<int32_t>(json.size())), pointer);
    for (std::size_t i = 0; i < json.size(); ++i) {
        WriteValue(json[i], field, writer, pointer + "/" + std::to_string(i));
    }
    Check(writer.EndContainer(), pointer);
}

// Finds the type named under "$class" and accepts it only if it is the declared type or derived
// from it; otherwise the record would hold an object its field cannot take. Errors point at the
// "$class" key itself.
const TypeInfo& ConcreteType(const Json& json, const TypeInfo& declared,
                             const std::string& pointer) {
    const auto found = json.find(kClassKey);
    const std::string class_pointer = pointer + "/" + std::string(kClassKey);
    if (found == json.end() || !found->is_string()) Fail(class_pointer, "expected the class name");
    const TypeInfo* type = AutogenBundle::FindType(found->get_ref<const std::string&>());
    if (!type || !AutogenBundle::IsSameOrDerived(type->class_id, declared.class_id)) {
        Fail(class_pointer,
             "\"" + found->get<std::string>() + "\" is not a " + std::string(declared.name));
    }
    return *type;
}

bool IsFieldOf(const TypeInfo& type, const std::string& key) {
    for (const FieldInfo& field : type.fields) {
        if (field.name == key) return true;
    }
    return false;
}

void WriteStruct(const Json& json, const TypeInfo& declared, bool polymorphic, IDataWriter& writer,
                 const std::string& pointer) {
    if (!json.is_object()) Fail(pointer, "expected an object of " + std::string(declared.name));
    const TypeInfo& type = polymorphic ? ConcreteType(json, declared, pointer) : declared;
    // Unknown keys are refused before this struct's container is begun, so a misspelt name is
    // reported as such instead of being dropped. In a struct that is not polymorphic, "$class"
    // counts as an unknown key too.
    for (const auto& [key, value] : json.items()) {
        if (polymorphic && key == kClassKey) continue;
        if (!IsFieldOf(type, key))
            Fail(pointer + "/" + key, "no such field in " + std::string(type.name));
    }
    // The class id takes up one element: a polymorphic struct with two fields is a container of 3,
    // a plain one a container of 2.
    const auto length = static_cast<int32_t>(type.fields.size() + (polymorphic ? 1 : 0));
    Check(writer.BeginContainer(length), pointer);
    if (polymorphic) Check(writer.WriteU32(type.class_id), pointer);
    // Follows the table and not the JSON, so the keys may stand in any order. A field has no
    // default here: leaving one out is an error.
    for (const FieldInfo& field : type.fields) {
        const std::string name(field.name);
        const auto value = json.find(name);
        if (value == json.end()) Fail(pointer + "/" + name, "missing");
        WriteField(*value, field, writer, pointer + "/" + name);
    }
    Check(writer.EndContainer(), pointer);
}

const TypeInfo& SaveType() { return TypeOf(DataSave::STATIC_CLASS_ID, ""); }

}  // namespace

// The root is read as exactly the given type, so its object has no "$class" key.
Json RecordToJson(IDataReader& reader, const TypeInfo& type) {
    return ReadStruct(reader, type, false, "");
}

// Checking and writing go hand in hand, so an error deep in the JSON is thrown after earlier
// values were written. The writer's output is usable only when this returns normally.
void RecordFromJson(const Json& json, const TypeInfo& type, IDataWriter& writer) {
    WriteStruct(json, type, false, writer, "");
}

// The reference is not const because SyncSafe takes the record as mutable for reading and writing
// alike. The buffer is filled completely before the reader takes its view.
Json SaveToJson(DataSave& save) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    Check(Meta::SyncSafe(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), save,
                         MetaSyncFieldOpts::NONE),
          "");
    MsgPackDataReader reader(bytes.view());
    return RecordToJson(reader, SaveType());
}

// The JSON is checked in full by RecordFromJson before the record is filled, so mistakes in it are
// reported with their path. An error in the sync that follows concerns the whole record and is
// reported at "/".
DataSave SaveFromJson(const Json& json) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    RecordFromJson(json, SaveType(), writer);
    MsgPackDataReader reader(bytes.view());
    DataSave save;
    Check(Meta::SyncSafe(MetaSyncContext::NewForRead(&AutogenBundle::createById, reader,
                                                     MetaSyncContextOpts::NONE),
                         save, MetaSyncFieldOpts::NONE),
          "");
    return save;
}

}  // namespace game
