#pragma once
#include <QString>
#include <functional>

struct Inner {
    std::function<void()> f;
};
struct Outer {
    Inner inner;
    int n = 0;
};
Outer& outer();

// A pointer to callbacks, and a function taking one, hold none.
struct Pointing {
    Inner* inner = nullptr;
};
Pointing& pointing();
struct Plain {
    int a = 0;
    QString b;
    void run(std::function<void()> f);
};
Plain& plain();
