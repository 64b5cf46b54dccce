/*
 * Loads a sound clip on request and plays it on the component's audio source, at once if the load
 * is already finished or from a callback when it ends.
 */
#include "flow/AuidoAdress.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"

ENGINE_DEFINE_METHODS(AuidoAdress, engine::Component, engine::Method("Show", &AuidoAdress::Show))

void AuidoAdress::Show() {
    if (!audioSource) {
        engine::Log::Error("AuidoAdress: no audio source on \"" + name() + "\"");
        return;
    }
    // The reference being loaded, even if the field is given another one meanwhile.
    engine::AudioClipReference reference = audioClip;
    auto operation = reference.LoadAssetAsync();
    if (operation->isDone()) {
        if (operation->succeeded()) PlayLoaded(reference);
        return;
    }
    // The callback holds a reference to the component instead of a bare pointer, so a load that
    // ends after the component is gone plays nothing.
    operation->completed = [self = engine::Ref<AuidoAdress>(this), reference](engine::AsyncOperation& done) mutable {
        AuidoAdress* owner = self.get();
        if (owner && done.succeeded()) owner->PlayLoaded(reference);
    };
}

void AuidoAdress::PlayLoaded(engine::AudioClipReference& reference) {
    if (!audioSource) return;
    audioSource->clip = reference.Asset();
    audioSource->Play();
    reference.ReleaseAsset();
}
