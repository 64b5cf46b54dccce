/*
 * Plays the banner's opening once and then its endless loop. Start_Effect keeps the coroutine that
 * runs Opening, so a restart stops the earlier run before it can switch to the loop over the new
 * opening.
 */
#include "modes/tournament/Effect_Tourament.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/fx/ParticleSystem.h"

void Effect_Tourament::Start_Effect() {
    if (m_Coroutine) StopCoroutine(m_Coroutine);
    m_Coroutine = StartCoroutine(Opening());
}

void Effect_Tourament::ShowLoop() {
    if (skeletonGraphic) skeletonGraphic->state().SetAnimation(0, animLoop, true);
}

engine::Routine Effect_Tourament::Opening() {
    if (particleSystem_Win) {
        // With playOnAwake cleared first, switching the object off and on does not start the burst
        // by itself; the Play below does.
        particleSystem_Win->main.playOnAwake = false;
        particleSystem_Win->Stop();
        particleSystem_Win->gameObject->SetActive(false);
        particleSystem_Win->gameObject->SetActive(true);
        particleSystem_Win->Play();
    }
    if (!skeletonGraphic) co_return;
    std::shared_ptr<engine::TrackEntry> opening = skeletonGraphic->state().SetAnimation(0, animStart, false);
    if (!opening) {
        ShowLoop();
        co_return;
    }
    auto done = [opening] { return opening->IsComplete(); };
    co_await engine::WaitUntil(done);
    ShowLoop();
}
