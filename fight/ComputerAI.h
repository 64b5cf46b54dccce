#pragma once

class NPCController;

// The standard decision rules: react once to a nearby danger, otherwise, once idle,
// choose by range and energy.
class ComputerAI {
public:
    static void Decide(NPCController& npc);
};
