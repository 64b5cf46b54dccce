#pragma once

class ObjectPooling;

// Prepares the hub's profile at a story index, as a player who has come that far leaves it:
// the tutorial done, and every level before the index won with three stars through the
// story result's own win steps (StoryWin::Record): its first-win reward credited, its stars
// counted towards the chapter's milestones, a chapter's reward fighter unlocked after its
// boss level, and the next level opened. A level already won with three stars is left as it
// is; a level won with fewer is won again and pays its later-win amounts, as in the game.
// Everything is saved in one transaction. Scripts and tests that need a player further on
// in the story start from it (the runner's --story-index).
namespace StoryProgressTool {

// Returns the index the profile is prepared at: the one asked for, clamped to the campaign
// (0 to its number of levels) with a logged note when it is not within it. A profile that is
// further on already keeps its progress, logged too.
int PrepareAt(ObjectPooling& hub, int index);

}  // namespace StoryProgressTool
