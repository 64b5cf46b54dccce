#pragma once

#include <optional>
#include <string>

// Prepares the open profile at the story index (StoryProgressTool) on a data hub of its own,
// which wakes on the profile as the boot's hub does (a new profile gets its first-run records
// first). The caller resets the engine afterwards and opens the profile again, so the
// session boots on the prepared profile as on any other. Returns the index the profile is
// prepared at (clamped to the campaign); none, with the reason, when the hub cannot start
// or the records cannot be saved.
std::optional<int> PrepareStoryIndex(int index, std::string& error);
