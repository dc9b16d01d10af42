// The MessagePack reader and SyncSafe on arbitrary bytes, into every generated class: the
// first byte picks the class (over the classes the registry makes), the rest is the body.
// A body that reads without error must also write back and read again to the same bytes,
// so a read that accepts data it cannot represent is caught, not only a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <span>
#include <vector>

#include "generated/autogen_bundle.h"
#include "sync/meta.h"
#include "sync/msgpack_data_reader.h"
#include "sync/msgpack_data_writer.h"

namespace {

using game::AutogenBundle;
using game::Meta;
using game::MetaIoError;
using game::MetaSyncContext;
using game::MetaSyncContextOpts;
using game::MetaSyncFieldOpts;

// The classes a body can be read into, in schema order.
const std::vector<const game::TypeInfo*>& MadeTypes() {
    static const std::vector<const game::TypeInfo*> types = [] {
        std::vector<const game::TypeInfo*> made;
        for (const game::TypeInfo& type : AutogenBundle::AllTypes()) {
            if (type.create) made.push_back(&type);
        }
        return made;
    }();
    return types;
}

MetaIoError Read(std::span<const uint8_t> bytes, game::IMetaStruct& into) {
    game::MsgPackDataReader reader(bytes);
    return Meta::SyncSafe(
        MetaSyncContext::NewForRead(&AutogenBundle::createById, reader, MetaSyncContextOpts::NONE),
        into, MetaSyncFieldOpts::NONE);
}

std::vector<uint8_t> Write(game::IMetaStruct& from) {
    game::ByteBuffer out;
    game::MsgPackDataWriter writer(out);
    const MetaIoError err = Meta::SyncSafe(
        MetaSyncContext::NewForWrite(writer, MetaSyncContextOpts::NONE), from, MetaSyncFieldOpts::NONE);
    if (err != MetaIoError::NONE) std::abort();  // whatever was read must be writable
    return out.ToVector();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const auto& types = MadeTypes();
    const game::TypeInfo& type = *types[data[0] % types.size()];
    const std::span<const uint8_t> body(data + 1, size - 1);

    const std::shared_ptr<game::IMetaStruct> first = type.create();
    if (Read(body, *first) != MetaIoError::NONE) return 0;

    const std::vector<uint8_t> written = Write(*first);
    const std::shared_ptr<game::IMetaStruct> second = type.create();
    if (Read(written, *second) != MetaIoError::NONE) std::abort();
    if (Write(*second) != written) std::abort();
    return 0;
}
