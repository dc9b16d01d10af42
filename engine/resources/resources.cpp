/*
 * Turns resource paths into objects and keeps them in one process-wide state until the root
 * changes. Loads go through Loader, which finds the file, returns the object cached under its
 * label, or builds one as a template prototype, a decoder's result or a TextAsset. Building a
 * template can call back into the same Loader for the templates and resources it refers to. An
 * asynchronous load is split: ReadAsync does the disk work on the task pool without touching the
 * state, and Finish builds from it. SetRoot has to come before any load.
 */
#include "engine/resources/resources.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/async/task_pool.h"
#include "engine/resources/internal/prefetched_sources.h"
#include "engine/resources/internal/resource_files.h"
#include "engine/templates/field_source.h"
#include "engine/templates/internal/template_builder.h"

namespace engine {
namespace {

// Objects are cached by file label and lookups by kind and path, so several paths or kinds can
// lead to one shared object.
struct ResourceState {
    std::filesystem::path root;
    unsigned generation = 0;  // counts root changes, so a load can tell it outlived its root
    std::map<std::string, std::unique_ptr<Object>> loaded;  // by file label
    // The file each resource path found, by kind and path: a path once found is not
    // looked up on disk again under the same root, as what it loaded is kept anyway.
    std::map<std::string, ResourceFile, std::less<>> found;
    // Templates being built, outermost first: a template met again here includes itself.
    std::vector<const ResourceFile*> building;
};

// Built on first use, so it is ready even for callers that run during static initialisation.
ResourceState& State() {
    static ResourceState state;
    return state;
}

std::vector<std::pair<std::string, Resources::Decoder>>& Decoders() {
    static std::vector<std::pair<std::string, Resources::Decoder>> decoders;
    return decoders;
}

// The first suffix registered wins, not the longest: with ".png" registered before ".9.png",
// "a.9.png" goes to the ".png" decoder. The pointer refers into the decoder list and holds only
// until a registration grows it.
const Resources::Decoder* FindDecoder(std::string_view label) {
    for (const auto& [suffix, decode] : Decoders()) {
        if (label.ends_with(suffix)) return &decode;
    }
    return nullptr;
}

// Rewraps whatever the decoder throws so that the message starts with the file's label. A null
// result counts as a failure too, which keeps nulls out of the cache.
std::unique_ptr<Object> Decode(const Resources::Decoder& decode, const ResourceFile& file, const std::string& name,
                               const std::string& contents) {
    std::unique_ptr<Object> resource;
    try {
        resource = decode(name, contents);
    } catch (const std::exception& error) {
        throw ResourceError(file.label + ": " + error.what());
    }
    if (!resource) throw ResourceError(file.label + ": the file could not be decoded");
    return resource;
}

const std::filesystem::path& CheckedRoot() {
    const auto& root = State().root;
    if (root.empty()) throw std::logic_error("Resources: no root folder is set (Resources::SetRoot)");
    return root;
}

// Lists the whole stack from the outermost template: when x includes a, a includes b and b
// includes a again, the text ends in "x -> a -> b -> a".
std::string CycleText(const ResourceFile& again) {
    std::string chain;
    for (const ResourceFile* file : State().building) chain += file->path + " -> ";
    return "the templates include each other: " + chain + again.path;
}

// Loads one resource together with what it refers to. The prefetched sources may be null, and a
// file they do not hold is read from disk instead; they must outlive the loader.
class Loader final : public TemplateResolver {
public:
    explicit Loader(const PrefetchedSources* prefetched) : prefetched_(prefetched) {}

    // Tries the remembered lookups first, then the prefetched ones, then the disk. A path that
    // finds nothing is not remembered, so a file added later is still found.
    Object* LoadFirst(std::string_view path, ResourceKind kind) {
        auto& known = State().found;
        std::string key = FoundKey(path, kind);
        if (auto it = known.find(key); it != known.end()) return &Load(it->second);
        const std::vector<ResourceFile>* found = prefetched_ ? prefetched_->Found(path, kind) : nullptr;
        std::vector<ResourceFile> looked_up;
        if (!found) {
            looked_up = FindResourceFiles(CheckedRoot(), path, kind);
            found = &looked_up;
        }
        if (found->empty()) return nullptr;
        // The lookup is stored before loading because BuildPrototype keeps the file's address
        // while nested loads add entries; map elements do not move. If the load throws, the entry
        // stays and a retry only skips the lookup.
        return &Load(known.emplace(std::move(key), found->front()).first->second);
    }

    Object& Load(const ResourceFile& file) {
        ResourceState& state = State();
        if (auto it = state.loaded.find(file.label); it != state.loaded.end()) return *it->second;
        std::unique_ptr<Object> resource;
        if (file.kind == ResourceKind::Template) {
            resource = BuildPrototype(file);
        } else {
            const std::string* text = prefetched_ ? prefetched_->Text(file.label) : nullptr;
            // "ui/icons/sword" gives "sword". Without a slash rfind returns npos, and npos + 1
            // wraps to 0, so the whole path is the name.
            std::string name = file.path.substr(file.path.rfind('/') + 1);
            std::string contents = text ? *text : ReadResourceFile(state.root, file);
            if (const Resources::Decoder* decode = FindDecoder(file.label)) {
                resource = Decode(*decode, file, name, contents);
            } else {
                resource = std::make_unique<TextAsset>(std::move(name), std::move(contents));
            }
        }
        // Stored only once fully built, so a failed load leaves no entry for this file, though
        // nested resources it loaded stay cached.
        return *state.loaded.emplace(file.label, std::move(resource)).first->second;
    }

    // The cast relies on a Template lookup yielding only what BuildPrototype made.
    const GameObject& LoadNestedTemplate(std::string_view path) override {
        auto* prototype = static_cast<GameObject*>(LoadFirst(path, ResourceKind::Template));
        if (!prototype) throw ResourceError("there is no template \"" + std::string(path) + "\"");
        return *prototype;
    }

    Object& LoadResource(std::string_view path) override {
        Object* resource = LoadFirst(path, ResourceKind::Any);
        if (!resource) throw ResourceError("there is no resource \"" + std::string(path) + "\"");
        return *resource;
    }

private:
    std::unique_ptr<Object> BuildPrototype(const ResourceFile& file) {
        auto& building = State().building;
        // The cache cannot catch a cycle, as the outer template enters it only when finished.
        // Labels are compared because different ResourceFile objects can stand for the same file.
        for (const ResourceFile* outer : building) {
            if (outer->label == file.label) throw ResourceError(CycleText(file));
        }
        building.push_back(&file);
        // Pops on exceptions as well; a failed template left on the stack would make its next load
        // look like a cycle.
        struct Pop {
            std::vector<const ResourceFile*>& stack;
            ~Pop() { stack.pop_back(); }
        } pop{building};

        const nlohmann::json* document = prefetched_ ? prefetched_->Document(file.label) : nullptr;
        nlohmann::json parsed;
        if (!document) {
            parsed = ParseTemplate(file, ReadResourceFile(State().root, file));
            document = &parsed;
        }
        try {
            return BuildTemplate(*document, file.path.substr(file.path.rfind('/') + 1), *this);
        } catch (const TemplateFault& fault) {
            // An empty pointer means the document's root and is shown as "/".
            throw ResourceError(file.label + ": " + (fault.pointer.empty() ? "/" : fault.pointer) + ": " +
                                fault.what);
        }
    }

    // The kind goes in front as one digit, so Template and "ui/menu" give "1ui/menu" and lookups
    // of different kinds never share an entry.
    static std::string FoundKey(std::string_view path, ResourceKind kind) {
        std::string key(1, static_cast<char>('0' + static_cast<int>(kind)));
        key += path;
        return key;
    }

    const PrefetchedSources* prefetched_;
};

}  // namespace

// The folder is checked before anything is dropped, so a bad root leaves the old one in use.
// Setting the same root again still empties the caches and raises the generation.
void Resources::SetRoot(const std::filesystem::path& root) {
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) {
        throw std::invalid_argument("root: \"" + root.string() + "\" is not a folder");
    }
    ResourceState& state = State();
    state.loaded.clear();
    state.found.clear();
    state.root = root;
    ++state.generation;
}

const std::filesystem::path& Resources::Root() { return State().root; }

// A replaced decoder keeps its place in the search order. Resources already loaded stay as the old
// decoder made them.
void Resources::RegisterDecoder(std::string suffix, Decoder decode) {
    if (suffix.empty()) throw std::invalid_argument("suffix: a decoder needs a file-name suffix");
    if (!decode) throw std::invalid_argument("decode: the decoder is empty");
    auto& decoders = Decoders();
    for (auto& [known, existing] : decoders) {
        if (known == suffix) {
            existing = std::move(decode);
            return;
        }
    }
    decoders.emplace_back(std::move(suffix), std::move(decode));
}

Object* Resources::LoadObject(std::string_view path, ResourceKind kind) {
    return Loader(nullptr).LoadFirst(path, kind);
}

// One file that fails to load ends the whole call with its error; those loaded before it stay
// cached.
std::vector<Object*> Resources::LoadAllObjects(std::string_view folder, ResourceKind kind) {
    Loader loader(nullptr);
    std::vector<Object*> out;
    for (const ResourceFile& file : ListResourceFolder(CheckedRoot(), folder, kind)) out.push_back(&loader.Load(file));
    return out;
}

class Resources::PendingResource {
public:
    std::string path;
    unsigned generation = 0;
    std::optional<ResourceFile> file;  // none when the path holds nothing of the kind
    PrefetchedSources sources;
};

Task<Resources::ReadResource> Resources::ReadAsync(std::string path, ResourceKind kind) {
    auto pending = std::make_shared<PendingResource>();
    pending->path = std::move(path);
    pending->generation = State().generation;
    // The root is checked and copied on the calling thread, so a missing root throws here rather
    // than through the task, and the task never reads the shared state.
    return TaskPool::Run([root = CheckedRoot(), kind, pending]() -> ReadResource {
        auto files = FindResourceFiles(root, pending->path, kind);
        if (!files.empty()) {
            // Must come before the move below, which empties the entry it reads from.
            pending->sources = PrefetchedSources::Read(root, files.front());
            pending->file = std::move(files.front());
        }
        return pending;
    });
}

Object* Resources::Finish(const PendingResource& read) {
    // Labels are relative to the root, so contents read under an old root could otherwise be
    // cached as a file of the new one.
    if (State().generation != read.generation) {
        throw ResourceError(read.path + ": the resource root changed while it was loading");
    }
    // If the file was loaded in the meantime, Load returns that object and the prefetched sources
    // go unused.
    return read.file ? &Loader(&read.sources).Load(*read.file) : nullptr;
}

}  // namespace engine
