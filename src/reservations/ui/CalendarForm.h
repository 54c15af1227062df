#pragma once
// 年間カレンダー: the twelve months of the fiscal year with the special business days, national and
// company holidays and weekly closing days marked; it gives the settings screen back when it closes.

#include "lmstool/ui/screen.h"

class QPushButton;

namespace lm
{
class BusinessCalendarWidget;
}

namespace lm::reservations
{

// No command: it only shows the year's calendar; its one button closes it.
class CalendarForm : public Screen
{
    Q_OBJECT
public:
    CalendarForm();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // Every activation draws the calendar anew.
    void Form_Activate();

    BusinessCalendarWidget* imCalendar1 = nullptr;
    QPushButton* SSCommand1 = nullptr;
};

} // namespace lm::reservations
