#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {
class CanvasGroup;
class Transform;
}  // namespace engine

// What the mode result screens' stand-ins share until the game-mode work replaces them:
// each call is recorded and logged, a shown result makes the panel visible, and its claim
// button (a child "Claim") goes home through the Claim interstitial.
class ResultScreenStandIn : public engine::Component {
public:
    engine::CanvasGroup* cgPanel = nullptr;
    std::vector<std::string> calls;

    // Creates "<name>" hidden, with its claim button "<name>/Claim".
    template <class T>
    static T* Create(const std::string& name, engine::Transform* parent);

    void Awake() override;
    // The claim button's handler.
    virtual void Claim();

protected:
    void Record(const std::string& call);
    // Records the call and makes the panel visible and clickable.
    void ShowResult(const std::string& call);
    // Records the call, hides the revive offer and brings the player's fighter back at half health.
    void Revive(const std::string& call);
    static void GoHome();
    // Registration in the match controller's slot of this screen.
    virtual void Register() = 0;

private:
    static engine::GameObject* CreatePanel(const std::string& name, engine::Transform* parent);
    void WireClaim();
};

#include "engine/core/GameObject.h"

template <class T>
T* ResultScreenStandIn::Create(const std::string& name, engine::Transform* parent) {
    engine::GameObject* panel = CreatePanel(name, parent);
    T* screen = panel->AddComponent<T>();
    static_cast<ResultScreenStandIn*>(screen)->WireClaim();
    return screen;
}
