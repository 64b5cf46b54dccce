#pragma once

// Registers the scene the runner starts in: it holds the data hub, whose object lives on
// through every later scene.
void RegisterBootScene();
