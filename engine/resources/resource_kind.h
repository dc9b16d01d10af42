#pragma once
// Which files a resource path may stand for: templates (".prefab.json" files), text
// assets (every other file), or either.

namespace engine {

enum class ResourceKind { Any, Template, Text };

}  // namespace engine
