#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

// Tweens of UI elements; the element is their target (Tweens::Kill(element)). A null
// element logs an error and gives an inactive handle.

// The group's alpha.
Tween DOFade(CanvasGroup* group, float end, float duration);
// The alpha of the colour only; the tint stays free for other changes.
Tween DOFade(Image* image, float end, float duration);
Tween DOFade(Text* text, float end, float duration);
// Held to 0..1 as the image's fill always is, also by an overshooting ease.
Tween DOFillAmount(Image* image, float end, float duration);
Tween DOColor(Image* image, Color end, float duration);
Tween DOColor(Text* text, Color end, float duration);
// Types line into the text from empty, character by character (see TypedTextValue);
// with richText on, tags are inserted whole and count as no character.
Tween DOText(Text* text, std::string line, float duration, bool richText = true);

}  // namespace engine
