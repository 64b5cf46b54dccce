/*
 * Turns a typed code into a gift. ConfirmGift normalises the text, refuses it with a message term
 * or finds its list position, then opens one storage batch, marks the code and hands the position
 * to one of three give methods. Those leave the page or open a card, while GiftGrants does the
 * paying. The batch is committed last, after both the mark and the grant have been made.
 */
#include "economy/gift/GiftCodeController.h"

#include <cctype>

#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "economy/gift/GiftGrants.h"
#include "economy/gift/RedeemedGiftCodes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/sdk/Services.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Localize.h"
#include "engine/ui/Text.h"
#include "flow/SoundManager.h"
#include "flow/home/MainMenuCanvas.h"
#include "services/GameRemoteConfig.h"

namespace {

// The cast to unsigned char is needed because toupper is undefined for negative char values, which
// bytes above 127 can be.
std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The activated fetched value, or the built-in default until a fetch is activated.
std::string LiveCode() { return engine::Services::RemoteConfig().GetValue("GiftCode").StringValue(); }

engine::Vector3 PositionOf(const engine::Text* text) { return text ? text->transform->position() : engine::Vector3{}; }

}  // namespace

void GiftCodeController::FirstOpenPanel() {
    // A new fetch is requested only once an earlier load has finished.
    if (GameRemoteConfig* remote = ObjectPooling::RemoteConfig.get(); remote && ObjectPooling::isLoadedRemoteConfig) {
        remote->FetchRemoteConfig();
    }
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    if (inputGiftCode) inputGiftCode->SetTextWithoutNotify("");
    if (txtInfor) txtInfor->SetTerm("ENTERYOURCODE");
}

void GiftCodeController::ConfirmGift() {
    SoundManager::PlayRegisteredFX(&SoundManager::clickButtonPopup);
    const std::string code = UpperCase(inputGiftCode ? inputGiftCode->text() : std::string());
    if (code.empty()) {
        if (txtInfor) txtInfor->SetTerm("GIFTNULL");
        return;
    }
    const std::optional<int> position = giftCodeData.PositionOf(code);
    // The comparison with the live code is exact and the typed text is already upper case: typing
    // "abc" matches a published "ABC" but not a published "abc".
    if (!position || RedeemedGiftCodes::IsRedeemed(code) || code != LiveCode()) {
        if (txtInfor) txtInfor->SetTerm("GIFTEXPIRED");
        return;
    }
    const int p = *position;
    ObjectPooling* hub = ObjectPooling::THIS.get();
    // The fighter is looked up only for positions below 100, so position 105 leaves it null and
    // goes to the product branch.
    const ElementDataCharacter* fighter = hub && p < kFighterPositions ? hub->GetDataCollectElementById(p) : nullptr;
    // The code is marked redeemed in the one commit that also saves what it gives.
    RecordStore::Batch batch;
    RedeemedGiftCodes::MarkRedeemed(code);
    if (p >= kFighterPositions) {
        WaitResult(p);
    } else if (fighter && fighter->unlockType != UnlockType::None) {
        GiveFighter(p);
    } else {
        // A position below 100 lands here when its fighter has no record or is no longer locked,
        // so it then pays the amounts listed there.
        GiveGoldAndGems(p);
    }
    batch.Commit();
}

void GiftCodeController::GiveFighter(int id) {
    // The page is left before the celebration opens, so this step back cannot act on the
    // celebration.
    BackThroughHome();
    GiftGrants::UnlockFighter(panelUnlockCharacter, id);
}

void GiftCodeController::GiveGoldAndGems(int position) {
    gold = giftCodeData.GoldAt(position);
    gem = giftCodeData.GemAt(position);
    if (txtGold) txtGold->text = std::to_string(gold);
    if (txtGem) txtGem->text = std::to_string(gem);
    GiftGrants::PayGoldAndGems(gold, gem, PositionOf(txtGold), PositionOf(txtGem));
    if (giftGoldGem) giftGoldGem->OpenPanel(1, false);
}

void GiftCodeController::GetRewardGiftGoldGem() { BackThroughHome(); }

void GiftCodeController::ClosePanel() { BackThroughHome(); }

void GiftCodeController::WaitResult(int position) {
    BackThroughHome();
    // Position 101 gives product index 0 and 112 gives 11; position 100 only closes the page.
    if (position < kFirstProductPosition || position > kLastProductPosition) return;
    GiftGrants::GrantCatalogueProduct(static_cast<IapEnum>(position - kFirstProductPosition));
}
