#pragma once
// The version window: the program's title and platform, and the versions of the program, the tool
// library and the two companion programs.

#include "lmstool/ui/screen.h"

#include <array>

class QLabel;
class QPushButton;

namespace lm::app
{

// No command: it only shows the versions; its one button and Escape close it.
class VersionForm : public Screen
{
    Q_OBJECT
public:
    explicit VersionForm(QWidget* parent = nullptr);
    void Form_Load() override;

    std::array<QLabel*, 2> Label1{};
    std::array<QLabel*, 4> Label5{};
    QPushButton* SSCommand1 = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

} // namespace lm::app
