#pragma once
// The element source the sync engine reads structures from. Every operation returns a
// code instead of throwing; the engine decides what a failure means.

#include <cstdint>
#include <string>

#include "sync/meta_io_error.h"

namespace game {

class IDataReader {
public:
    virtual ~IDataReader() = default;

    virtual MetaIoError ReadI32(int32_t& out) = 0;
    virtual MetaIoError ReadU32(uint32_t& out) = 0;
    virtual MetaIoError ReadFloat(float& out) = 0;
    virtual MetaIoError ReadBool(bool& out) = 0;
    virtual MetaIoError ReadString(std::string& out) = 0;
    // Enters the next element, which must be a container.
    virtual MetaIoError BeginContainer() = 0;
    // The element count of the container just entered.
    virtual MetaIoError GetContainerSize(int32_t& out) = 0;
    // Leaves the current container, skipping what was not read of it.
    virtual MetaIoError EndContainer() = 0;

protected:
    IDataReader() = default;
    IDataReader(const IDataReader&) = default;
    IDataReader& operator=(const IDataReader&) = default;
};

}  // namespace game
