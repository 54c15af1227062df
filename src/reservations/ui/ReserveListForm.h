#pragma once
// 予約状況: the pending reservations of the day chosen on the calendar, of its month, all of them, a
// period, or those left over up to yesterday, with their counts and the loan cars of the day; from the
// list a new reservation or the correction of one, the check-in and the cancel of a reservation, and the
// print and preview of the list.

#include "lmstool/ui/screen.h"
#include "reservations/reserve_list.h"

#include <QDate>
#include <array>
#include <memory>

class QFrame;
class QLabel;
class QPushButton;
class QTableView;

namespace lm
{
class BusinessCalendarWidget;
class ImDate;
class Preview;
} // namespace lm

namespace lm::reservations
{

class ReserveListModel;

class ReserveListForm : public Screen
{
    Q_OBJECT
public:
    ReserveListForm();
    ~ReserveListForm() override;

    // The day to show, the list to show again and what the chain hands on.
    void prepare(const ReserveHandover& handover) { list.handover = handover; }
    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();

    // The calendar's date changed: the counts of the day and its month, the day's list.
    void imCalendar1_Change();
    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand3_Click(int index);
    void SSCommand4_Click(int index);
    void Preview_PrevBtnClick(int btnNo);
    // The six counts into their labels.
    bool Counts_Refresh();

    const QVector<ReserveRow>& rows() const { return list.rows; }
    int currentRow() const;
    void setCurrentRow(int row);

    BusinessCalendarWidget* imCalendar1 = nullptr;
    std::array<QPushButton*, 5> SSCommand2{};
    std::array<QFrame*, 5> Picture1{};
    std::array<QLabel*, 6> Label1{};
    std::array<QPushButton*, 3> SSCommand1{};
    std::array<QPushButton*, 4> SSCommand3{};
    QTableView* TDBGrid1 = nullptr;
    QLabel* cautionPicture = nullptr; // 注意.gif beside the hint
    QFrame* Picture2 = nullptr;
    std::array<ImDate*, 2> imDate1{};
    std::array<QPushButton*, 2> SSCommand4{};
    std::unique_ptr<Preview> preview;
    ReserveListScreen list; // the screen's state

protected:
    // A read or a print that failed closes the screen as its close box does.
    void closeByOutcome() override;

private:
    bool periodShown() const;
    void indicate(int mode);
    // Lists the query: the rows, the mode's count label, and the list now shown.
    bool showList(int mode, const ReserveQuery& q);
    bool readRows(const ReserveQuery& q);
    // The state's rows, counts and captions shown; after a command, the counts and a list read again.
    void showRows();
    void showCounts();
    void reloadShown() override;
    void printOnPaper();
    bool firstActivation_ = true;
    ReserveListModel* model_ = nullptr;
};

} // namespace lm::reservations
