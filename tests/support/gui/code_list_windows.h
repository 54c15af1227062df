#pragma once
// The code lists a screen opens through `ports()` (handed to it with its host ports), shown as the real list
// window over it and counted. A screen that opens a list again and again would hold a test in its windows:
// from the allowed number on, a list takes nothing at once and shows no window, and the count tells it.

#include "lmstool/code_list.h"

#include <memory>

class QWidget;

namespace lm::test
{

class CodeListWindows
{
public:
    explicit CodeListWindows(int windows = 1);
    ~CodeListWindows(); // the lists handed these ports take nothing again
    CodeListWindows(const CodeListWindows&) = delete;
    CodeListWindows& operator=(const CodeListWindows&) = delete;
    // Every list opened, the windows shown and the ones refused.
    int opened() const { return *opened_; }
    // The code lists that open the real window.
    const CodeListPorts& ports() const { return ports_; }
    // Empties `field` and enters it at the keyboard, closes the list that opens in its own window with Escape
    // and lets what follows run; false when no list window took the key or the screen did not become active
    // again.
    static bool enterEmptyAndClose(QWidget* field);

private:
    std::shared_ptr<int> opened_ = std::make_shared<int>(0);
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    CodeListPorts ports_;
};

} // namespace lm::test
