/*
 * Fills, hands out and trims queues of ready-made objects, keyed by effect name, from the
 * templates a table lists. Awake has to run first, since it makes the two parents and loads the
 * table that the fills read. Fills are coroutines that load a template, instantiate copies and
 * push them into objPools, while GetPooledObject rotates through the same map at once. sharedKeys_
 * and fightKeys_ record under which parent a key was filled, and a key may be in both. The counter
 * releases_ tells fight routines that were waiting during a release to drop their work.
 */
#include "fight/EffectPool.h"

#include <algorithm>
#include <string_view>
#include <utility>

#include "core/ObjectPooling.h"
#include "core/records/StoryData.h"
#include "core/tuning/DataCharacter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Transform.h"
#include "fight/EffectTemplates.h"

namespace {

constexpr int kLastTuningId = 198;  // higher ids are campaign opponents, whose stats are the story's

std::string KeyOf(EffectEnum member) { return std::string(engine::EnumNames<EffectEnum>::Name(member)); }

template <class List, class T>
bool Holds(const List& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

void EffectPool::Awake() {
    const char* names[] = {"PoolForAll", "PoolForCharacter"};
    // The index is the EffectType value that parrentPooling casts, so the names have to stay in
    // the enum's order.
    for (int i = 0; i < 2; ++i) parents_[i] = engine::GameObject::Create(names[i], transform)->transform;
    EffectTemplates::RegisterAll();
    // The hub has read the table at its start; a pool without a hub reads its own.
    if (const ObjectPooling* hub = ObjectPooling::THIS.get()) {
        SetTable(hub->effectPoolTable);
    } else if (auto loaded = EffectPoolTable::Load()) {
        // After a failed load the table stays empty, and a fill that looks up a member stops with
        // an error.
        SetTable(std::move(loaded.value()));
    }
}

void EffectPool::SetTable(EffectPoolTable table) {
    table_ = std::move(table);
    // Rebuilt in table order, so that a member's value indexes the entry and its reference alike.
    references_.clear();
    for (const ObjectPool& entry : table_.items) references_.emplace_back(entry.objectToPool);
}

void EffectPool::SetStatsSources(const DataCharacter* tuning, const StoryData* story) {
    tuning_ = tuning;
    story_ = story;
}

engine::Coroutine EffectPool::CreateEffectForAll() {
    if (table_.listEffectForAll.empty()) return {};
    return StartCoroutine(Fill(table_.listEffectForAll, EffectType::ForAll, std::nullopt, releases_));
}

engine::Coroutine EffectPool::CreatePoolingWithId(int idCharacter) {
    const auto stats = StatsOf(idCharacter);
    if (!stats) {
        engine::Log::Error("Effect pool: no stats record for fighter " + std::to_string(idCharacter) +
                           "; none of its effects are pooled");
        return {};
    }
    // Marked before anything loads, so fills running side by side never pool a member twice.
    std::vector<EffectEnum> fresh;
    for (EffectEnum member : stats->listTagEffect) {
        if (Holds(listEffectCache, member)) continue;
        // Recorded as the loop goes, so a member listed twice for one fighter is also taken once.
        listEffectCache.push_back(member);
        fresh.push_back(member);
    }
    if (fresh.empty()) return {};
    // The release count is read at the request, not when the routine gets to run, so a release in
    // between is noticed too.
    return StartCoroutine(Fill(std::move(fresh), EffectType::ForCharacter, std::nullopt, releases_));
}

// Does not consult listEffectCache, so repeated calls add further copies; number takes the place
// of the entry's amountToPool.
engine::Coroutine EffectPool::AddMoreObjectPooling(EffectEnum tag, EffectType effectType, int number) {
    return StartCoroutine(Fill({tag}, effectType, number, releases_));
}

// Works through the members one at a time. A missing entry, a failed load or a failed copy ends
// the whole fill, and the members after it do not even get a queue. The arguments are held by
// value because the routine outlives the call that started it.
engine::Routine EffectPool::Fill(std::vector<EffectEnum> members, EffectType type, std::optional<int> number,
                                 uint64_t release) {
    const bool forFight = type == EffectType::ForCharacter;
    for (EffectEnum member : members) {
        const std::string key = KeyOf(member);
        // The key is registered before the load, so that a RemoveEffectNPC during the wait can
        // erase it again and the check after the wait sees that.
        objPools[key];  // the queue stays even when the fill fails
        (forFight ? fightKeys_ : sharedKeys_).insert(key);
        const ObjectPool* entry = table_.Entry(member);
        if (!entry) {
            engine::Log::Error("Effect pool: no table entry for \"" + key + "\"; the rest of this fill is skipped");
            co_return;
        }
        // Taken from the entry before the first wait. The entry is not touched after it, so a
        // SetTable in the meantime leaves no dangling pointer in use.
        const int copies = number.value_or(entry->amountToPool);
        // A copy of the reference shares the table's load handle.
        engine::AssetReference reference = references_[static_cast<size_t>(member)];
        bool suspended = false;
        if (!reference.IsLoaded()) {
            const auto load = reference.LoadAssetAsync();
            suspended = !load->isDone();
            co_await engine::WaitFor(*load);
            if (!load->succeeded()) {
                engine::Log::Error("Effect pool: template \"" + reference.key() + "\" of \"" + key +
                                   "\" did not load; the rest of this fill is skipped");
                co_return;
            }
        }
        // A release while loading ends the fill; a survival hand-over that dropped this key
        // skips only the key.
        if (forFight && release != releases_) co_return;
        const bool wanted = !forFight || fightKeys_.count(key) > 0;
        if (wanted && !MakeCopies(key, reference, type, copies)) co_return;
        reference.ReleaseAsset();
        // Each turn waits at least once, so a long fill never runs as one chain of awaits.
        if (!suspended) co_await engine::NextFrame();
    }
}

// False tells Fill to stop. A negative number is logged but returns true, so the following members
// are still filled; zero makes no copies and leaves the queue as it is.
bool EffectPool::MakeCopies(const std::string& key, const engine::AssetReference& reference, EffectType type,
                            int number) {
    if (number < 0) {
        engine::Log::Error("Effect pool: \"" + key + "\" asks for " + std::to_string(number) + " copies; none made");
        return true;
    }
    Queue& queue = objPools[key];
    for (int i = 0; i < number; ++i) {
        engine::GameObject* copy = reference.Instantiate(parrentPooling(type));
        if (!copy) {
            engine::Log::Error("Effect pool: template \"" + reference.key() + "\" of \"" + key +
                               "\" gave no copy; the rest of this fill is skipped");
            return false;
        }
        // Shown once and put away as it is made: its components wake here, in the fill, and
        // not in the fight frame that first shows it (a particle buffer, a sound's name).
        copy->SetActive(true);
        copy->SetActive(false);
        queue.push_back(copy);
        // Copies made by Grow are not counted here, which is how TrimSharedGrowth knows how many a
        // shared queue may keep.
        if (type == EffectType::ForAll) ++sharedFilled_[key];
    }
    return true;
}

engine::GameObject* EffectPool::GetPooledObject(const std::string& tag) {
    // Looked up with find, since operator[] would add an empty queue for an unknown tag.
    auto found = objPools.find(tag);
    if (found != objPools.end()) {
        Queue& queue = found->second;
        // Clears destroyed copies at the front; one further back is dealt with when the rotation
        // brings it forward.
        while (!queue.empty() && !queue.front()) {
            engine::Log::Error("Effect pool: a copy of \"" + tag + "\" was destroyed outside the pool");
            queue.erase(queue.begin());
        }
        if (!queue.empty()) {
            // With copies A, B and C, the first call returns A and leaves B, C, A, so the fourth
            // call comes to A again.
            engine::GameObject* copy = queue.front().get();
            // The front copy goes to the back in place, so taking one never allocates.
            std::rotate(queue.begin(), queue.begin() + 1, queue.end());
            // Growth finishes in its own routine, so this call still returns the recycled copy and
            // the new one joins the back of the queue later.
            if (copy->activeSelf()) {
                copy->SetActive(false);
                CreateObjectByTag(tag);
            }
            return copy;
        }
    }
    engine::Log::Error("Effect pool: no copy of \"" + tag + "\"");
    return nullptr;
}

engine::Coroutine EffectPool::CreateObjectByTag(const std::string& tag) {
    // Grow gets its own copies of the references, so it does not depend on the table while it
    // waits.
    std::vector<engine::AssetReference> templates;
    for (size_t i = 0; i < table_.items.size(); ++i) {
        const ObjectPool& entry = table_.items[i];
        if (entry.shouldExpand && engine::EnumNames<EffectEnum>::Name(entry.tag) == tag) {
            templates.push_back(references_[i]);
        }
    }
    if (templates.empty()) return {};
    // A key only fights use grows under the fight parent, so that the release takes its
    // grown copies with it.
    const EffectType type = sharedKeys_.count(tag) ? EffectType::ForAll : EffectType::ForCharacter;
    return StartCoroutine(Grow(tag, std::move(templates), type));
}

// A template that fails is logged and the next one is still tried, unlike in Fill.
engine::Routine EffectPool::Grow(std::string key, std::vector<engine::AssetReference> templates, EffectType type) {
    const uint64_t release = releases_;
    for (const engine::AssetReference& reference : templates) {
        const auto made = reference.InstantiateAsync(parrentPooling(type));
        co_await engine::WaitFor(*made);
        engine::GameObject* copy = made->result;
        if (!made->succeeded() || !copy) {
            engine::Log::Error("Effect pool: \"" + key + "\" could not grow");
        } else if (type == EffectType::ForCharacter && (release != releases_ || !fightKeys_.count(key))) {
            // The queue may have been dropped during the wait; pushing would bring the key back
            // through operator[] with a copy the release was meant to remove.
            engine::Destroy(copy);
        } else {
            objPools[key].push_back(copy);
        }
    }
}

void EffectPool::ReleaseInstancePool() {
    engine::Log::Info("Realease Pool");
    listEffectCache.clear();
    ++releases_;
    for (const std::string& key : fightKeys_) {
        if (!sharedKeys_.count(key)) objPools.erase(key);
    }
    fightKeys_.clear();
    for (auto& [key, queue] : objPools) {
        // Has to come before the trim: it removes null references, which TrimSharedGrowth would
        // dereference, and fight copies, which would distort its count.
        DropFightCopies(queue);
        TrimSharedGrowth(key, queue);
    }
    engine::Transform* fight = parrentPooling(EffectType::ForCharacter);
    // Going through the children also reaches copies whose queues were erased above. Counting down
    // keeps the index valid whether or not Destroy detaches a child at once.
    for (int i = fight->childCount() - 1; i >= 0; --i) engine::Destroy(fight->GetChild(i)->gameObject);
    engine::SceneManager::UnloadUnusedAssets();
}

// Removes references and destroys nothing: ReleaseInstancePool destroys the objects afterwards,
// RemoveEffectNPC beforehand.
void EffectPool::DropFightCopies(Queue& queue) const {
    const engine::Transform* fight = parrentPooling(EffectType::ForCharacter);
    std::erase_if(queue, [fight](const engine::Ref<engine::GameObject>& copy) {
        return !copy || copy->transform->parent() == fight;
    });
}

// Works by number, not by which copy was grown. If fills made 5 copies and the queue holds 7, the
// surplus is 2: the first pass takes idle copies from the back, and the second takes active ones
// if some surplus is left. A key without a fill count keeps none.
void EffectPool::TrimSharedGrowth(const std::string& key, Queue& queue) const {
    const auto filled = sharedFilled_.find(key);
    const size_t kept = filled == sharedFilled_.end() ? 0 : filled->second;
    size_t surplus = queue.size() > kept ? queue.size() - kept : 0;
    for (const bool idleOnly : {true, false}) {
        for (auto it = queue.end(); it != queue.begin() && surplus > 0;) {
            --it;
            if (idleOnly && (*it)->activeSelf()) continue;
            engine::Destroy(it->get());
            it = queue.erase(it);
            --surplus;
        }
    }
}

void EffectPool::RemoveEffectNPC() {
    if (listEffectRemove.empty()) return;
    const engine::Transform* fight = parrentPooling(EffectType::ForCharacter);
    for (const std::string& name : listEffectRemove) {
        if (Holds(listEffectPlayer, name)) continue;
        auto found = objPools.find(name);
        if (found == objPools.end()) continue;
        for (const auto& copy : found->second) {
            // Destroyed while the queue still leads to them; the steps below drop the references.
            if (copy && copy->transform->parent() == fight) engine::Destroy(copy.get());
        }
        if (sharedKeys_.count(name)) {
            DropFightCopies(found->second);
        } else {
            objPools.erase(found);
        }
        // Tells a Fill or Grow still waiting on this key to make or keep nothing for the fight.
        fightKeys_.erase(name);
        if (const auto member = engine::EnumNames<EffectEnum>::Parse(name)) {
            // Without this, CreatePoolingWithId would take the member for pooled and skip it for a
            // later opponent.
            std::erase(listEffectCache, *member);
        }
        engine::Log::Info("Clear Effect NPC:" + name);
    }
    listEffectRemove.clear();
    engine::Log::Info("List effect cache count have:" + std::to_string(listEffectCache.size()));
}

// Goes through the parents' children, not the queues, so a copy has to stay under its parent to be
// switched off.
void EffectPool::DeactiveChild() {
    for (engine::Transform* parent : parents_) {
        for (engine::Transform* child : parent->children()) {
            if (child->gameObject->activeSelf()) child->gameObject->SetActive(false);
        }
    }
}

// Id 198 reads the tuning and 199 the story. A source that was not set gives no record, which
// CreatePoolingWithId logs.
std::optional<CharacterPrivateData> EffectPool::StatsOf(int id) const {
    if (id <= kLastTuningId) return tuning_ ? tuning_->GetPrivateData(id) : std::nullopt;
    return story_ ? story_->GetPrivateData(id) : std::nullopt;
}
