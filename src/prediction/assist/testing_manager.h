#pragma once

#include "foundation/prelude.h"

namespace Game {

/// The difficulty assist, an A/B test: after a loss on the first world's early levels, the next ride's vehicle is
/// sturdier. An amount counts twice: as newtons on every joint, and as impulse before a box or the driver shatters.
class TestingManager : public Component {
public:
    /// The remote value under `testKey`. Any other number switches the assist off.
    enum class Variant {
        Unread = -1,
        Predicted = 0, ///< For players whom the model expects to struggle, unless they watch videos.
        Everyone = 1,
        WithoutVideos = 2, ///< For all who never asked for a rewarded video.
        Growing = 3,       ///< More with each loss on the same level.
    };

    static constexpr const char* PredictValKey = "PredictVal";

    static void Describe(Table<TestingManager> table);

private:
    void OnCreate() override;
    void OnFireBaseInitialized();
    void OnPredicted(float level);
    void OnLevelLose();
    void OnGameStartNotClear();

    /// Whether the current level gets help.
    bool Check() const;
    /// Moves the growing variant on by one loss, and gives its amount.
    float Grow();
    static void SetReduce(float amount);

    std::string testKey;
    float fixedAdded = 0;          ///< For `Predicted`.
    float stupidThreshold = 0;     ///< The predicted level above which a player gets it.
    float fixedAddedWithoutML = 0; ///< For `Everyone` and `WithoutVideos`.
    float amountAddedPerLevel = 0; ///< For `Growing`, per loss.

    Variant _currentTest = Variant::Unread;
    bool _easyProgAllLevels = false;
    int _lastReducedLevel = 0;
    float _lastAddedAmount = 0;
    /// Set by a loss, and used up by the next ride, which starts in the next scene.
    static inline bool _restarted = false;
};

} // namespace Game
