/*
 * Translates config structures between JSON and their MessagePack wire form, walking the same
 * reflection tables in both directions. BodyWriter checks a JSON object against its class's table
 * and writes the fields in table order; BodyReader follows the same table over the bytes and
 * builds the JSON, so the two must mirror each other step for step. Fields a source leaves out
 * come from DefaultsOf, which serializes a fresh object and reads it back through BodyReader, so
 * packing depends on the reading side too. Bad input raises ConfigJsonError or GameException,
 * while a disagreement inside the program's own tables raises std::logic_error.
 */
#include "bundle/config_json.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string_view>
#include <unordered_map>

#include "engine/templates/json_text.h"
#include "generated/autogen_bundle.h"
#include "sync/byte_buffer.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"

namespace game::bundle {
namespace {

// Sits in the same object as the fields of a polymorphic value. CheckFields lets it pass there,
// but in a plain structure it is checked like any other key.
constexpr std::string_view kClassKey = "$class";

// For ids that come from the tables or from a generated object, where a miss is a program error
// and hence a logic_error. An id read from a bundle goes through FindType directly, so that it can
// be reported as bad input.
const TypeInfo& TypeOf(uint32_t class_id) {
    const TypeInfo* type = AutogenBundle::FindType(class_id);
    if (!type) throw std::logic_error("no reflection table for class id " + std::to_string(class_id));
    return *type;
}

std::string EnumNames(const EnumInfo& info) {
    std::string names;
    for (const EnumValueInfo& value : info.values) {
        if (!names.empty()) names += ", ";
        names += value.name;
    }
    return names;
}

// The shortest decimal that reads back as the same float: 0.1f prints as 0.1, not as the
// double nearest to it.
double ShortestDouble(float value) {
    // Large enough for the shortest form of a float, which is why the result's error code is not
    // looked at: -1.1754944e-38 takes 14 characters.
    char text[32];
    const auto written = std::to_chars(text, text + sizeof text, value);
    double shortest = 0;
    std::from_chars(text, written.ptr, shortest);
    return shortest;
}

// The bytes come from the structure's own sync code, not from the reflection tables. BodyReader
// can read them only as long as both list the same fields in the same order.
std::vector<uint8_t> WireFormOf(IMetaStruct& conf) {
    ByteBuffer out;
    MsgPackDataWriter writer(out);
    Meta::Sync(MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), conf,
               MetaSyncFieldOpts::NONE);
    return out.ToVector();
}

// The JSON of a fresh object of the class: what fields left out of a source become.
const Json& DefaultsOf(const TypeInfo& type) {
    // Each class is built once and kept until the process ends. The references handed out stay
    // good while other classes are added, because unordered_map does not move its elements when it
    // rehashes.
    static std::unordered_map<uint32_t, Json> cache;
    auto found = cache.find(type.class_id);
    if (found != cache.end()) return found->second;
    Json defaults = Json::object();
    // Without a create function the object stays empty, and Fields then reports a left-out field
    // as missing instead of filling it.
    if (type.create) {
        const std::shared_ptr<IMetaStruct> fresh = type.create();
        defaults = JsonFromBody(WireFormOf(*fresh), type);
    }
    return cache.emplace(type.class_id, std::move(defaults)).first->second;
}

// Writes one body from JSON, checking while it writes. An error is thrown from the middle of the
// output, so an instance that threw holds a partial body and must be dropped.
class BodyWriter {
public:
    BodyWriter() : writer_(out_) {}

    void Struct(const Json& object, const TypeInfo& type, const std::string& pointer) {
        CheckFields(object, type, pointer, false);
        // The size is that of the class's table, not of the JSON object, since left-out fields are
        // written too. With fields a and b and the source {"b": 5}, the array has two elements:
        // the default of a, then 5.
        Ensure(writer_.BeginContainer(static_cast<int32_t>(type.fields.size())));
        Fields(object, type, pointer);
        Ensure(writer_.EndContainer());
    }

    std::vector<uint8_t> Bytes() const { return out_.ToVector(); }

    // Takes whole JSON numbers only: 3.0 is stored as a floating-point number and is refused.
    // Public because UInt32From applies the same rules outside a body.
    template <class Int>
    static Int Integer(const Json& value, const std::string& pointer) {
        constexpr bool is_signed = std::numeric_limits<Int>::is_signed;
        const std::string expected = is_signed ? "a whole number" : "a whole number of 0 or more";
        if (!value.is_number_integer()) Mismatch(value, expected, pointer);
        // The JSON parser stores numbers of 0 or more as unsigned and negative ones as signed, so
        // the first branch tests the upper limit and the second the lower. For int32_t, 2147483648
        // fails in the first and -2147483649 in the second; for uint32_t, -1 fails because
        // is_signed is false.
        const bool fits = value.is_number_unsigned()
                              ? value.get<uint64_t>() <= std::numeric_limits<Int>::max()
                              : is_signed && value.get<int64_t>() >= std::numeric_limits<Int>::min();
        if (!fits) {
            throw ConfigJsonError(pointer, value.dump() + " is out of range for a " +
                                               (is_signed ? "32-bit integer" : "32-bit unsigned integer"));
        }
        return value.get<Int>();
    }

private:
    // A failure here is a logic_error, not a ConfigJsonError: the JSON has passed its checks by
    // the time it is written.
    static void Ensure(MetaIoError err) {
        // The containers are sized from the same tables that fill them.
        if (err != MetaIoError::NONE) {
            throw std::logic_error("writing a config body failed: " +
                                   std::string(MetaIoErrorName(err)));
        }
    }

    // Runs before anything of the object is written. A misspelled field is thus named as unknown,
    // instead of being silently replaced by its default or showing up as the correctly spelled one
    // missing.
    static void CheckFields(const Json& object, const TypeInfo& type, const std::string& pointer,
                            bool polymorphic) {
        if (!object.is_object()) {
            throw ConfigJsonError(pointer, "expected an object (" + std::string(type.name) +
                                               "), got " + object.type_name());
        }
        for (const auto& [key, value] : object.items()) {
            if (polymorphic && key == kClassKey) continue;
            bool known = false;
            for (const FieldInfo& field : type.fields) known = known || field.name == key;
            if (!known) {
                throw ConfigJsonError(engine::JsonPointerChild(pointer, key),
                                      "unknown field of " + std::string(type.name));
            }
        }
    }

    // Loops over the table, not over the JSON, so the order of keys in a source has no effect on
    // the bytes.
    void Fields(const Json& object, const TypeInfo& type, const std::string& pointer) {
        for (const FieldInfo& field : type.fields) {
            const std::string name(field.name);
            const std::string at = engine::JsonPointerChild(pointer, name);
            if (object.contains(name)) {
                Field(object.at(name), field, at);
                continue;
            }
            // The default comes from the class that owns the field. A nested structure left out
            // whole takes the value its owner gives it; one that is present but incomplete is
            // filled from the defaults of its own class.
            const Json& defaults = DefaultsOf(type);
            if (!defaults.contains(name)) {
                throw ConfigJsonError(at, "missing, and " + std::string(type.name) +
                                              " has no defaults to take it from");
            }
            // Defaults take the same path as source values, so they have to be in the form
            // BodyReader produces: enumerations by name, polymorphic values with their class key.
            Field(defaults.at(name), field, at);
        }
    }

    // The kind of a list field describes its elements, so Value is called once per element, with
    // the index added to the pointer: the third element of /levels is reported as /levels/2.
    void Field(const Json& value, const FieldInfo& field, const std::string& pointer) {
        if (!field.is_list) {
            Value(value, field, pointer);
            return;
        }
        if (!value.is_array()) {
            throw ConfigJsonError(pointer, std::string("expected an array, got ") + value.type_name());
        }
        Ensure(writer_.BeginContainer(static_cast<int32_t>(value.size())));
        for (std::size_t i = 0; i < value.size(); ++i) Value(value[i], field, engine::JsonPointerChild(pointer, i));
        Ensure(writer_.EndContainer());
    }

    void Value(const Json& value, const FieldInfo& field, const std::string& pointer) {
        switch (field.kind) {
            case FieldKind::String:
                if (!value.is_string()) Mismatch(value, "a string", pointer);
                Ensure(writer_.WriteString(value.get_ref<const std::string&>()));
                return;
            case FieldKind::Int: Ensure(writer_.WriteI32(Integer<int32_t>(value, pointer))); return;
            case FieldKind::UInt: Ensure(writer_.WriteU32(Integer<uint32_t>(value, pointer))); return;
            case FieldKind::Bool:
                if (!value.is_boolean()) Mismatch(value, "true or false", pointer);
                Ensure(writer_.WriteBool(value.get<bool>()));
                return;
            case FieldKind::Float: Ensure(writer_.WriteFloat(Float(value, pointer))); return;
            case FieldKind::Enum: Ensure(writer_.WriteI32(EnumValue(value, *field.enum_type, pointer))); return;
            case FieldKind::Struct: Struct(value, TypeOf(field.class_id), pointer); return;
            case FieldKind::Polymorphic: Polymorphic(value, TypeOf(field.class_id), pointer); return;
        }
        // Each case above returns, so this is reached only by a kind the switch does not handle. A
        // new kind needs a case here and in BodyReader::Value.
        throw std::logic_error("unknown field kind");
    }

    void Polymorphic(const Json& object, const TypeInfo& declared, const std::string& pointer) {
        if (!object.is_object()) Mismatch(object, "an object", pointer);
        // Errors about the class name point at the key itself; errors about the fields use the
        // pointer of the object around it.
        const std::string at = engine::JsonPointerChild(pointer, std::string(kClassKey));
        if (!object.contains(kClassKey)) {
            throw ConfigJsonError(at, "missing: names the class, " + std::string(declared.name) +
                                          " or one derived from it");
        }
        const Json& name = object.at(kClassKey);
        if (!name.is_string()) Mismatch(name, "a class name", at);
        const TypeInfo* type = AutogenBundle::FindType(name.get_ref<const std::string&>());
        // A class that cannot be created is refused like one that does not exist.
        if (!type || !type->create) {
            throw ConfigJsonError(at, "unknown class \"" + name.get<std::string>() + "\"");
        }
        if (!AutogenBundle::IsSameOrDerived(type->class_id, declared.class_id)) {
            throw ConfigJsonError(at, std::string(type->name) + " is not a " +
                                          std::string(declared.name));
        }
        // From here on the named class counts, not the declared one, so fields added by a derived
        // class are accepted and written.
        CheckFields(object, *type, pointer, true);
        // The extra element is the class id. It has to come first, because BodyReader::Polymorphic
        // needs it to choose the table for the rest.
        Ensure(writer_.BeginContainer(static_cast<int32_t>(type->fields.size()) + 1));
        Ensure(writer_.WriteU32(type->class_id));
        Fields(object, *type, pointer);
        Ensure(writer_.EndContainer());
    }

    [[noreturn]] static void Mismatch(const Json& value, const std::string& expected,
                                      const std::string& pointer) {
        throw ConfigJsonError(pointer, "expected " + expected + ", got " + value.type_name());
    }

    static float Float(const Json& value, const std::string& pointer) {
        if (!value.is_number()) Mismatch(value, "a number", pointer);
        const double number = value.get<double>();
        // Written as a negated comparison so that NaN, for which each comparison is false, is
        // refused along with numbers that are too large, such as 1e39.
        if (!(std::fabs(number) <= static_cast<double>(std::numeric_limits<float>::max()))) {
            throw ConfigJsonError(pointer, value.dump() + " is out of range for a float");
        }
        return static_cast<float>(number);
    }

    // Matches the exact name, case included; the number behind a name is not accepted in its
    // place.
    static int32_t EnumValue(const Json& value, const EnumInfo& info, const std::string& pointer) {
        const std::string expected = "one of " + EnumNames(info);
        if (!value.is_string()) Mismatch(value, "a name of " + std::string(info.name) + ", " + expected, pointer);
        for (const EnumValueInfo& named : info.values) {
            if (named.name == value.get_ref<const std::string&>()) return named.value;
        }
        throw ConfigJsonError(pointer, "unknown " + std::string(info.name) + " value " +
                                           value.dump() + "; expected " + expected);
    }

    // Declared before writer_, which is constructed on it; members are initialized in this order.
    ByteBuffer out_;
    MsgPackDataWriter writer_;
};

// The inverse of BodyWriter: reads one body from front to back and names the place of a failure by
// its JSON pointer. Wrong bytes are bad input here, hence GameException where the writer throws
// logic_error.
class BodyReader {
public:
    explicit BodyReader(std::span<const uint8_t> body) : reader_(body) {}

    Json Struct(const TypeInfo& type, const std::string& pointer) {
        Ensure(reader_.BeginContainer(), pointer);
        Json object = Json::object();
        Fields(type, object, pointer);
        Ensure(reader_.EndContainer(), pointer);
        return object;
    }

private:
    static void Ensure(MetaIoError err, const std::string& pointer) {
        if (err != MetaIoError::NONE) {
            // The pointer of the outermost structure is empty and is shown as a slash, so that the
            // message does not begin with a bare colon.
            throw GameException((pointer.empty() ? "/" : pointer) + ": " +
                                std::string(MetaIoErrorName(err)));
        }
    }

    void Fields(const TypeInfo& type, Json& object, const std::string& pointer) {
        for (const FieldInfo& field : type.fields) {
            const std::string name(field.name);
            // ordered_json keeps the order of insertion, so the fields appear in table order.
            object[name] = Field(field, engine::JsonPointerChild(pointer, name));
        }
    }

    Json Field(const FieldInfo& field, const std::string& pointer) {
        if (!field.is_list) return Value(field, pointer);
        Ensure(reader_.BeginContainer(), pointer);
        int32_t count = 0;
        Ensure(reader_.GetContainerSize(count), pointer);
        Json list = Json::array();
        // The count comes from the bytes. An element that cannot be read throws, which ends the
        // loop early.
        for (int32_t i = 0; i < count; ++i) {
            list.push_back(Value(field, engine::JsonPointerChild(pointer, static_cast<std::size_t>(i))));
        }
        Ensure(reader_.EndContainer(), pointer);
        return list;
    }

    Json Value(const FieldInfo& field, const std::string& pointer) {
        switch (field.kind) {
            case FieldKind::String: return Scalar<std::string>(&IDataReader::ReadString, pointer);
            case FieldKind::Int: return Scalar<int32_t>(&IDataReader::ReadI32, pointer);
            case FieldKind::UInt: return Scalar<uint32_t>(&IDataReader::ReadU32, pointer);
            case FieldKind::Bool: return Scalar<bool>(&IDataReader::ReadBool, pointer);
            case FieldKind::Float: {
                const float value = Scalar<float>(&IDataReader::ReadFloat, pointer);
                // JSON has no infinity or NaN. The library would print them as null, which
                // BodyWriter refuses for a float field.
                if (!std::isfinite(value)) throw GameException(pointer + ": not a finite number");
                return ShortestDouble(value);
            }
            case FieldKind::Enum: return EnumName(*field.enum_type, pointer);
            case FieldKind::Struct: return Struct(TypeOf(field.class_id), pointer);
            case FieldKind::Polymorphic: return Polymorphic(TypeOf(field.class_id), pointer);
        }
        throw std::logic_error("unknown field kind");
    }

    // Gives the typed read functions one shape: read into a zero-initialized value, throw on an
    // error, return the value. The explicit template argument at the call fixes which type is
    // read.
    template <class V>
    V Scalar(MetaIoError (IDataReader::*read)(V&), const std::string& pointer) {
        V value{};
        Ensure((reader_.*read)(value), pointer);
        return value;
    }

    std::string EnumName(const EnumInfo& info, const std::string& pointer) {
        const int32_t value = Scalar<int32_t>(&IDataReader::ReadI32, pointer);
        // If two names share a number, the first in the table is returned; the bytes do not tell
        // them apart.
        for (const EnumValueInfo& named : info.values) {
            if (named.value == value) return std::string(named.name);
        }
        throw GameException(pointer + ": " + std::to_string(value) + " is no value of " +
                            std::string(info.name));
    }

    Json Polymorphic(const TypeInfo& declared, const std::string& pointer) {
        Ensure(reader_.BeginContainer(), pointer);
        const uint32_t class_id = Scalar<uint32_t>(&IDataReader::ReadU32, pointer);
        const TypeInfo* type = AutogenBundle::FindType(class_id);
        // The id is input, so an unknown one is reported here rather than through TypeOf. The null
        // test comes first because the message must also cover ids that have no table.
        if (!type || !AutogenBundle::IsSameOrDerived(class_id, declared.class_id)) {
            throw GameException(pointer + ": class id " + std::to_string(class_id) + " is no " +
                                std::string(declared.name));
        }
        Json object = Json::object();
        // Inserted before the fields so that the class name leads the printed object.
        object[std::string(kClassKey)] = type->name;
        Fields(*type, object, pointer);
        Ensure(reader_.EndContainer(), pointer);
        return object;
    }

    MsgPackDataReader reader_;
};

}  // namespace

// Uses a new writer for each call, so a body that fails half-way leaves nothing behind for the
// next one.
std::vector<uint8_t> BodyFromJson(const Json& object, const TypeInfo& type,
                                  const std::string& pointer) {
    BodyWriter writer;
    writer.Struct(object, type, pointer);
    return writer.Bytes();
}

Json JsonFromBody(std::span<const uint8_t> body, const TypeInfo& type) {
    return BodyReader(body).Struct(type, "");
}

// Goes through the wire form instead of reading the members, so that an object in memory and a
// stored body give JSON by the same route.
Json JsonOf(IMetaStruct& conf) { return JsonFromBody(WireFormOf(conf), TypeOf(conf.CLASS_ID())); }

uint32_t UInt32From(const Json& value, const std::string& pointer) {
    return BodyWriter::Integer<uint32_t>(value, pointer);
}

}  // namespace game::bundle
