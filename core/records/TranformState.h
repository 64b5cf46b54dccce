#pragma once

// Whether and how a fighter transforms in a fight.
enum class TranformState {
    CanNotTranform = 0,
    TranformAwaken = 1,   // transforms on the same fighter object
    TranformNewMode = 2,  // the form's object replaces the fighter's
};
