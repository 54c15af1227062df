#pragma once
// 予約スケジュール: the reservations of one day slot by slot (five places a row, ★ for a checked-in
// vehicle), stepping the day back and forth; a slot or a waiting reservation opens the entry screen, the
// day's list, the bulk check-in, and the print and preview of the day.

#include "lmstool/ui/screen.h"
#include "reservations/business_calendar.h"
#include "reservations/schedule_screen.h"

#include <QDate>
#include <array>
#include <memory>

class QLabel;
class QPushButton;
class QScrollBar;
class QTableView;

namespace lm
{
class ImDate;
class Preview;
} // namespace lm

namespace lm::reservations
{

class ScheduleModel;

class ScheduleForm : public Screen
{
    Q_OBJECT
public:
    ScheduleForm();
    ~ScheduleForm() override;

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    // Loads the day shown (the date field's change); the grid is empty after a failed load.
    void Schedule_Fill();
    void Schedule_GridDblClick(int row, int column);
    void SSCommand1_Click(int index);
    void HScroll1_Change(int value);
    void Preview_PrevBtnClick(int btnNo);

    const ScheduleGrid& grid() const { return sched.grid; }
    QDate shownDate() const;

    ImDate* imDate1 = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QTableView* TDBGrid1 = nullptr;
    std::array<QPushButton*, 6> SSCommand1{};
    std::array<QLabel*, 2> helpPictures{};
    std::unique_ptr<Preview> preview;
    ScheduleScreen sched; // the screen's state

protected:
    // A read or a print that failed closes the screen as its close box does.
    void closeByOutcome() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The outcome of a command applied: close, or the day read again.
    void apply(const ScheduleOutcome& outcome);
    bool firstActivation_ = true;
    ScheduleModel* model_ = nullptr;
    CalendarMarks marks_;
};

} // namespace lm::reservations
