#include "jobs/board/board_settings.h"

#include "base/run_state.h"
#include "settings/ehoteki_settings.h"
#include "settings/mail_settings.h"
#include "settings/paths.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::jobs
{

namespace
{

// A key of a loaded section by its name (the loaders keep the names beside the values).
int keyByName(const QStringList& names, const settings::SectionValues& values, const QString& name,
              int fallback)
{
    const int i = names.indexOf(name);
    return i >= 0 && i < values.I.size() ? int(values.I[i]) : fallback;
}

} // namespace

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
    s.BoardReserveButton = sys.BoardReserveButton ? 1 : 0;
    s.ProcessListKind = prt.ProcessListKind;
    s.UserVariantA = prt.UserVariantA;
    s.VintraMode = prt.VintraMode();
    s.VehiclePhoto = sys.VehiclePhoto;
    s.JuryoTallyOn = settings::paths().JuryoTallyOn;
    s.ScanToolPath = settings::paths().ScanReaderDir + settings::paths().ScanReaderExe;
    s.ScannerLinked = keyByName(sys.SysIniKey, sys.key, QStringLiteral("スキャナー連動"), 0);
    s.ProductMode = runState().ProductMode;
    s.IssuerOtherPc = settings::eHotekiIni().IssuerOtherPc;
    s.UsedNewNoHistory = keyByName(sys.SysIniKey, sys.key, QStringLiteral("中古は履歴管理しない"), 1);
    s.DelKokyakuSharyo = keyByName(sys.SysIniKey, sys.key, QStringLiteral("F顧客車両"), 0);
    s.DelKensa = keyByName(sys.SysIniKey, sys.key, QStringLiteral("F検査"), 0);
    s.DelSagyo = keyByName(sys.SysIniKey, sys.key, QStringLiteral("F作業"), 0);
    s.DelBuhin = keyByName(sys.SysIniKey, sys.key, QStringLiteral("F部品"), 0);
    s.TallyStartMonth = keyByName(prt.PrtIniKey2, prt.cond2, QStringLiteral("年間集計開始月"), 1);
    s.TallyStartDay = keyByName(prt.PrtIniKey2, prt.cond2, QStringLiteral("年間集計開始日"), 1);
    s.MonthlyStartDay = keyByName(prt.PrtIniKey2, prt.cond2, QStringLiteral("月間集計開始日"), 1);
    return s;
}

BoardSettings& boardSettings()
{
    static BoardSettings s;
    return s;
}

} // namespace lm::jobs
