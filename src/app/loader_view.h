#pragma once
// The loading screen's progress bar: a filled image that starts empty.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"

namespace game {

class LoaderView : public engine::Component {
public:
    static void RegisterFields();

    // The bar's fill, 0 to 1; 0 when the bar image is gone.
    float Amount() const;
    void SetAmount(float amount);

    engine::Ref<engine::Image> _filler;

protected:
    void Awake() override;
};

}  // namespace game
