#pragma once
namespace lm
{
enum class Kind { Open, Shut };
struct Quiet {
    bool closedDay = false; // a day the shop is shut, not a screen's end
    bool enclosed = false;
    QString CurCarIdDisp; // the plate as shown, not the global CurCarId
    QString text = "LastCarId";
    QString LastCarIdShown; // the last plate shown, not the board's LastCarId
};
bool Quiet_Closed(const Quiet& q);
} // namespace lm
