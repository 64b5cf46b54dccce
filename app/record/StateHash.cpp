/*
 * Reduces the live game to four numbers that can be stored and compared. Each part feeds its
 * values in a fixed order to its own Fnv1a, whose other methods all end in Bytes. Read gathers the
 * parts, Differences names those that do not match, and the two text functions carry a hash to and
 * from its written form. Changing what is fed, or its order, changes the hashes, so earlier
 * recordings would no longer match.
 */
#include "app/record/StateHash.h"

#include <bit>
#include <charconv>
#include <cstdio>
#include <optional>

#include "app/play/FightProbe.h"
#include "core/ObjectPooling.h"
#include "core/hub/RecordStore.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"

namespace {

void Fighter(Fnv1a& hash, const FighterView& fighter) {
    hash.Number(static_cast<uint64_t>(fighter.id));
    hash.Float(fighter.position.x);
    hash.Float(fighter.position.y);
    hash.Float(fighter.position.z);
    hash.Float(fighter.health);
    hash.Float(fighter.mana);
    hash.Number(fighter.dead ? 1 : 0);
}

uint64_t Fighters() {
    Fnv1a hash;
    const std::optional<FightSnapshot> fight = FightProbe::Read();
    // Whether there is a fight is hashed too, so that a missing one is itself a difference.
    hash.Number(fight ? 1 : 0);
    if (fight) {
        Fighter(hash, fight->player);
        Fighter(hash, fight->npc);
    }
    return hash.value();
}

uint64_t Objects() {
    Fnv1a hash;
    for (const auto& object : engine::World::Objects()) {
        // Objects that are dead or inactive leave no trace, not even a count.
        if (!object->IsAlive() || !object->activeInHierarchy()) continue;
        hash.Text(object->name);
        const engine::Vector3 position = object->transform->position();
        hash.Float(position.x);
        hash.Float(position.y);
        hash.Float(position.z);
    }
    return hash.value();
}

uint64_t Records(const std::vector<std::string>& keys) {
    Fnv1a hash;
    for (const std::string& key : keys) {
        hash.Text(key);
        hash.Text(RecordStore::Text(key));
    }
    return hash.value();
}

uint64_t Wallet() {
    Fnv1a hash;
    const ObjectPooling* hub = ObjectPooling::THIS.get();
    hash.Number(hub ? 1 : 0);
    if (hub) {
        hash.Float(hub->UserEmpty.golds);
        hash.Float(hub->UserEmpty.gems);
        // Widened with its sign first, so a negative count gives the same 64 bits everywhere.
        hash.Number(static_cast<uint64_t>(static_cast<int64_t>(hub->UserEmpty.yourTicket)));
    }
    return hash.value();
}

}  // namespace

void Fnv1a::Bytes(const void* data, size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
        hash_ ^= bytes[i];
        hash_ *= 1099511628211ull;
    }
}

void Fnv1a::Text(std::string_view text) {
    Number(text.size());
    Bytes(text.data(), text.size());
}

void Fnv1a::Number(uint64_t value) {
    unsigned char bytes[8];
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<unsigned char>(value >> (8 * i));
    Bytes(bytes, sizeof bytes);
}

// Compares exactly: the smallest drift shows, and 0.0 and -0.0 differ.
void Fnv1a::Float(float value) { Number(std::bit_cast<uint32_t>(value)); }

StateHash StateHash::Read(const std::vector<std::string>& recordKeys) {
    // The order must stay that of kPartNames, by which Differences names each part.
    return StateHash{{Fighters(), Objects(), Records(recordKeys), Wallet()}};
}

std::string StateHash::Differences(const StateHash& other) const {
    std::string names;
    for (size_t i = 0; i < kParts; ++i) {
        if (parts[i] != other.parts[i]) names += (names.empty() ? "" : ", ") + std::string(kPartNames[i]);
    }
    return names;
}

std::string HashText(uint64_t value) {
    // 16 digits and the closing null.
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(value));
    return text;
}

bool ReadHashText(std::string_view text, uint64_t& value) {
    if (text.size() != 16) return false;
    for (const char c : text) {
        // from_chars would also take upper-case digits, which HashText never writes.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    }
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
    return error == std::errc() && end == text.data() + text.size();
}
