/*
 * Restarts a growing beam at each enabling, through a coroutine that advances once a frame.
 */
#include "devtools/TestScaleLengh.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/fx/ParticleSystemRenderer.h"
#include "engine/physics/BoxCollider2D.h"

void TestScaleLengh::Awake() {
    if (!box) box = GetComponent<engine::BoxCollider2D>();
    if (!particleRenderer) particleRenderer = GetComponent<engine::ParticleSystemRenderer>();
}

void TestScaleLengh::OnEnable() {
    length = kStartLength;
    isBlock = false;
    StartCoroutine(IeGrow());
}

engine::Routine TestScaleLengh::IeGrow() {
    while (length < kMaxLength && !isBlock) {
        if (box) {
            box->size = {length, 1};
            // Half the length as offset keeps the near end at the object: length 4 covers 0 to 4.
            box->offset = {length * 0.5f, 0};
        }
        // At the default speed the 16 units take about 1.6 seconds.
        length += speed * engine::Time::deltaTime();
        if (particleRenderer) particleRenderer->lengthScale = length;
        co_await engine::NextFrame();
    }
}
