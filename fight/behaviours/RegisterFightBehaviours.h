#pragma once

// Registers the fight's state behaviours by the names the controller assets use.
void RegisterFightBehaviours();
