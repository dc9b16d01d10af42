#pragma once
// Which colliders touch a body made of several colliders. A volume entered by two of the
// body's own colliders (the vehicle's solid hull and its larger sensing trigger) reports
// two entries and two exits; this keeps only the first entry and the last exit, so the
// vehicle reacts once per volume.

#include <vector>

namespace engine {
class Collider;
}

namespace game {

class ContactCounter {
public:
    // True when other touched none of the body's colliders before.
    bool Enter(const engine::Collider& other);
    // True when other no longer touches any of them.
    bool Exit(const engine::Collider& other);

private:
    struct Contact {
        const engine::Collider* collider;
        int count;
    };
    std::vector<Contact> contacts_;
};

}  // namespace game
