#pragma once
// The element sink the sync engine writes structures to. Every operation returns a code
// instead of throwing; the engine decides what a failure means.

#include <cstdint>
#include <string_view>

#include "sync/meta_io_error.h"

namespace game {

class IDataWriter {
public:
    virtual ~IDataWriter() = default;

    virtual MetaIoError WriteI32(int32_t value) = 0;
    virtual MetaIoError WriteU32(uint32_t value) = 0;
    virtual MetaIoError WriteFloat(float value) = 0;
    virtual MetaIoError WriteBool(bool value) = 0;
    virtual MetaIoError WriteString(std::string_view value) = 0;
    // Opens a container that must then receive exactly len elements.
    virtual MetaIoError BeginContainer(int32_t len) = 0;
    virtual MetaIoError EndContainer() = 0;

protected:
    IDataWriter() = default;
    IDataWriter(const IDataWriter&) = default;
    IDataWriter& operator=(const IDataWriter&) = default;
};

}  // namespace game
