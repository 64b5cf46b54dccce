/*
 * Runs the search for a PVP opponent: an opening fills the player's card and sends one request,
 * and the reply leads to a server opponent or a fake one. Both ways fill the same places, the
 * hub's dataPVPNpc record and the two npc sprite names, so the routine that reveals the opponent
 * need not know which was taken. That routine starts from the reply, not from the opening. The
 * request number and the routine's handle keep an earlier opening from disturbing a later one.
 */
#include "online/pvp/PanelLoadingFindMatch.h"

#include <algorithm>
#include <cmath>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Shown.h"
#include "engine/ui/Text.h"
#include "flow/home/ClassStack.h"
#include "online/identity/PlayerBadge.h"
#include "online/server/GameServerClient.h"

namespace {

void SetSprite(engine::Image* image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetTerm(engine::Localize* localize, const std::string& term) {
    if (localize) localize->SetTerm(term);
}

}  // namespace

void PanelLoadingFindMatch::FirstOpenPanel() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) {
        engine::Log::Error("Find match: no data hub; no opponent is searched");
        return;
    }
    // A search of an earlier opening stops here: one search at a time.
    if (loading_) StopCoroutine(loading_);
    loading_ = {};
    SetTerm(lcFindMatch, "FINDINGOPPONENT");
    SetShown(objNpcInfor, false);
    SetShown(objLoading, true);
    const DataPVPOnline& player = hub->dataPVP;
    SetText(txtPlayerName, player.userName.value_or(""));
    SetSprite(imgFlagPlayer, PlayerBadge::FlagSprite(player.locationCountry));
    SetSprite(imgAvatarPlayer, PlayerBadge::AvatarSprite(player.avatar));
    LoadUserPvp();
}

void PanelLoadingFindMatch::LoadUserPvp() {
    const int request = ++request_;
    // The completion runs in a later frame, when the panel may be gone or opened again. With two
    // openings the numbers are 1 and 2: the reply to 1 finds request_ at 2 and is dropped, so it
    // neither overwrites the opponent nor starts a second routine.
    auto done = [self = engine::Ref<PanelLoadingFindMatch>(this), request](const ServerResult<PvpDataReply>& reply) {
        if (!self || request != self->request_) return;
        if (reply) {
            self->TakeServerOpponent(reply.value().user_info);
        } else {
            self->TakeFakeOpponent();
        }
        self->loading_ = self->StartCoroutine(self->IEFakeLoading());
    };
    GameServerClient::Send(ServerEndpoints::kPvpData, GetRank{}, std::move(done));
}

void PanelLoadingFindMatch::TakeServerOpponent(const PvpUser& user) {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    // The reply holds no secret; its name is shown as plain text.
    engine::Log::Info("Loaded PVP user data: " + user.username);
    DataPVPOnline& npc = hub->dataPVPNpc;
    npc.userName = user.username;
    npc.locationCountry = user.location;
    npc.LPoint = user.score;
    SetText(txtNpcName, user.username);
    // The sprite names are kept aside here; IEFakeLoading puts them on the images once the search
    // time is over.
    sprNpcFlag = PlayerBadge::FlagSprite(user.location);
    sprNpcAvatar = PlayerBadge::AvatarSprite(user.avatar);
}

void PanelLoadingFindMatch::TakeFakeOpponent() {
    ObjectPooling* hub = ObjectPooling::THIS.get();
    if (!hub) return;
    DataPVPOnline& npc = hub->dataPVPNpc;
    if (hub->objectData.empty()) {
        engine::Log::Error("Find match: the fake opponent list is empty; the opponent has no name");
        npc.userName = std::string();
        npc.locationCountry = 0;
    } else {
        const DataFake& fake =
            hub->objectData[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(hub->objectData.size())))];
        npc.userName = fake.Name;
        npc.locationCountry = fake.Country;
    }
    const int64_t points = hub->dataPVP.LPoint;
    // The lower bound stops at 0: with 50 points the draw runs from 0 to 250, with 1000 from 800
    // to 1200. The cast to a whole number drops the fraction.
    const float lowest = static_cast<float>(std::max<int64_t>(0, points - kFakePointsSpread));
    const float highest = static_cast<float>(points + kFakePointsSpread);
    npc.LPoint = static_cast<int64_t>(engine::Random::Range(lowest, highest));
    SetText(txtNpcName, npc.userName.value_or(""));
    sprNpcFlag = PlayerBadge::FlagSprite(npc.locationCountry);
    sprNpcAvatar = PlayerBadge::RandomAvatarSprite();
}

engine::Routine PanelLoadingFindMatch::IEFakeLoading() {
    // Counted from the reply, the lobby opens after 2.5 to 4 seconds: 0.5 to 2 here, then 2 with
    // the opponent on show.
    co_await engine::WaitForSeconds(engine::Random::Range(kLeastSearchSeconds, kMostSearchSeconds));
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
        SetText(txtNpcName, hub->dataPVPNpc.userName.value_or(""));
    }
    SetSprite(imgFlagNpc, sprNpcFlag);
    SetSprite(imgAvatarNpc, sprNpcAvatar);
    SetTerm(lcFindMatch, "FOUNDOPPONENT");
    SetShown(objLoading, false);
    SetShown(objNpcInfor, true);
    co_await engine::WaitForSeconds(kRevealSeconds);
    // Emptied before the lobby opens, so that a new opening of this screen does not try to stop a
    // routine that has run its course.
    loading_ = {};
    if (popupPvpOnline) {
        popupPvpOnline->OpenPanel(ClassStack::kPage, true);
    } else {
        engine::Log::Error("Find match: no PVP lobby to open");
    }
}
