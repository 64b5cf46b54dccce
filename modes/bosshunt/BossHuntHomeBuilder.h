#pragma once

namespace engine {
class Transform;
}

class BossUIController;

// The boss-hunt parts of the home scene: the page "BossHuntPanel" (its boss, its boxes
// "Boxes/Box0" to "Boxes/Box3", "BtnFight", "BtnSkip", the covers "FightDisable" and
// "SkipBossDisable"), the fight preview "PanelBossInfor" ("BtnChangeHero", "BtnFight"), the
// box popup "PanelBossReward" and the skip popup "PanelSkipBoss" ("BtnYes"); each popup
// closes with its "ButtonClose". The ticket shop is wired by the home screen.
namespace BossHuntHomeBuilder {

BossUIController* Build(engine::Transform* canvas);

}  // namespace BossHuntHomeBuilder
