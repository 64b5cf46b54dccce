/*
 * Plain data for a story level: an array of these makes up StoryData, and the opponent's name
 * inside characterStoryData is what its lookup compares.
 */
#pragma once

#include <vector>

#include "core/records/CharacterPrivateData.h"
#include "core/records/Conversation.h"
#include "core/records/ModeNpc.h"
#include "engine/json/Record.h"

// One story level: its opponent, difficulty, rewards and dialogue.
struct ElementStoryData {
    // When two levels share an opponent, StoryData::GetPrivateData returns the stats of the
    // earlier one.
    CharacterPrivateData characterStoryData;
    ModeNpc modeNPC = ModeNpc::Easy;
    int rewardGoldStory = 0;  // first win
    int rewardGemsStory = 0;
    int rewardGoldStorySecond = 0;  // every later win
    int rewardGemsStorySecond = 0;
    std::vector<Conversation> listConversationStart;
    std::vector<Conversation> listConversationEndWin;
    std::vector<Conversation> listConversationEndLose;

    ENGINE_RECORD(characterStoryData, modeNPC, rewardGoldStory, rewardGemsStory, rewardGoldStorySecond,
                  rewardGemsStorySecond, listConversationStart, listConversationEndWin, listConversationEndLose);
};
