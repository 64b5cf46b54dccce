#include "engine/fx/Camera.h"

#include "engine/core/GameObject.h"
#include "engine/core/ResetHooks.h"

namespace engine {
namespace {

// main() is asked often; the scan runs only when the remembered camera no longer qualifies.
Ref<Camera>& Cached() {
    static Ref<Camera> cached;
    return cached;
}

bool IsMain(const Camera* camera) {
    return camera && camera->isActiveAndEnabled() && !camera->IsDestroyPending() && camera->CompareTag("MainCamera");
}

}  // namespace

ENGINE_RESET_HOOK(Camera_main, [] { Cached().reset(); });

Camera* Camera::main() {
    if (Camera* cached = Cached().get(); IsMain(cached)) return cached;
    Cached().reset();
    for (Camera* camera : FindObjectsOfType<Camera>()) {
        if (IsMain(camera)) {
            Cached() = camera;
            return camera;
        }
    }
    return nullptr;
}

}  // namespace engine
