/*
 * Turns one leaderboard entry into a row's pictures and texts. The rank decides between a medal
 * picture and a plain number, and the hub supplies the sprite names through a bounds-checked
 * lookup. Rows can be refilled with another entry, so both the medal and the number are switched
 * on or off each time.
 */
#include "online/leaderboard/Ranking/CellView.h"

#include <string>
#include <vector>

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "online/identity/PlayerBadge.h"

namespace UICanvas::Ranking {

namespace {

std::string Entry(const std::vector<std::string>& sprites, size_t index) {
    return index < sprites.size() ? sprites[index] : std::string();
}

}  // namespace

void CellView::SetData(const DataCell* data) {
    if (!data) return;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    // A rank below 1 has no medal: it is drawn as any rank past the medals.
    const bool medal = data->rank >= 1 && data->rank <= kMedals;
    if (hub && imgBgRank) {
        // Rank 2 takes background 1; rank 7 takes background 3, the entry after the three medal
        // backgrounds. The medal test also keeps rank - 1 from going negative before the cast.
        imgBgRank->sprite = Entry(hub->sprBgRankings, medal ? static_cast<size_t>(data->rank - 1) : kMedals);
    }
    if (imgRank) {
        imgRank->gameObject->SetActive(medal);
        if (medal && hub) {
            imgRank->sprite = Entry(hub->sprRankings, static_cast<size_t>(data->rank - 1));
            imgRank->SetNativeSize();
        }
    }
    if (txtIndex) {
        txtIndex->gameObject->SetActive(!medal);
        txtIndex->text = std::to_string(data->rank);
    }
    if (txtName) txtName->text = data->username;
    if (txtScore) txtScore->text = std::to_string(data->score);
    PlayerBadge::ShowAvatar(imgAvatar, data->avatar);
}

}  // namespace UICanvas::Ranking
