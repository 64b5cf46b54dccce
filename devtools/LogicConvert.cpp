/*
 * Copies exported sheet rows into the four data assets held as members, matching them by position.
 * Each Update method loads a text resource and passes its text to the matching Import method,
 * which can also be called directly. An import parses the whole text first, then checks and writes
 * row by row into the existing list entries. The first problem ends it through Fail, and the
 * returned counts then tell how far it got.
 */
#include "devtools/LogicConvert.h"

#include <optional>
#include <vector>

#include "core/records/CharacterID.h"
#include "core/records/ModeNpc.h"
#include "devtools/ImportRows.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/json/EnumNames.h"
#include "engine/json/Json.h"

namespace {

// Takes the result by value and sets just the error, so the counts reached so far go back to the
// caller with it. The message is logged here, which is why the callers return without logging
// again.
ImportResult Fail(ImportResult result, const std::string& operation, const std::string& error) {
    result.error = operation + ": " + error;
    engine::Log::Error(result.error);
    return result;
}

// Row numbers in messages count from 0, like the list indexes they refer to.
std::string RowError(size_t row, const std::string& what) { return "row " + std::to_string(row) + ": " + what; }

// An empty optional means that result already carries the logged error, so the caller just returns
// it. Nothing has been written to an asset at that point, because the text is parsed as a whole
// before the first row is used.
template <class Row>
std::optional<std::vector<Row>> ReadRows(const std::string& operation, std::string_view text, ImportResult& result) {
    auto rows = engine::Json::Read<std::vector<Row>>(text);
    if (!rows) {
        result = Fail(result, operation, "rows unreadable: " + rows.error());
        return std::nullopt;
    }
    // Counts what was parsed, not what will be used: a creep resource of 200 rows gives rowsRead
    // 200 and rowsWritten 160. It has to be taken before the vector is moved out below.
    result.rowsRead = static_cast<int>(rows.value().size());
    engine::Log::Info(operation + ": " + std::to_string(result.rowsRead) + " rows");
    return std::move(rows.value());
}

// Turns a member name from a sheet into its enum value. On failure error receives a message with
// the row and the offending name; on success it is left untouched, so the caller tests the
// returned optional and not the text.
template <class E>
std::optional<E> ParseMember(const std::string& name, const char* enumName, size_t row, std::string& error) {
    auto value = engine::EnumNames<E>::Parse(name);
    if (!value) error = RowError(row, "\"" + name + "\" names no " + enumName + " member");
    return value;
}

// Reads the resource and hands its text to the import.
template <class Import>
ImportResult FromResource(const std::string& operation, const std::string& path, Import import) {
    // A missing resource gives a result with both counts at 0, as the import is then not called.
    const auto text = engine::Assets::LoadText(path);
    if (!text) return Fail({}, operation, "no text resource \"" + path + "\"");
    return import(*text);
}

}  // namespace

ImportResult LogicConvert::UpdateCharacterData(const std::string& rowsPath) {
    return FromResource("UpdateCharacterData", rowsPath,
                        [this](const std::string& t) { return ImportCharacterRows(t); });
}

ImportResult LogicConvert::UpdateCreepData() {
    return FromResource("UpdateCreepData", kCreepRows, [this](const std::string& t) { return ImportCreepRows(t); });
}

ImportResult LogicConvert::UpdateStoryData() {
    return FromResource("UpdateStoryData", kStoryRows, [this](const std::string& t) { return ImportStoryRows(t); });
}

ImportResult LogicConvert::UpdateBossData() {
    return FromResource("UpdateBossData", kBossRows, [this](const std::string& t) { return ImportBossRows(t); });
}

// Writes the name and the four stats. The rows carry no CharacterID, so their order alone decides
// which fighter gets which values: a row inserted in the middle of the sheet shifts all later ones
// by an entry.
ImportResult LogicConvert::ImportCharacterRows(std::string_view rowsJson) {
    const std::string operation = "UpdateCharacterData";
    ImportResult result;
    const auto rows = ReadRows<ElementDataSet>(operation, rowsJson, result);
    if (!rows) return result;
    auto& list = characterData.listDataPrivate;
    for (size_t i = 0; i < rows->size(); ++i) {
        // Tested per row and not up front, so with 10 rows and 8 entries the first 8 are written
        // before the import fails at row 8.
        if (i >= list.size()) {
            return Fail(result, operation,
                        RowError(i, "no entry in listDataPrivate (" + std::to_string(list.size()) + ")"));
        }
        const ElementDataSet& row = (*rows)[i];
        CharacterPrivateData& entry = list[i];
        entry.strName = row.strName;
        entry.atk = row.atk;
        entry.maxHp = row.maxHp;
        entry.crit = row.crit;
        entry.maxPower = row.maxPower;
        ++result.rowsWritten;
    }
    return result;
}

ImportResult LogicConvert::ImportCreepRows(std::string_view rowsJson) {
    const std::string operation = "UpdateCreepData";
    ImportResult result;
    const auto rows = ReadRows<ListElementCreepData>(operation, rowsJson, result);
    if (!rows) return result;
    auto& list = creepData.listCreep;
    // Runs over the expected count and not over the rows, so that a short sheet is an error: with
    // 158 rows, entries 0 to 157 are written and the import then fails with rowsWritten at 158.
    for (size_t i = 0; i < static_cast<size_t>(kCreepCount); ++i) {
        if (i >= rows->size()) {
            return Fail(result, operation,
                        "only " + std::to_string(rows->size()) + " rows, " + std::to_string(kCreepCount) + " expected");
        }
        if (i >= list.size()) {
            return Fail(result, operation, RowError(i, "no entry in listCreep (" + std::to_string(list.size()) + ")"));
        }
        const ListElementCreepData& row = (*rows)[i];
        std::string error;
        const auto id = ParseMember<CharacterID>(row.creepEnum, "CharacterID", i, error);
        // The name is resolved before the entry is touched, so a bad row leaves its entry as it
        // was and not half written.
        if (!id) return Fail(result, operation, error);
        list[i].creepEnum = *id;
        list[i].creepName = row.creepName;
        ++result.rowsWritten;
    }
    return result;
}

ImportResult LogicConvert::ImportStoryRows(std::string_view rowsJson) {
    const std::string operation = "UpdateStoryData";
    ImportResult result;
    const auto rows = ReadRows<ElementStoryConvert>(operation, rowsJson, result);
    if (!rows) return result;
    auto& list = storyData.elementStoryData;
    for (size_t i = 0; i < rows->size(); ++i) {
        if (i >= list.size()) {
            return Fail(result, operation,
                        RowError(i, "no entry in elementStoryData (" + std::to_string(list.size()) + ")"));
        }
        const ElementStoryConvert& row = (*rows)[i];
        // Both names are parsed before the level is changed, for the same reason as with the
        // creeps: a good charName with a bad Mode must not leave a level with a new fighter and
        // its old mode.
        std::string error;
        const auto id = ParseMember<CharacterID>(row.charName, "CharacterID", i, error);
        if (!id) return Fail(result, operation, error);
        const auto mode = ParseMember<ModeNpc>(row.Mode, "ModeNpc", i, error);
        if (!mode) return Fail(result, operation, error);
        ElementStoryData& level = list[i];
        CharacterPrivateData& stats = level.characterStoryData;
        stats.name = *id;
        stats.strName = row.Name;
        stats.atk = static_cast<float>(row.Atk);
        stats.maxHp = static_cast<float>(row.Hp);
        stats.maxPower = static_cast<float>(row.Mp);
        stats.crit = static_cast<float>(row.Crit);
        // Gold and Gem fill the first pair of reward fields, Gold1 and Gem1 the Second pair.
        level.rewardGoldStory = row.Gold;
        level.rewardGemsStory = row.Gem;
        level.rewardGoldStorySecond = row.Gold1;
        level.rewardGemsStorySecond = row.Gem1;
        level.modeNPC = *mode;
        ++result.rowsWritten;
    }
    return result;
}

ImportResult LogicConvert::ImportBossRows(std::string_view rowsJson) {
    const std::string operation = "UpdateBossData";
    ImportResult result;
    const auto rows = ReadRows<BossDataSave>(operation, rowsJson, result);
    if (!rows) return result;
    auto& days = bossData.listBossInWeakend;
    for (size_t i = 0; i < rows->size(); ++i) {
        // The flat row list is split into weekdays of six: row 14 is boss 2 of weekday 2, both
        // counted from 0.
        const size_t day = i / kBossesPerDay;
        const size_t boss = i % kBossesPerDay;
        // Stats and reset times lie in two parallel lists of the day, so both must have the slot
        // before either is written. The day is tested first because the other two tests index with
        // it.
        if (day >= days.size() || boss >= days[day].listPrivateBossData.size() ||
            boss >= days[day].listMinuteResetBoss.size()) {
            return Fail(
                result, operation,
                RowError(i, "no entry for boss " + std::to_string(boss) + " of weekday " + std::to_string(day)));
        }
        const BossDataSave& row = (*rows)[i];
        std::string error;
        const auto id = ParseMember<CharacterID>(row.IdCharacter, "CharacterID", i, error);
        if (!id) return Fail(result, operation, error);
        CharacterPrivateData& stats = days[day].listPrivateBossData[boss];
        stats.strName = row.StrName;
        stats.atk = static_cast<float>(row.ATK);
        stats.maxPower = static_cast<float>(row.MP);
        stats.maxHp = static_cast<float>(row.HP);
        stats.crit = static_cast<float>(row.Crit);
        stats.name = *id;
        days[day].listMinuteResetBoss[boss] = row.TimeReset;
        ++result.rowsWritten;
    }
    return result;
}
