#pragma once
// What the generator accepts as a name in the generated C++.

#include <string_view>

namespace codegen {

// A C++ identifier that is neither a keyword nor reserved to the implementation
// (a double underscore, or an underscore before a capital).
bool IsUsableIdentifier(std::string_view name);

// Names that the generated code itself uses inside a class or around it: a field or a
// class so named would hide them or clash with them.
bool IsReservedMemberName(std::string_view name);
bool IsReservedTypeName(std::string_view name);

}  // namespace codegen
