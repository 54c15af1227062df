#pragma once
namespace lm
{
class AreaForm : public Screen
{
    AreaState s_;
};
} // namespace lm
