/*
 * Four small probes of text output: number formatting, a translation lookup, a typed-out text and
 * a skeleton chosen by language. The first two just log a result; the last two fall back to a
 * component on their own object when none is set.
 */
#include "devtools/TextProbes.h"

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/i18n/LocalizationManager.h"
#include "engine/i18n/TextFormat.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Text.h"

// The format pads to three digits, so 7 is logged as AOJFOJ_007.
ENGINE_DEFINE_METHODS(TestFormat, engine::Component, engine::Method("Show", &TestFormat::Show))

void TestFormat::Show() { engine::Log::Info(engine::TextFormat::FormatComposite("AOJFOJ_{0:000}", number)); }

void TestLocal::Start() { engine::Log::Info(engine::LocalizationManager::GetTranslation("CLAIM")); }

ENGINE_DEFINE_METHODS(TestTextMesh, engine::Component, engine::Method("ShowText", &TestTextMesh::ShowText),
                      engine::Method("Skip", &TestTextMesh::Skip))

void TestTextMesh::Awake() {
    if (!text) text = GetComponent<engine::Text>();
}

void TestTextMesh::ShowText() {
    if (!text) return;
    text->text.clear();
    // The tween carries an id so that Skip can find and kill it without a stored handle.
    engine::DOText(text, stringShow, 5.0f, true).SetId(kTweenId);
}

void TestTextMesh::Skip() {
    if (text) text->text.clear();
    engine::Tweens::Kill(kTweenId);
}

ENGINE_DEFINE_METHODS(TestLocalSkeleton, engine::Component,
                      engine::Method("RestartPopupText", &TestLocalSkeleton::RestartPopupText))

void TestLocalSkeleton::Start() {
    if (!skeletonGraphic) skeletonGraphic = GetComponent<engine::SkeletonGraphic>();
    // The listener captures this, so OnDestroy has to remove it before the object goes.
    listener_ = engine::LocalizationManager::AddLanguageChangedListener([this] { RestartPopupText(); });
}

void TestLocalSkeleton::OnDestroy() {
    // A negative listener_ is taken as nothing registered.
    if (listener_ >= 0) engine::LocalizationManager::RemoveLanguageChangedListener(listener_);
}

void TestLocalSkeleton::RestartPopupText() {
    if (!skeletonGraphic) return;
    // Any language other than Vietnamese gets the English data.
    const bool vietnamese = engine::LocalizationManager::CurrentLanguage() == "Vietnamese";
    const std::string& data = vietnamese ? dataViet : dataEng;
    // Setting the data initialises the skeleton again from its set-up pose.
    if (!skeletonGraphic->SetSkeletonData(data)) {
        engine::Log::Error("TestLocalSkeleton: no skeleton data \"" + data + "\"");
        return;
    }
    // Reached just when the data was accepted.
    skeletonGraphic->SetEnabled(true);
}
