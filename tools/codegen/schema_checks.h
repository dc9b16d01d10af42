#pragma once
// The rules that look at the schema's classes together, once every class is read.

#include "codegen/schema.h"

namespace codegen {

// Refuses classes that need each other before they can be defined (a base, a nested
// value, a list element or a polymorphic field, directly or through others), files that
// would include each other, and a field that repeats an inherited field's name.
void CheckClassGraph(const Schema& schema);

// Sets every class id by the CRC rule and refuses two classes with one id, or id 0
// (the id of BaseMetaStruct itself).
void AssignClassIds(Schema& schema);

}  // namespace codegen
