#pragma once

// Registers what the game needs before its first scene: the fight's layers and their
// collision matrix, the state behaviours its controllers name, the fighter templates and
// the scenes. Call after every engine reset, which forgets layer names.
void RegisterGame();
