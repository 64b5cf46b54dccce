#pragma once

#include <string>

#include "engine/core/Routine.h"
#include "flow/home/PanelBase.h"
#include "online/server/ServerReplies.h"

namespace engine {
class GameObject;
class Image;
class Localize;
class Text;
}  // namespace engine

// The find-match screen of PVP: shows the player's card, asks the game server for a real
// player to meet and, when the request fails, takes one of the fake opponents with points
// near the player's own; after a short search it reveals the opponent and opens the PVP
// lobby. The player sees no difference between the two.
class PanelLoadingFindMatch : public PanelBase {
public:
    static constexpr float kLeastSearchSeconds = 0.5f;
    static constexpr float kMostSearchSeconds = 2.0f;
    static constexpr float kRevealSeconds = 2.0f;
    static constexpr int64_t kFakePointsSpread = 200;

    engine::Localize* lcFindMatch = nullptr;
    engine::GameObject* objLoading = nullptr;
    engine::GameObject* objNpcInfor = nullptr;
    engine::Image* imgAvatarPlayer = nullptr;
    engine::Image* imgAvatarNpc = nullptr;
    engine::Image* imgFlagPlayer = nullptr;
    engine::Image* imgFlagNpc = nullptr;
    engine::Text* txtPlayerName = nullptr;
    engine::Text* txtNpcName = nullptr;
    PanelBase* popupPvpOnline = nullptr;
    std::string sprNpcFlag;
    std::string sprNpcAvatar;

    void FirstOpenPanel() override;
    void LoadUserPvp();
    engine::Routine IEFakeLoading();

private:
    void TakeServerOpponent(const PvpUser& user);
    void TakeFakeOpponent();

    int request_ = 0;  // the opening whose reply is awaited; an older reply is dropped
    engine::Coroutine loading_;
};
