#pragma once
#include <array>
#include <functional>

class AreaForm
{
public:
    struct Links {
        std::function<int()> run;
    };
    static Links& links();
    // The object's own links: not a global.
    Links& own();
    using Picker = std::function<bool()>;
    static Picker& picker();
    static std::array<Picker, 3>& windows();

private:
    Links own_;
};
