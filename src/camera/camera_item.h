#pragma once
// One camera of the rig: the phase it serves and its virtual camera. Authored in the rig
// template as [type, camera, switchable], e.g. ["PLAY", "Cameras/CM Play", false].

#include <tuple>

#include "camera/camera_type_enum.h"
#include "engine/cameras/virtual_camera.h"
#include "engine/core/object.h"
#include "engine/templates/field_source.h"

namespace game {

struct CameraItem {
    CameraTypeEnum type = CameraTypeEnum::START;
    engine::Ref<engine::VirtualCamera> camera;
    bool switchable = false;
};

void ReadTemplateValue(const engine::FieldSource& source, CameraItem& out);
inline auto TemplateMembers(CameraItem& item) { return std::tie(item.type, item.camera, item.switchable); }

}  // namespace game
