#pragma once
// The per-part service information of サクレム(M).mdb: replacement intervals per driving condition
// (N交換時期), part prices per vehicle class (N部品代) and work times per difficulty (N作業時間), with the
// labour rate and the new and limit thicknesses of tyres, pads and linings of SYSINIT.ini. Nothing reaches
// the database before 登録, which writes the three tables in one transaction and the labour rate after it.

#include "base/screen_outcome.h"
#include "platform/ini/ini_file.h"
#include "settings/wear_limits.h"

#include <QString>
#include <QVariant>
#include <QVector>
#include <array>
#include <optional>

namespace lm::service
{

// The controls the service master's rules name: the two thickness boxes of 交換時期.
enum class Mst2Control { ImNumber3 };
inline constexpr ControlArrayNames<1> kMst2ControlNames{{{"ImNumber3"}}};
inline ControlArrayName ControlArray_Name(Mst2Control a)
{
    return kMst2ControlNames[size_t(a)];
}

using MstCells = std::array<QVariant, 12>; // 0 name, 1 label, 2-11 the values of numbers 1 to 10

struct Mst2Data {
    // The name panels of numbers 1 to 10 of tab t at 10t + k - 1: " " + the name, empty for no row.
    std::array<QString, 30> panels;
    int partCount = 0;          // rows of N部品名, rows without a name included
    QVector<int> partCodes;     // the コード of the named parts, in their order
    QVector<MstCells> interval; // two rows per part: months, km
    QVector<MstCells> price;
    QVector<MstCells> workTime;
    bool changed = false;
    // The tyre, pad and lining thickness keys as the screen loaded them from memory, with the file's values
    // then: only the ones it changed are written.
    ini::Baseline thicknessShown;
    // The labour rate the screen shows, and the file's text of it then.
    int32_t labourRate = 0;
    ini::Baseline labourShown;
    // The data as loaded (for 登録: only what was changed since is written).
    std::optional<std::array<QVector<MstCells>, 3>> loaded;
    int rowCount(int tab) const
    {
        return tab == 0 ? int(interval.size()) : tab == 1 ? int(price.size()) : int(workTime.size());
    }
    const QVector<MstCells>& rows(int tab) const { return tab == 0 ? interval : tab == 1 ? price : workTime; }
};

// Reads the names and the per-part tables: `loaded`, or the screen closes after a message that ends it, or
// it stays after a locked table and loads again when it is next activated.
struct Mst2LoadFinish {
    ScreenOutcome<> outcome{};
    bool loaded = false;
};
Mst2LoadFinish Mst2_Load(Mst2Data& d);

// The inputs of a tab for a row of its list: the part's caption and the values of numbers 1 to 10 (tab 0:
// months at 2(k-1), km at 2(k-1)+1; tabs 1 and 2 at k-1).
struct Mst2Inputs {
    QString part;
    std::array<double, 20> values{};
};
Mst2Inputs Mst2_RowInputs(const Mst2Data& d, int tab, int row);

// The thickness pair of a part caption: tyres, pads or linings (by the words in the name), or none.
enum class Thickness { None, Tyre, Pad, Lining };
Thickness Mst2_Thickness(const QString& caption);
// The pair in memory (new, limit) and its setting from a thickness box.
std::array<float, 2> Mst2_ThicknessValues(Thickness t);
void Mst2_SetThickness(Thickness t, int which, float value);
// The pair the thickness boxes show for a part caption; nothing (the boxes hidden) for a part without one.
std::optional<std::array<float, 2>> Mst2_ThicknessShown(const QString& caption);
// A thickness box of the part's pair changed (empty: left as held); a part without a pair takes nothing.
void Mst2_ThicknessTyped(const QString& caption, int which, const QVariant& value);

// The pair of thickness boxes of a tyre, pad or lining part (new, limit; a null value is an empty box)
// checked with the other pairs as held: the refusal of the first fault of the pair, naming its field, or
// nullopt when the pair may be stored.
std::optional<settings::WearRefusal> Mst2_ThicknessCheck(Thickness t, const std::array<QVariant, 2>& boxes);

// 変更: applies the inputs of a tab to the part of `row`; a value for a number without a name is refused
// with its message and its inputs become 0. False when there is no part (the inputs then 0). On tab 0 a
// tyre, pad or lining part writes its thickness pair to SYSINIT.ini.
bool Mst2_Change(Mst2Data& d, int tab, int row, const QString& partCaption, std::array<double, 20>& inputs);
// The 変更 button of tab `tab` over the screen's boxes: a tyre, pad or lining part's thickness pair (tab
// 0) is checked first and a refusal shows its message under 交換時期変更, naming the box to focus;
// otherwise the inputs are applied as Mst2_Change does. Refused: the outcome, the focus in the refused
// thickness box (ImNumber3(0) new, (1) limit), nothing applied. Applied: nothing, and the screen goes on to
// show the inputs and the list again and to focus the list.
std::optional<ScreenOutcome<Mst2Control>> Mst2Flow_Change(Mst2Data& d, int tab, int row,
                                                          const QString& partCaption,
                                                          const std::array<QVariant, 2>& thicknessBoxes,
                                                          std::array<double, 20>& inputs);

// 登録: the question, the thickness pairs changed since the load (refused with a message, the screen
// staying, when one of the six is not one a schedule can reckon with), the cells of the three tables changed
// since the load, over the rows as stored now (refused, nothing written, when another workstation changed
// one of those cells meanwhile), the three tables in one transaction, then the labour rate.
// The screen closes when everything was written or the store failed; it stays after a refusal or a lock.
ScreenOutcome<> Mst2_Register(Mst2Data& d, int32_t labourRate);
// 中断 after a change asks first; true when the screen may close.
bool Mst2_Cancel(const Mst2Data& d);

// The labour rate of SYSINIT.ini.
int32_t Mst2_LabourRate();

} // namespace lm::service
