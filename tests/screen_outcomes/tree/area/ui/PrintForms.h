#pragma once
namespace lm
{
// A base of two screens: they are looked at, not it.
class SheetBase : public Screen
{
protected:
    bool stored(int saved);
};
class SheetOneForm final : public SheetBase
{
};
class PlainBase : public Screen
{
};
class SheetTwoForm : public PlainBase
{
};
} // namespace lm
