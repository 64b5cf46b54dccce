/*
 * Runs one level button on the story map. Awake gathers the button and the images to grey out;
 * SetInforElement relies on both, so it must come after. It applies the lock and the stars and,
 * the first time, attaches the press that opens the map's info panel for this level.
 */
#include "modes/story/ElementStory.h"

#include "core/ObjectPooling.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "modes/story/PanelStoryInforElement.h"
#include "modes/story/StoryController.h"
#include "modes/story/StoryMapArt.h"

namespace Story {

namespace {

// Gives null when the child does not exist, and Awake skips null results, so the grey and normal
// loops can use the gathered images without a check.
engine::Image* ChildImage(engine::Transform* transform, int index) {
    if (index >= transform->childCount()) return nullptr;
    return transform->GetChild(index)->gameObject->GetComponent<engine::Image>();
}

}  // namespace

void ElementStory::Awake() {
    // Starting from empty keeps a repeated Awake from listing the same images twice.
    listImgAnother.clear();
    if (auto* own = GetComponent<engine::Image>()) listImgAnother.push_back(own);
    if (engine::Image* icon = ChildImage(transform, kIconChild)) listImgAnother.push_back(icon);
    if (typeElement == TypeElementStory::Leader || typeElement == TypeElementStory::Boss) {
        if (engine::Image* frame = ChildImage(transform, kBossFrameChild)) listImgAnother.push_back(frame);
    }
    btnElement = GetComponent<engine::Button>();
}

void ElementStory::SetInforElement(int star, bool isOpenLevel, int indexElement) {
    m_indexElement = indexElement;
    // Stars alone keep a level open: 1 star with isOpenLevel false is still playable, and only 0
    // stars on an unopened level locks it.
    const bool locked = star == 0 && !isOpenLevel;
    if (locked) {
        SetGrayElement();
    } else {
        SetNormalElement();
    }
    if (btnElement) btnElement->interactable = !locked;
    for (size_t s = 0; s < listImgStar.size(); ++s) {
        engine::Image* image = listImgStar[s];
        if (!image) continue;
        image->SetEnabled(!locked);
        // With star = 2, slots 0 and 1 get the lit sprite and slot 2 the unlit one.
        image->sprite = static_cast<int>(s) < star ? StoryMapArt::kStarOn : StoryMapArt::kStarOff;
    }
    if (!isFirstListened && btnElement) {
        // The flag keeps later refreshes from adding another listener, which would open the panel
        // several times per press. The handler reads m_indexElement when pressed, so it follows a
        // changed index.
        isFirstListened = true;
        btnElement->onClick.AddListener([this] { ShowInforElementStory(); });
    }
}

void ElementStory::SetGrayElement() {
    for (engine::Image* image : listImgAnother) image->material = StoryMapArt::kMaterialGray;
}

void ElementStory::SetNormalElement() {
    for (engine::Image* image : listImgAnother) image->material.clear();
}

void ElementStory::ShowInforElementStory() {
    if (map && map->panelStoryInfor) map->panelStoryInfor->OpenPanel(m_indexElement);
}

}  // namespace Story
