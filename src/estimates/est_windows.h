#pragma once
// The eight sub-windows laid over the estimate's line grids: which one is open (at most one), their
// captions, the guard of the commands while one is open, the amount input (window 6) with its preparation
// by group and column and its Enter, and the dispatch of a double-click on a line to the window that
// edits it.

#include "estimates/est_lines.h"
#include "estimates/est_lookups.h"
#include "platform/env/prompter.h"

#include <QString>
#include <QVector>
#include <array>

namespace lm::estimates
{

enum EstWindow : int {
    WinPick = 0,      // 項目選択
    WinItem = 1,      // 項目登録
    WinWeightTax = 2, // 自動車重量税
    WinInsurance = 3, // 自賠責保険
    WinIssued = 4,    // 既に発行済みの見積書
    WinDiscount = 5,  // 値引き額計算
    WinAmount = 6,    // 金額入力
    WinService = 7,   // 整備料金入力
};
constexpr int kWindows = 8;

// What the weight-tax window works with: the vehicle and its kind as the window opened, the kind's rates
// and the period box chosen (0 to 2).
struct EstWeightTaxWindow {
    WeightTaxVehicle vehicle;
    WeightTaxKind kind;
    WeightTaxRates rates;
    int period = 1;
};

struct EstWindows {
    std::array<bool, kWindows> open{};
    std::array<QString, kWindows> caption; // SSPanel3(n)
    bool serviceEnabled = true;            // the maintenance-fee window while an amount is typed for it
    int row = 0;                           // the line the weight-tax, insurance or discount window opened for
    EstWeightTaxWindow weightTax;
    QVector<PremiumRow> premiums; // the insurance window's rows of the chosen island kind
    EstWindows();
};

// The design caption of window n ("　項目選択 (0)" ...).
QString EstWindow_DesignCaption(int n);
// The first open window, -1 when none.
int EstWindow_Open(const EstWindows& w);
// Shows window n with its caption (the one window open); hides it.
void EstWindow_Show(EstWindows& w, int n, const QString& caption);
void EstWindow_Hide(EstWindows& w, int n);
// While a window is open: the message naming it ("｢<caption>｣窓が開いているためこのボタンは無効です。", title
// "概算見積金額", told through `asks`) and true (the command is refused).
bool EstWindow_Refuse(const EstWindows& w, Prompter& asks);
// A window that this build does not have: its message under "概算見積書".
void EstWindow_NotBuilt(int n);

// The amount input of one line: group 0-4 (group 2: a row of the maintenance-fee window's list), the row,
// the table column, and what the window shows.
struct EstAmountInput {
    int group = -1;
    int row = -1;
    int column = -1;
    QString caption;       // SSPanel3(6)
    QString prompt;        // Label3(15)
    QString lineName;      // Label3(16)
    bool quantity = false; // "#0.0", 0 to 99.9, no unit; else "###,##0", -999,999 to 999,999, "円"
};
// The window's preparation for the line; the field starts at 0.
EstAmountInput EstAmount_Prepare(const EstModel& m, int group, int row, int column);
// Enter with the typed value: false after the sign message (a negative value outside the discounts, a
// positive one in them), or when the value would take a total past the digits its printed box holds (the
// message names the total); otherwise the line and the totals take it.
bool EstAmount_Enter(EstModel& m, const EstAmountInput& in, double value);
// An amount of the wrong sign for its group (a discount above zero, any other line below it) is refused
// with 「入力値が正しくありません。」: true when refused. Every amount typed for a line passes here.
bool EstAmount_SignRefused(int group, double value);

// What a double-click on a line grid opens.
enum class EstDblAction { None, Amount, WeightTax, Insurance, DiscountCalc };
struct EstDblClick {
    EstDblAction action = EstDblAction::None;
    int group = -1;        // the group the amount input works on
    int left = 0, top = 0; // where the window opens, twips
};
// Grid k (0 to 5) at (row, column) in the estimate mode; nothing in reference mode, nothing while a window
// is open (except on the maintenance-fee list, grid 5).
EstDblClick EstDblClick_Dispatch(const EstModel& m, int estMode, bool windowOpen, int grid, int row,
                                 int column);

} // namespace lm::estimates
