/*
 * Moves icons along timed straight lines and reports each landing. Play records a Flight; Update
 * hands the live ones to Advance, which places the icons by elapsed time, lands those that are due
 * and runs the callbacks. Landed icons go to spareIcons_, from which TakeIcon serves later
 * flights. The live flag ends a flight: Advance clears it on completion and OnDisable on
 * cancelling, and Advance checks it after each onArrive.
 */
#include "engine/ui/CollectEffect.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"

namespace engine {

void CollectEffect::Play(int count, Vector3 from, std::function<void()> onArrive, std::function<void()> onComplete) {
    if (!target) {
        Log::Error("CollectEffect: \"" + gameObject->name + "\" has no target counter; the icons are skipped");
        for (int i = 0; i < count; ++i) {
            if (onArrive) onArrive();
        }
        if (onComplete) onComplete();
        return;
    }
    if (count <= 0) {
        if (onComplete) onComplete();
        return;
    }
    auto flight = std::make_shared<Flight>();
    flight->startMicros = Time::unscaledMicros();
    flight->from = from;
    flight->to = target->position();
    flight->onArrive = std::move(onArrive);
    flight->onComplete = std::move(onComplete);
    for (int i = 0; i < count; ++i) {
        GameObject* icon = TakeIcon();
        icon->transform->SetPosition(from);
        flight->icons.push_back({icon});
    }
    flights_.push_back(std::move(flight));
}

std::vector<GameObject*> CollectEffect::FlyingIcons() const {
    std::vector<GameObject*> icons;
    for (const auto& flight : flights_) {
        for (const auto& icon : flight->icons) {
            if (!icon.landed && icon.object) icons.push_back(icon.object.get());
        }
    }
    return icons;
}

void CollectEffect::Update() {
    const int64_t now = Time::unscaledMicros();
    // Callbacks may start flights or end them all (by disabling the effect): walk a copy.
    const auto flights = flights_;
    for (const auto& flight : flights) {
        // A callback of an earlier flight may have ended this one since the copy was made.
        if (flight->live) Advance(*flight, now);
    }
    // This filters flights_ and not the copy, so flights started by callbacks stay for the next
    // frame.
    std::erase_if(flights_, [](const auto& flight) { return !flight->live; });
}

void CollectEffect::OnDisable() {
    for (const auto& flight : flights_) {
        flight->live = false;
        for (const auto& icon : flight->icons) {
            // A landed icon is already spare or may be flying in another flight, so it must not be
            // landed twice.
            if (!icon.landed && icon.object) Land(*icon.object);
        }
    }
    flights_.clear();
}

GameObject* CollectEffect::TakeIcon() {
    while (!spareIcons_.empty()) {
        Ref<GameObject> icon = spareIcons_.back();
        spareIcons_.pop_back();
        if (!icon) continue;
        // iconSprite may have changed since this icon last flew.
        if (auto* image = icon->GetComponent<Image>()) image->sprite = iconSprite;
        icon->SetActive(true);
        return icon.get();
    }
    GameObject* icon = GameObject::Create("Icon", transform);
    icon->AddComponent<Image>()->sprite = iconSprite;
    return icon;
}

void CollectEffect::Land(GameObject& icon) {
    icon.SetActive(false);
    spareIcons_.emplace_back(&icon);
}

void CollectEffect::Advance(Flight& flight, int64_t now) {
    // If the counter is destroyed on the way, the icons head for its last known position.
    if (target) flight.to = target->position();
    const int64_t flightMicros = SecondsToMicros(std::max(0.0f, duration));
    const int64_t intervalMicros = SecondsToMicros(std::max(0.0f, interval));
    const int64_t elapsed = now - flight.startMicros;
    for (size_t i = 0; i < flight.icons.size(); ++i) {
        auto& icon = flight.icons[i];
        if (icon.landed) continue;
        // With interval 0.05 and duration 0.8, icon 2 has flown 0.3 s once 0.4 s have passed, so t
        // is 0.375. A negative value means it has not set off yet and waits at from. The division
        // below runs only when 0 < flown < flightMicros, so a duration of 0 cannot divide by zero.
        const int64_t flown = elapsed - static_cast<int64_t>(i) * intervalMicros;
        if (flown < flightMicros) {
            const float t = flown <= 0 ? 0.0f : static_cast<float>(flown) / static_cast<float>(flightMicros);
            if (icon.object) icon.object->transform->SetPosition(Vector3::Lerp(flight.from, flight.to, t));
            continue;
        }
        // An icon destroyed on the way still counts when its time comes.
        icon.landed = true;
        if (GameObject* object = icon.object.get()) {
            object->transform->SetPosition(flight.to);
            Land(*object);
        }
        ++flight.arrived;
        if (flight.onArrive) {
            const auto onArrive = flight.onArrive;
            onArrive();
        }
        // onArrive may have disabled the effect; the other icons are then already put away and
        // onComplete must not run.
        if (!flight.live) return;
    }
    if (flight.arrived < static_cast<int>(flight.icons.size())) return;
    flight.live = false;
    if (flight.onComplete) {
        const auto onComplete = flight.onComplete;
        onComplete();
    }
}

}  // namespace engine
