#pragma once
// 予約管理の設定: the business calendar of the fiscal year (closing-day rules, fiscal start, national and
// company holidays, special business days, clearing) on the tab "休日の設定", and the holiday-name lists
// and the reservation schedule on "休日名/スケジュールの設定". Every command of the first tab is in
// HOLIDAY.ini when it ends; the name lists are stored by their 登録.

#include "lmstool/ui/screen.h"
#include "reservations/holiday_settings.h"

#include <QStringList>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTabWidget;
class QTableWidget;

namespace lm
{
class BusinessCalendarWidget;
class CSComboBox;
class ImDate;
class ImNumber;
class ImText;
class ImTime;
} // namespace lm

namespace lm::reservations
{

enum class HolidayKind;

class HolidaySetForm : public Screen
{
    Q_OBJECT
public:
    HolidaySetForm();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    void Form_Activate();
    // Names added to or deleted from the lists, or a schedule typed, that their 登録 has not stored.
    bool hasUnsavedEntries() const override;

    void SSCommand1_Click(int index);
    void SSCommand2_Click(int index);
    void SSCommand4_Click(int index);
    void CSComboBox2_Change();
    void CSComboBox3_Change();
    void SSTab1_Click(int tab);
    HolidayKind kind() const;
    // The week mask of closing rule 0 or 1 as its check boxes give it.
    int closingMask(int rule) const;

    QTabWidget* SSTab1 = nullptr;
    BusinessCalendarWidget* imCalendar1 = nullptr;
    CSComboBox* CSComboBox3 = nullptr;
    std::array<CSComboBox*, 3> CSComboBox1{};
    CSComboBox* CSComboBox2 = nullptr;
    std::array<QCheckBox*, 5> SSCheck1{};
    std::array<QCheckBox*, 5> SSCheck2{};
    std::array<QPushButton*, 6> SSCommand1{};
    std::array<QPushButton*, 6> SSCommand2{};
    std::array<QPushButton*, 3> SSCommand4{};
    ImDate* imDate1 = nullptr;
    std::array<QTableWidget*, 3> TDBGrid1{};
    ImText* imText1 = nullptr;
    QLabel* Picture1 = nullptr; // the caution picture of the names' note
    std::array<ImTime*, 2> imTime1{};
    std::array<ImNumber*, 2> ImNumber1{};
    const HolidaySetSnapshot& snapshot() const { return snap_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeByOutcome() override;
    // The calendar and the holiday list shown again as the last calendar command left them to show.
    void reloadShown() override;

private:
    void setRange();
    void showCalendar(const QDate& date);
    void fillHolidays(int currentRow);
    void fillNames();
    void fillNameChoices();
    HolidaySetSnapshot snap_;
};

} // namespace lm::reservations
