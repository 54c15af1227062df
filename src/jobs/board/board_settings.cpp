/*
 * Gathers the loaded settings into one plain value and holds the single instance the board works
 * with. The two functions are not joined here: boardSettings() starts with the struct's defaults
 * and reflects the files once a caller has assigned it the result of fromLoaded().
 */
#include "jobs/board/board_settings.h"

#include "base/run_state.h"
#include "settings/ehoteki_settings.h"
#include "settings/key_values.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::jobs
{

BoardSettings BoardSettings::fromLoaded()
{
    const settings::SysIniSettings& sys = settings::sysIni();
    const settings::PrtIniSettings& prt = settings::prtIni();
    BoardSettings s;
    s.marks.HhcType = sys.HhcType();
    s.marks.InstrHandwritten = prt.cond1.I[settings::prtinit::c1::kWorkOrderHandwritten];
    s.marks.PartsHandwritten = prt.cond1.I[settings::prtinit::c1::kPartsHandwritten];
    s.marks.EJibaiLinkOn = prt.EJibaiLink();
    s.legend.EJibaiLinkOn = prt.EJibaiLink();
    // Copied from the marks, not read again, so that the legend explains the same type the marks
    // are drawn for.
    s.legend.HhcType = s.marks.HhcType;
    s.legend.KirokuboVersion = prt.KirokuboVersion();
    s.legend.EHotekiMode = settings::eHotekiIni().Operation;
    s.RefreshTime = sys.RefreshTime;
    s.MailReserveOn = settings::mailIni().ReserveByMail;
    s.MailInterval = settings::mailIni().CheckInterval;
    s.LineConnectMode = sys.LineConnectMode();
    s.LineCpu = sys.LineCpu();
    s.LineCpuActive = sys.LineCpuActive;
    s.LineDouble = sys.LineDouble;
    s.LinkCpuKind = sys.LinkCpuKind();
    s.LinkCpu = sys.LinkCpu();
    // Folds every nonzero setting to 1, the value the board compares with.
    s.BoardReserveButton = sys.BoardReserveButton ? 1 : 0;
    s.ProcessListKind = prt.ProcessListKind;
    s.UserVariantA = prt.UserVariantA;
    s.VintraMode = prt.VintraMode();
    s.VehiclePhoto = sys.VehiclePhoto;
    s.JuryoTallyOn = settings::paths().JuryoTallyOn;
    // Joined without a separator, so the directory setting has to end with its own.
    s.ScanToolPath = settings::paths().ScanReaderDir + settings::paths().ScanReaderExe;
    s.ScannerLinked = settings::sysIntOr(settings::sysinit::kScannerLink, 0);
    s.ProductMode = runState().ProductMode;
    s.IssuerOtherPc = settings::eHotekiIni().IssuerOtherPc;
    // At 1, Delete_Job asks about full deletion for a car ID starting with 中古新規; at any other
    // value it goes on without asking.
    s.UsedNewNoHistory = settings::sysIntOr(settings::sysinit::kUsedNoHistory, 1);
    // For these four, exactly 1 makes Delete_Job remove the matching history rows where it would
    // otherwise move the job's rows there; 0 keeps the history.
    s.DelKokyakuSharyo = settings::sysIntOr(settings::sysinit::kFKokyaku, 0);
    s.DelKensa = settings::sysIntOr(settings::sysinit::kFKensa, 0);
    s.DelSagyo = settings::sysIntOr(settings::sysinit::kFSagyo, 0);
    s.DelBuhin = settings::sysIntOr(settings::sysinit::kFBuhin, 0);
    s.TallyStartMonth = settings::prt2IntOr(settings::prtinit::c2::kFiscalStartMonth, 1);
    s.TallyStartDay = settings::prt2IntOr(settings::prtinit::c2::kFiscalStartDay, 1);
    s.MonthlyStartDay = settings::prt2IntOr(settings::prtinit::c2::kMonthStartDay, 1);
    return s;
}

BoardSettings& boardSettings()
{
    // Built on the first call and shared from then on; a change through the reference is seen by
    // every later caller.
    static BoardSettings s;
    return s;
}

} // namespace lm::jobs
