#pragma once

// Registers the scene the runner starts in.
void RegisterBootScene();
