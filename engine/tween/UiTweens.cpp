/*
 * Tweens alpha, colour and fill of UI elements through TweenMember, which checks for null and
 * makes the element the target. Image and Text share the colour accessors at the top, templated on
 * the element type. DOText takes another path: it has no current value to read, so it checks for
 * null itself and emplaces a TypedTextValue.
 */
#include "engine/tween/UiTweens.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tween/TargetTween.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TypedTextValue.h"

namespace engine {
namespace {

template <class Element>
float Alpha(const Element& e) {
    return e.color.a;
}
// Changes alpha on the live colour, so r, g or b written by other code during a fade stays.
template <class Element>
void SetAlpha(Element& e, float a) {
    e.color.a = a;
}
template <class Element>
Color Tint(const Element& e) {
    return e.color;
}
template <class Element>
void SetTint(Element& e, Color c) {
    e.color = c;
}

}  // namespace

Tween DOFade(CanvasGroup* group, float end, float duration) {
    return TweenMember(
        "DOFade", group, end, duration, false, [](const CanvasGroup& g) { return g.alpha; },
        [](CanvasGroup& g, float a) { g.alpha = a; });
}

Tween DOFade(Image* image, float end, float duration) {
    return TweenMember("DOFade", image, end, duration, false, Alpha<Image>, SetAlpha<Image>);
}

Tween DOFade(Text* text, float end, float duration) {
    return TweenMember("DOFade", text, end, duration, false, Alpha<Text>, SetAlpha<Text>);
}

Tween DOFillAmount(Image* image, float end, float duration) {
    return TweenMember(
        "DOFillAmount", image, end, duration, false, [](const Image& i) { return i.fillAmount; },
        [](Image& i, float f) { i.SetFillAmount(f); });
}

// Writes alpha as well, so it competes with a DOFade on the same image: in a frame where both
// step, the tween started later writes last.
Tween DOColor(Image* image, Color end, float duration) {
    return TweenMember("DOColor", image, end, duration, false, Tint<Image>, SetTint<Image>);
}

Tween DOColor(Text* text, Color end, float duration) {
    return TweenMember("DOColor", text, end, duration, false, Tint<Text>, SetTint<Text>);
}

Tween DOText(Text* text, std::string line, float duration, bool richText) {
    if (!text) {
        Log::Error("DOText: no target to tween");
        return {};
    }
    // The lambda keeps a bare pointer; passing text as the target too ends the tween before a step
    // could use a destroyed element.
    return Tweens::Emplace<TypedTextValue>(
        duration, text, [text](const std::string& shown) { text->text = shown; }, std::move(line), richText);
}

}  // namespace engine
