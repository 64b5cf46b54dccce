#pragma once

class NPCController;

// The PVP decision rules: read the player's current state every frame and mostly answer it.
class FakeRealAI {
public:
    static void Decide(NPCController& npc);
};
