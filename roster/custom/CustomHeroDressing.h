#pragma once

class BaseController;

// The custom hero's dressing: a custom kit wears a look the data hub holds instead of its
// template's. The player's side wears the player's own hero (the look the custom hero panel
// stores); the computer's side wears the generated opponent (the look the PVP lobby stores)
// in a fight against a generated opponent, and the player's own hero in every other mode.
// A look never filled (no hero made yet, a generated look still loading) leaves the
// fighter in its template's own look, logged.
namespace CustomHeroDressing {

// Run by a custom kit when it wakes, after its side's own set-up: the look's skeleton data
// on the fighter's skeleton component, its skin on the skeleton, every slot in the set-up pose.
void Dress(BaseController& fighter, bool playerSide);

}  // namespace CustomHeroDressing
