#pragma once

// Registers the computer opponent's state behaviours under the names its controller asset uses.
void RegisterNpcBehaviours();
