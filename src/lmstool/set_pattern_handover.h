#pragma once
// What the equipment screen hands to the set-pattern screen it opens as its sub-screen: the vehicle's
// record-book category, the name of the pattern chosen for the vehicle (empty when none) and that
// pattern's place in the category's list. The set-pattern screen then works for that category only.

#include <QString>

namespace lm
{

struct SetPatternHandOver {
    int category = 0; // record-book kind of the vehicle (0 乗用, 1 貨物, 2 事業用, 3 二輪, 4 トレーラー)
    QString patternName; // as the equipment screen's list shows it
    int position = -1;   // its index in the category's pattern list
};

// A screen that takes the hand-over before it is loaded.
class SetPatternSubScreen
{
public:
    virtual ~SetPatternSubScreen() = default;
    virtual void setHandOver(const SetPatternHandOver& handOver) = 0;
};

} // namespace lm
