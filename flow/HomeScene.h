#pragma once

// Registers "HomeScene": the home screen with its panels and the three fighter screens,
// wired to each other.
void RegisterHomeScene();
