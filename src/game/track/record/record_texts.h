#pragma once

#include "engine/core/ease.h"
#include "foundation/prelude.h"

/// The texts write the label on their object each time they are switched on. A format holds "{0}" for the number.
namespace Game::DieLine {

/// How far the ride got, in percent.
class DieText : public Component {
public:
    static void Describe(Table<DieText> table);

private:
    void OnEnable() override;

    std::vector<std::string> formats; ///< One is drawn.
    int minProc = 0;                  ///< What it shows for a ride that got nowhere.
};

/// The distance of the record that this ride has to beat.
class RecordText : public Component {
public:
    static void Describe(Table<RecordText> table);

private:
    void OnEnable() override;

    std::string format;
};

class RandomText : public Component {
public:
    static void Describe(Table<RandomText> table);

private:
    void OnEnable() override;

    std::vector<std::string> words;
};

/// Pops its object up, askew and a little to one side, and then away again. Times are seconds.
class RandomShower : public Component {
public:
    static void Describe(Table<RandomShower> table);

private:
    void OnEnable() override;
    void Hide();

    float showTime = 0, showedTime = 0, hideTime = 0;
    Ease shoeEase = Ease::OutQuad, hideEase = Ease::OutQuad;
};

} // namespace Game::DieLine
