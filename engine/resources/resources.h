#pragma once
// Loading resources by resource path (relative to the root, without extension):
// templates as GameObject prototypes (or their root's component T), other files as
// TextAssets. Loaded resources are cached per file and owned here; Refs to them read as
// null once the root changes. A missing resource, or one of another type, is null; a
// resource that exists but cannot be loaded throws ResourceError. Called on the main
// thread; the asynchronous forms read and parse files on the task pool and build on the
// main thread.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/async/task.h"
#include "engine/core/game_object.h"
#include "engine/resources/resource_error.h"
#include "engine/resources/resource_kind.h"
#include "engine/resources/text_asset.h"

namespace engine {

class Resources {
public:
    // The folder holding the resources ("assets/Resources"); std::invalid_argument when it
    // is not a folder. Drops everything loaded from the previous root.
    static void SetRoot(const std::filesystem::path& root);
    // Empty until SetRoot; loading before that is std::logic_error.
    static const std::filesystem::path& Root();

    // Files whose name ends with suffix (".png") load as what decode makes of their bytes
    // rather than as text assets; name is the file's name up to its first dot. A decoder
    // throws (any std::exception) for bytes it cannot read, and the load then fails with
    // a ResourceError naming the file. Registering a suffix again replaces its decoder.
    using Decoder = std::function<std::unique_ptr<Object>(const std::string& name, const std::string& contents)>;
    static void RegisterDecoder(std::string suffix, Decoder decode);

    // T is GameObject (a template's prototype), a component type (the first T on a
    // template's root), TextAsset, or any other resource type (what a decoder makes).
    template <class T>
    static T* Load(std::string_view path) {
        return As<T>(LoadObject(path, KindFor<T>()));
    }
    // Every resource of type T directly in folder, in file-name order.
    template <class T>
    static std::vector<T*> LoadAll(std::string_view folder) {
        std::vector<T*> out;
        for (Object* resource : LoadAllObjects(folder, KindFor<T>())) {
            if (T* typed = As<T>(resource)) out.push_back(typed);
        }
        return out;
    }

    // The two halves of an asynchronous load, for callers that continue it with work of
    // their own: ReadAsync finds, reads and parses the files on the task pool; Finish,
    // on the main thread, builds what was read (or finds it cached) and returns what Load
    // would, throwing what Load would.
    class PendingResource;
    using ReadResource = std::shared_ptr<const PendingResource>;
    static Task<ReadResource> ReadAsync(std::string path, ResourceKind kind);
    static Object* Finish(const PendingResource& read);

    // Load in the background: the task yields what Load would return (null for a missing
    // resource or one of another type) or faults with what Load would throw. Its result
    // is set on the main thread, at the frame's MainThread::Drain.
    template <class T>
    static Task<T*> LoadAsync(std::string path) {
        return ReadAsync(std::move(path), KindFor<T>()).Then([](const Task<ReadResource>& read) {
            return As<T>(Finish(*read.Result()));
        });
    }

    // The untyped forms: the first resource of the kind at path, or in folder.
    static Object* LoadObject(std::string_view path, ResourceKind kind);
    static std::vector<Object*> LoadAllObjects(std::string_view folder, ResourceKind kind);

    template <class T>
    static constexpr ResourceKind KindFor() {
        if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Component, T>) {
            return ResourceKind::Template;
        } else if constexpr (std::is_same_v<T, TextAsset>) {
            return ResourceKind::Text;
        } else {
            static_assert(std::is_base_of_v<Object, T>, "resources are templates, components on them or objects");
            return ResourceKind::Any;
        }
    }
    // A loaded resource as T, or null when it is not one.
    template <class T>
    static T* As(Object* resource) {
        if constexpr (std::is_base_of_v<Component, T>) {
            auto* root = dynamic_cast<GameObject*>(resource);
            return root ? root->GetComponent<T>() : nullptr;
        } else {
            return dynamic_cast<T*>(resource);
        }
    }
};

}  // namespace engine
