#pragma once
// A live object whose state is part of the save: it takes its state from the loaded
// record and writes it back into each new one.

#include "generated/save_records.h"

namespace game {

class IPersistent {
public:
    virtual ~IPersistent() = default;

    // Takes this object's state from the record that was loaded or created.
    virtual void Load(const DataGame& data) = 0;
    // Writes this object's state into a fresh record that is about to be saved.
    virtual void Save(DataGame& data) = 0;

protected:
    IPersistent() = default;
    IPersistent(const IPersistent&) = default;
    IPersistent& operator=(const IPersistent&) = default;
};

}  // namespace game
