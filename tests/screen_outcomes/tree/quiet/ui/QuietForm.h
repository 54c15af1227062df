#pragma once
namespace lm
{
// No command: it only shows the versions; its one button closes it.
class QuietForm : public Screen
{
};
} // namespace lm
