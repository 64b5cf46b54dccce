#pragma once

namespace engine {
class SkeletonGraphic;
class Transform;
}  // namespace engine

class CustomHeroPanel;

// The custom hero panel's layout: a page "CustomHeroPanel" titled "CUSTOMHERO" with the class
// buttons "Classes/Class0" to "Class4" (each with its "Lock" mark) and the mark "SelectedClass",
// the stat lines "Stats/Hp", "Atk", "Mp" and "Crit", the preview "SkeletonPlayer", the tab
// toggles "Tabs/TabHair", "TabWeapon" and "TabBody", the part icons "Icons/Icon1" to "Icon15"
// with the mark "SelectIcon", the buttons "ButtonRandom" and "ButtonPrice" (its text "TxtPrice")
// and the name entry "InputName"; and its popup "PanelConfirmCreateCustomCharacter" with
// "ClickConfirm" and "ClickClose". The home hero is the home screen's custom hero graphic.
CustomHeroPanel* BuildCustomHeroPanel(engine::Transform* canvas, engine::SkeletonGraphic* homeHero);
