#pragma once

#include "engine/scene/tween.h"
#include "screens/map/world_id_provider.h"

namespace Engine {
class Image;
class Label;
class RectTransform;
class ScrollView;
} // namespace Engine

namespace Game {

class LevelPoint;

/// The panel that slides in under the menu header and shows the levels of one world, twelve to a page. Content parks
/// it below the screen, with its pivot on its top edge. Its points and dots exist only while it is open.
class Selector : public Component, public IWorldIdProvider {
public:
    static void Describe(Table<Selector> table);

    /// Also makes `map` the current world.
    void ShowWorld(int map, bool noAnim, bool ignoreBlock);
    void Close();
    /// Starts the highest open level of the world, or the one that the tutorial hand points at.
    void NextLevel();
    /// `page` is clamped.
    void ChangePage(int page, bool ignoreBlock, bool noAnim);
    /// The colour that frames the world's picture.
    void RegistryColor(int mapId, Color color) { _colorWorlds.at(mapId) = color; }
    /// Removes the points and dots.
    void Clear();

    static inline Ref<Selector> Instance;
    /// True when it opens, false when it closes; then whether it did so without animation, for those that follow it to
    /// do the same.
    static inline Event<bool, bool> ChangeStateEvent;

private:
    void OnCreate() override;
    void OnFirstRun() override;
    void Update() override;

    Ref<RectTransform> Panel() const;
    void SlideIn(bool noAnim);
    /// Blocks the input on the way.
    Tween SlideTo(float y);
    void SpawnPoints(int levelCount);
    /// The scroll position, counted in pages.
    float ScrolledPages() const;
    void FinishSwipe();

    Ref<Image> headerImage, headerOutlineImage;
    Ref<LevelPoint> levelPoint;
    Ref<SceneObject> pageTemplate, pointsParent;
    Ref<Image> pagePoint; ///< The template of a page's dot; it has a button too.
    Ref<SceneObject> pagePointParent;
    Color activePageColor = kWhite, disablePageColor = kBlack;
    Ref<Label> maxLevelText;
    std::string maxLevelFormat = "{0}";
    float animDuration = 0.5f; ///< Seconds.
    Ease animEase = Ease::OutCubic;
    Ref<ScrollView> scrollRect;

    std::vector<Color> _colorWorlds;
    std::vector<Ref<Image>> _pagePoints;
    int _pageCount = 1, _currentPage = 0;
    Tween _pageScroll;
    float _defHeight = 0; ///< The bottom offset that content gave it.
    bool _showed = false;
};

/// Grows some objects while the selector is open, and others while it is closed.
class SelectorEventsHandler : public Component {
public:
    static void Describe(Table<SelectorEventsHandler> table);

private:
    void OnEnable() override { Selector::ChangeStateEvent.Subscribe(this, &SelectorEventsHandler::Follow); }
    void OnDisable() override { Selector::ChangeStateEvent.Unsubscribe(this); }
    void Follow(bool open, bool atOnce);
    /// At once when the selector changed at once, so that what makes way is never seen behind it.
    void Scale(const std::vector<Ref<SceneObject>>& objects, bool shown, bool atOnce);

    std::vector<Ref<SceneObject>> openShow, closeShow;
    float animTime = 0.3f; ///< Seconds.
    Ease animEase = Ease::OutCubic;

    std::vector<Tween> _tweens; ///< Those of the last change, cut short by the next.
};

} // namespace Game
