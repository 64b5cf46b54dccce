#pragma once

#include "core/hub/RecordStore.h"
#include "engine/core/Component.h"

// The saves of the boot scene's objects as they wake, from the overlay's language choice
// and the reminders' schedule to the hub's first run, in one transaction: the component
// opens its batch when it is added, last of the boot's objects, and commits it when it
// wakes, after all of them (the scene's objects wake in the order they were made).
class BootSaves : public engine::Component {
public:
    void Awake() override { batch_.Commit(); }

private:
    RecordStore::Batch batch_;
};
