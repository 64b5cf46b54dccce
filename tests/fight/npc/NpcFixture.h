#pragma once

#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "fight/ComputerAI.h"
#include "fight/FakeRealAI.h"
#include "fight/NpcDecisionDraw.h"
#include "tests/fight/fighter/FighterFixture.h"

// The fight of the fighter tests with the computer opponent in charge of itself: versus
// mode (or PVP) after the tutorial, the start delay over, the player's fighter passive.
class NpcTest : public FighterTest {
protected:
    using Mode = FightServices::Mode;

    virtual Mode FightMode() const { return Mode::VersusMode; }

    void SetUp() override {
        mode = FightMode();
        BuildFight(true);
        npc->isTutorialFreezee = false;  // the fighter tests hold it still
        harness.StepSeconds(0.35);
    }

    const ParamForModeNpc& Tuning() const { return npc->paramForModeNpc; }
    float MaxPower() const { return npc->privateData.maxPower; }

    // Every row of the decision table holds one band of this state over every roll.
    static DecisionData TableOf(NPCState state) {
        DecisionData table;
        for (int row = 0; row < DecisionData::kRowCount; ++row) {
            MakeDecision decision;
            decision.listCondition.push_back({state, 1000, 0, 1000});
            table.listMakeDecision.push_back(decision);
        }
        return table;
    }
    // Row `row` chooses `state`; every other row chooses Thinking.
    static DecisionData MarkRow(int row, NPCState state) {
        DecisionData table = TableOf(NPCState::Thinking);
        table.listMakeDecision[row].listCondition[0].npcState = state;
        return table;
    }
    // Decisions after a state ends go to a long pause, so they do not hide what a test follows.
    void Quiet() {
        npc->paramForModeNpc.decisionData = TableOf(NPCState::Thinking);
        npc->paramForModeNpc.maxTimeThinking = 100;
    }

    // The opponent idle at this distance to the right of the player, the target cached.
    void Place(float distance) {
        npc->transform->SetPosition({player->transform->position().x + distance, Floor(), 0});
        npc->savePosTarget = player->transform->position();
        npc->currentNpcState = npc->nextNpcState = NPCState::None;
        npc->isFreezeeControll = false;
        npc->isUsingSkill = false;
    }
    void Enter(NPCState state) {
        npc->nextNpcState = state;
        npc->CompleteState();
    }

    // A trigger circle on a layer, named as the danger tests expect, at the opponent.
    engine::GameObject* Danger(const std::string& layer, const std::string& name, float offset) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->layer = FightLayers::Layer(layer);
        const engine::Vector3 at = npc->transform->position();
        object->transform->SetPosition({at.x + offset, at.y, 0});
        auto* circle = object->AddComponent<engine::CircleCollider2D>();
        circle->radius = 0.05f;
        circle->isTrigger = true;
        return object;
    }

    static constexpr int kNeverExact = -3;  // 20 + 8 x level below every roll
    static constexpr int kAlwaysExact = 10;
    void Level(int currentAI) { hub->dataPVP.currentAI = currentAI; }
};

class PvpTest : public NpcTest {
protected:
    Mode FightMode() const override { return Mode::FakeAIReal; }
};
