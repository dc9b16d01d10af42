#pragma once
// The generated files, each emitted as one text from a checked schema.

#include <map>
#include <string>

#include "codegen/schema.h"

namespace codegen {

// The reflection descriptors (FieldKind, FieldInfo, EnumInfo, TypeInfo).
std::string EmitTypeInfoHeader(const Schema& schema);
// Every enumeration.
std::string EmitEnumsHeader(const Schema& schema);
// The classes of one schema file: declarations, and reset and syncFields.
std::string EmitClassesHeader(const Schema& schema, const FileDef& file);
std::string EmitClassesSource(const Schema& schema, const FileDef& file);
// AutogenBundle: createById, id2type and the reflection tables.
std::string EmitRegistryHeader(const Schema& schema);
std::string EmitRegistrySource(const Schema& schema);

// Every file of the output folder by name.
std::map<std::string, std::string> GenerateFiles(const Schema& schema);

}  // namespace codegen
