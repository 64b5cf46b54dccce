#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

// A scene-wide search for a component (engine::FindObjectOfType) that keeps what it found:
// the fight scene holds one of each camera part, so while the kept one lives, is not being
// destroyed and is active, it is what a fresh search would find. Otherwise it searches again.
template <class T>
class KeptFind {
public:
    T* Get() {
        T* kept = kept_.get();
        if (kept && !kept->IsDestroyPending() && kept->gameObject->activeInHierarchy()) return kept;
        kept = engine::FindObjectOfType<T>();
        kept_ = kept;
        return kept;
    }

private:
    engine::Ref<T> kept_;
};
