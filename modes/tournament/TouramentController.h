#pragma once

#include <array>
#include <string>
#include <vector>

#include "flow/home/PanelBase.h"

namespace engine {
class GameObject;
class Image;
class Localize;
class Text;
}  // namespace engine

class Effect_Tourament;
class TouramentData;

// The tournament bracket page ("TouramentUIPanel"). Each showing decides the wave just
// played (the player's pair by its result, the others by coin tosses; after a loss the
// rest of the bracket at once), draws the bracket as far as it is decided and, once it is
// decided, shows the champion or the elimination. That step counts, pays and saves once
// per bracket; later showings of the same bracket only show it.
class TouramentController : public PanelBase {
public:
    static constexpr int kDecidedWave = 4;

    std::array<engine::Image*, 16> img1_16{};
    std::array<engine::Image*, 8> img2_8{};  // 0-3 the left half, 4-7 the right
    std::array<engine::Image*, 4> img3_4{};  // 0-1 left, 2-3 right
    std::array<engine::Image*, 2> img4_2{};  // 0 left, 1 right
    std::string sprAnonymousLeft = "Tourament/AnonymousLeft";
    std::string sprAnonymousRight = "Tourament/AnonymousRight";
    // The bracket line of each slot, coloured by its image; line 0 is the player's path.
    std::array<engine::GameObject*, 16> objLine1_16{};
    std::array<engine::GameObject*, 8> objLine2_8{};
    std::array<engine::GameObject*, 4> objLine3_4{};
    std::array<engine::GameObject*, 2> objLine4_2{};
    engine::Image* imgWinLose = nullptr;
    std::array<std::string, 2> sprWinLose{"Tourament/Title", "Tourament/Elimination"};
    engine::Localize* lcWinLose = nullptr;
    engine::GameObject* objWinLoseHeader = nullptr;
    engine::Localize* lcRound = nullptr;
    engine::GameObject* objTxtRound = nullptr;
    engine::GameObject* objBtnnewTournament = nullptr;
    engine::Image* imgChampionWin = nullptr;
    PanelBase* chooseFightCharacter = nullptr;
    Effect_Tourament* effect_Tourament = nullptr;
    PanelBase* cgWarningNewTournament = nullptr;
    engine::Text* txtGold = nullptr;
    engine::Text* txtGem = nullptr;
    engine::Localize* lcPlay_Replay = nullptr;
    bool isflagPlay = false;

    void FirstOpenPanel() override;
    void SetUI();
    void ShowCurrentCase();
    void SetUpUIWhenWinLose(bool isWin);
    void LoseTouramentUI();
    void SetUpInforWin();
    void SetUpInforLose();

    // Buttons, and the home stack's back step and the difficulty warning.
    void ButtonPlay();
    void ClickNewTourament();
    void BackClickTourament();
    void ChangeDifficult();

private:
    static TouramentData* Bracket();
    void ResetSlots();
    // Draws the first `levels` levels (entrants, quarter-finalists, semi-finalists), each
    // slot grey when its fighter lost the wave after it, its line shown otherwise.
    void DrawLevels(int levels);
    // Sets the finalists' images: the champion's line shown in `championLine`, the other grey.
    void DrawFinal(bool championLineGreen);
    // The banner, header and play button of a shown result.
    void ShowResultHeader(int banner, const std::string& term);
    void HideCaptionAndNewButton();
    void OpenFighterSelection();
};
