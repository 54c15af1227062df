#pragma once
// 予約管理: two months of the business calendar with the pending reservations of each day, and the
// commands that open the day schedule, the status list and the reservation settings.

#include "base/reserve_handover.h"
#include "lmstool/ui/screen.h"
#include "reservations/business_calendar.h"

#include <QDate>
#include <array>
#include <optional>

class QLabel;
class QPushButton;

namespace lm
{
class BusinessCalendarWidget;
}

namespace lm::reservations
{

class ReserveMainForm : public Screen
{
    Q_OBJECT
public:
    ReserveMainForm();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The first activation builds the calendar and counts.
    void Form_Activate();
    // The screen the chain opened last has closed: enabled and shown again, recounted (the calendar built
    // anew after the settings). The chain's hand-over, when that screen hands it back, is what the next
    // opening starts from.
    void restoreFromChild(const std::optional<ReserveHandover>& handover);
    bool closing() const { return closing_; }

    void SSCommand1_Click(int index);
    // Recounts the day panels of the months shown; false when the count failed (the screen closes).
    bool ReserveCount_Show();

    BusinessCalendarWidget* imCalendar1 = nullptr;
    std::array<QPushButton*, 4> SSCommand1{};
    QLabel* Picture1 = nullptr;
    QLabel* SSPanel3 = nullptr;
    int ChildScreen = 0; // 1 day schedule, 2 status list, 4 settings
    QDate FirstShownDate;

private:
    ReserveHandover handover_;
    bool firstActivation_ = true;
    bool closing_ = false;
    CalendarMarks marks_;
};

} // namespace lm::reservations
