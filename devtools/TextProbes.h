#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
class SkeletonGraphic;
class Text;
}  // namespace engine

// Developer probes of text formats, translations and typed text. None is placed in the
// game's scenes.

class TestFormat : public engine::Component {
    ENGINE_METHODS();

public:
    int number = 0;

    void Show();
};

// Logs the current language's text of "CLAIM".
class TestLocal : public engine::Component {
public:
    void Start() override;
};

// Types a line into its text over 5 s; Skip clears it and stops the typing.
class TestTextMesh : public engine::Component {
    ENGINE_METHODS();

public:
    static constexpr const char* kTweenId = "ShowText";

    engine::Text* text = nullptr;  // the one on this object when unset
    std::string stringShow;

    void Awake() override;
    void ShowText();
    void Skip();
};

// Swaps its interface skeleton for the Vietnamese or the English one whenever the
// language changes.
class TestLocalSkeleton : public engine::Component {
    ENGINE_METHODS();

public:
    engine::SkeletonGraphic* skeletonGraphic = nullptr;  // the one on this object when unset
    std::string dataViet;                                // skeleton data paths
    std::string dataEng;

    void Start() override;
    void OnDestroy() override;
    void RestartPopupText();

private:
    int listener_ = -1;
};
