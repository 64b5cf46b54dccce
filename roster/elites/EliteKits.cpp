/*
 * Lists the registry entries of the campaign elites by crossing a table of ten classes with four
 * offsets inside each campaign's block of ids. Each entry carries two function pointers and its
 * own settings, so listing the kits neither builds a definition nor adds a fighter.
 */
#include "roster/elites/EliteKits.h"

#include <array>

#include "roster/elites/EliteCam1.h"
#include "roster/elites/EliteCam10.h"
#include "roster/elites/EliteCam2.h"
#include "roster/elites/EliteCam3.h"
#include "roster/elites/EliteCam4.h"
#include "roster/elites/EliteCam5.h"
#include "roster/elites/EliteCam6.h"
#include "roster/elites/EliteCam7.h"
#include "roster/elites/EliteCam8.h"
#include "roster/elites/EliteCam9.h"

namespace {

constexpr int kFirstCampaignId = 199;
constexpr int kBlock = 16;
// Counted from zero within the block: offset 2 is its third opponent.
constexpr std::array<int, 4> kEliteOffsets{2, 5, 10, 13};
constexpr int kBeamCampaign = 5;

// Pairs a class's definition with the function that adds that class to a root; both must name the
// same elite.
struct EliteKit {
    const KitDefinition& (*definition)();
    BaseController* (*add)(engine::GameObject& root, bool isPlayer, const KitSettings& settings);
};

}  // namespace

std::vector<std::pair<int, KitEntry>> EliteKits() {
    // Position decides the campaign, index 0 being campaign 1, so a row moved here changes which
    // ids the class serves.
    const std::array<EliteKit, 10> elites{{{EliteCam1Kit, AddEliteClass<EliteCam1>},
                                           {EliteCam2Kit, AddEliteClass<EliteCam2>},
                                           {EliteCam3Kit, AddEliteClass<EliteCam3>},
                                           {EliteCam4Kit, AddEliteClass<EliteCam4>},
                                           {EliteCam5Kit, AddEliteClass<EliteCam5>},
                                           {EliteCam6Kit, AddEliteClass<EliteCam6>},
                                           {EliteCam7Kit, AddEliteClass<EliteCam7>},
                                           {EliteCam8Kit, AddEliteClass<EliteCam8>},
                                           {EliteCam9Kit, AddEliteClass<EliteCam9>},
                                           {EliteCam10Kit, AddEliteClass<EliteCam10>}}};
    std::vector<std::pair<int, KitEntry>> entries;
    for (int campaign = 1; campaign <= static_cast<int>(elites.size()); ++campaign) {
        const EliteKit& elite = elites[static_cast<size_t>(campaign - 1)];
        for (size_t n = 0; n < kEliteOffsets.size(); ++n) {
            // Made anew for each id, so campaign 5's beam choice does not carry over to the next
            // entry.
            KitSettings settings;
            // Campaign 5's first and third elites fire the first beam, its second and fourth the other.
            if (campaign == kBeamCampaign) {
                settings.skill2FX = n % 2 == 0 ? EffectEnum::EliteCam5_1_Skill2 : EffectEnum::EliteCam5_2_Skill2;
            }
            // Campaign 5's second elite, for instance, is 199 + 16 × 4 + 5 = 268.
            const int id = kFirstCampaignId + kBlock * (campaign - 1) + kEliteOffsets[n];
            entries.push_back({id, {elite.definition, elite.add, settings}});
        }
    }
    return entries;
}
