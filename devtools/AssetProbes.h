#pragma once

#include "engine/core/Component.h"

// Developer probes of templates, text resources and buttons. None is placed in the
// game's scenes.

// Instantiates a campaign opponent's template asynchronously.
class LoadTemplates : public engine::Component {
    ENGINE_METHODS();

public:
    static constexpr const char* kTemplate = "NPC/78";

    void LoadTemplatesTest();
};

// Logs a random fake PVP opponent of the spare list.
class ReadData : public engine::Component {
public:
    static constexpr const char* kResource = "Data/FakeData1";

    void Start() override;
};

// Logs "Show" when the button on its object is clicked.
class NewBehaviourScript : public engine::Component {
    ENGINE_METHODS();

public:
    void Start() override;
    void ButtonClicked();
};
