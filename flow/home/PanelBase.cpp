#include "flow/home/PanelBase.h"

#include "core/ObjectPooling.h"
#include "engine/core/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "flow/home/MainMenuCanvas.h"

void PanelBase::Awake() {
    cgThis = gameObject->GetComponent<engine::CanvasGroup>();
    OnAwake();
}

void PanelBase::OpenPanel(int typePopup, bool isHidePrevPanel) {
    // Backgrounds are left out until the tutorial is done, so the first start loads less.
    if (engine::PlayerPrefs::HasKey("Tutorial") && imgBg) ShowBackground();
    if (MainMenuCanvas* home = ObjectPooling::MainMenu.get()) {
        home->PushStack(cgThis, typePopup, strTitle, isHidePrevPanel);
    } else {
        engine::Log::Error("OpenPanel \"" + gameObject->name + "\": no home screen registered");
    }
    FirstOpenPanel();
}

void PanelBase::ShowBackground() {
    if (bgAsset.empty() || imgBg->sprite == bgAsset) return;
    // The picture is loaded for this opening only and released once shown.
    engine::Ref<engine::Image> image(imgBg);
    const std::string key = bgAsset;
    engine::Assets::CompleteLater([image, key] {
        if (engine::Image* target = image.get()) target->sprite = key;
    });
}
