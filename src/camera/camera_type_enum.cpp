/*
 * Holds the phase names twice, in a switch for messages and in a table for templates, so a new
 * phase must be added to both.
 */
#include "camera/camera_type_enum.h"

#include "engine/templates/component_registry.h"

namespace game {

std::string CameraTypeName(CameraTypeEnum type) {
    switch (type) {
        case CameraTypeEnum::START: return "START";
        case CameraTypeEnum::PLAY: return "PLAY";
        case CameraTypeEnum::FINISH: return "FINISH";
    }
    return std::to_string(static_cast<int>(type));
}

void RegisterCameraTypeNames() {
    engine::ComponentRegistry::RegisterEnum<CameraTypeEnum>(
        {{"START", CameraTypeEnum::START}, {"PLAY", CameraTypeEnum::PLAY}, {"FINISH", CameraTypeEnum::FINISH}});
}

}  // namespace game
