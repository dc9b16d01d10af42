#pragma once
// The contract of every generated structure (config classes and save records): it
// describes its fields once, in syncFields, for both reading and writing.

#include <cstdint>

#include "sync/meta_sync_context.h"

namespace game {

class IMetaStruct {
public:
    virtual ~IMetaStruct() = default;

    // CRC-32 of the class name, low 28 bits: what travels with polymorphic data.
    virtual uint32_t CLASS_ID() const = 0;
    // Every field, inherited ones included.
    virtual int32_t getFieldsCount() const = 0;
    // The fields written when the context uses the mask.
    virtual int32_t getWritableFieldsCount() const = 0;
    // Reads or writes every field, inherited ones first, in declaration order.
    virtual void syncFields(const MetaSyncContext& ctx) = 0;
    // Every field back to its default.
    virtual void reset() = 0;
    // The same as syncFields, through the MessagePack reader or writer itself. The code
    // generator writes both for every class. A class that does not override them is
    // synced through its syncFields; a class that overrides syncFields must override
    // these too, or it would be synced as its base.
    virtual void readFields(const MsgPackReadContext& ctx);
    virtual void writeFields(const MsgPackWriteContext& ctx);
    // Writes the structure as a polymorphic item: a container of its class id and its
    // fields. The generated classes write it with their own constants in one call, instead
    // of asking the count, the id and the fields one virtual call each; a class that
    // overrides writeFields without overriding this (or CLASS_ID) below a generated class
    // must override it too, or it would be written as that class.
    virtual void writeSelf(const MsgPackWriteContext& ctx);

protected:
    // Copies go through the concrete class, never through the interface.
    IMetaStruct() = default;
    IMetaStruct(const IMetaStruct&) = default;
    IMetaStruct(IMetaStruct&&) = default;
    IMetaStruct& operator=(const IMetaStruct&) = default;
    IMetaStruct& operator=(IMetaStruct&&) = default;
};

// Base of every generated class type: a structure with no field of its own.
class BaseMetaStruct : public IMetaStruct {
public:
    uint32_t CLASS_ID() const override { return 0; }
    int32_t getFieldsCount() const override { return 0; }
    int32_t getWritableFieldsCount() const override { return 0; }
    void reset() override {}
    void syncFields(const MetaSyncContext& /*ctx*/) override {}
};

}  // namespace game
