#pragma once
// The settings the progress board reads, taken from the loaded settings at the start of each load so
// that the board's rules are plain functions of one value that tests fill directly.

#include "print/marks.h"

#include <QString>

namespace lm::jobs
{

struct BoardSettings {
    print::ProgressMarkSettings marks;
    print::MarkLegendSettings legend;
    int RefreshTime = 0;     // ticks of 10 s between timed refreshes, 0 none
    int MailReserveOn = 0;   // 1: reservations arrive by mail
    int MailInterval = 0;    // EMﾁｪｯｸ間隔, ticks of 10 s between mail fetches
    int LineConnectMode = 0; // 1: the line is reached through shared folders
    int LineCpu = 0;
    int LineCpuActive = 0;
    int LineDouble = 0;
    int LinkCpuKind = 0;
    int LinkCpu = 0;
    int BoardReserveButton = 1; // 1: button 2 makes reservations, else it ends the program
    int ProcessListKind = 0;
    bool UserVariantA = false;
    int VintraMode = 0;
    int VehiclePhoto = 0;
    bool JuryoTallyOn = false;
    int ScannerLinked = 0; // スキャナー連動
    QString ScanToolPath;
    bool ProductMode = true;
    int IssuerOtherPc = 0; // 交付者別PC確認
    // Job deletion: [動作条件] 中古は履歴管理しない, [ﾃﾞｰﾀ削除] F顧客車両, F検査, F作業, F部品.
    int UsedNewNoHistory = 1;
    int DelKokyakuSharyo = 0, DelKensa = 0, DelSagyo = 0, DelBuhin = 0;
    // Tally-period keys of PRTINIT.ini [印字条件2].
    int TallyStartMonth = 1, TallyStartDay = 1, MonthlyStartDay = 1;
    bool mailReserveOn() const { return MailReserveOn == 1 && MailInterval != 0; }

    // The values of the loaded settings files.
    static BoardSettings fromLoaded();
};

// The settings the board works with; tests replace them.
BoardSettings& boardSettings();

} // namespace lm::jobs
