#pragma once

// Which of the effect pool's two parents a copy hangs under: the shared one, filled once at
// start-up, or the fight's, emptied when the game goes back to the menus.
enum class EffectType : int { ForAll = 0, ForCharacter = 1 };
