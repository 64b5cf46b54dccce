#pragma once

#include <array>

#include "engine/core/Color.h"
#include "flow/home/PanelBase.h"

namespace engine {
class Dropdown;
class GameObject;
class Localize;
class Text;
class Toggle;
}  // namespace engine

class PopupWarningChangeDifficult;

// The classic mode panel: one of story, versus, tournament and training with its
// description, rewards and difficulty, and a Go button to the mode's next panel.
class SelectModeController : public PanelBase {
public:
    static constexpr int kClassicModes = 4;  // FightMode values 0 to 3
    static constexpr engine::Color kNameChosen = engine::Color::white();
    static constexpr engine::Color kNameOther = {0.5f, 0.5f, 0.5f, 1.0f};

    std::array<engine::Toggle*, kClassicModes> toggleModeGames{};
    std::array<engine::Text*, kClassicModes> stringModeName{};
    engine::Localize* lcModeName = nullptr;
    engine::Localize* lcInforMode = nullptr;
    std::array<engine::Color, kClassicModes> colorMode{};
    engine::Image* imgMode = nullptr;
    engine::Dropdown* dropDownDifficult = nullptr;
    engine::GameObject* objAiLevel = nullptr;
    PanelBase* versusModeController = nullptr;       // wired by the lead
    PanelBase* chooseFightCharacterPanel = nullptr;  // wired by the lead
    PanelBase* storyMapPanel = nullptr;
    PanelBase* touramentPanel = nullptr;
    engine::GameObject* objReward = nullptr;
    engine::GameObject* objGemReward = nullptr;
    engine::GameObject* objRewardCharacter = nullptr;
    PopupWarningChangeDifficult* popupChangeDifficult = nullptr;
    engine::Text* txtGoldReward = nullptr;
    engine::Text* txtGemReward = nullptr;

    void Start() override;
    void FirstOpenPanel() override;

    void RewardMode(int mode);
    void ToggleModeClick(int mode) { RewardMode(mode); }
    void SetToggleState(int mode);
    void SetTextColor(int mode);
    void ChangeDifficultTouramentMode();
    void ChangeInforDifficultTourament();
    void ButtonGo();

private:
    void OnDifficultChanged(int value);
    void ShowVersusReward(int difficulty);
    void ShowTouramentReward(int difficulty);
    void SetDifficult(int value);
};
