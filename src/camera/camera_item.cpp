/*
 * Decodes one template array into a CameraItem, checking that it has exactly three elements before
 * any field is written.
 */
#include "camera/camera_item.h"

#include "engine/templates/reflected_field.h"

namespace game {

void ReadTemplateValue(const engine::FieldSource& source, CameraItem& out) {
    if (source.ArraySize() != 3) source.Fail("expected a camera entry [type, camera, switchable]");
    out.type = engine::ReadEnum<CameraTypeEnum>(source.Element(0));
    engine::ReadReference(source.Element(1), out.camera);
    out.switchable = source.Element(2).ReadBool();
}

}  // namespace game
