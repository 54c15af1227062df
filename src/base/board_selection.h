#pragma once
// What the main window knows of the job selected on the progress board, for the screens that open on it:
// its plate as the board shows it (an old-style plate with its class number first) and whether it is a
// 中古新規 job. The program hands it to the registrations of those screens (app::BoardSelection_Ports,
// which reads the main window shown when it is called); unset (tests, tools) there is no board, and a
// screen shows the plate from the vehicle ID and takes the job as not 中古新規.

#include <QString>
#include <functional>
#include <optional>

namespace lm
{

struct BoardSelectionPorts {
    std::function<QString()> plateShown;
    std::function<bool()> chukoShinki;

    // The plate as the board shows it; nothing without a board.
    std::optional<QString> plate() const { return plateShown ? std::optional(plateShown()) : std::nullopt; }
    bool isChukoShinki() const { return chukoShinki && chukoShinki(); }
};

} // namespace lm
