#include "certificate/screen/hoteki_close.h"

#include "base/messages.h"
#include "certificate/screen/print_lock.h"
#include "platform/env/prompter.h"

#include <QDir>

namespace lm::certificate
{
namespace
{

// The request files set aside while the screen was open, and their folder; failures are ignored.
void removeWorkFolder(const QString& dir)
{
    if (dir.isEmpty())
        return;
    QDir d(dir);
    if (!d.exists())
        return;
    for (const QString& name : d.entryList(QDir::Files | QDir::Hidden | QDir::System))
        d.remove(name);
    QDir().rmdir(dir);
}

} // namespace

std::optional<ScreenOpening> Hoteki_Unload(HotekiSnapshot& snap, const HotekiSettings& set,
                                           const HotekiCloseHooks& hooks, const QString& dbDir,
                                           const QString& terminal)
{
    removeWorkFolder(snap.s.DelTmpDir);
    const HotekiSettings now = hooks.Settings_Reload ? hooks.Settings_Reload() : set;
    if (snap.f.SSCommand1[2].Caption == QStringLiteral("再印字") && now.DeleteAfterPrint == 1) {
        int buttons = 256;
        if (Msg_Question(QStringLiteral("進捗画面から ") + snap.s.EditCarId +
                             QStringLiteral(" を削除しますか？"),
                         QStringLiteral("データ削除確認"), buttons) == AnsYes &&
            hooks.Delete_Job)
            hooks.Delete_Job();
    }
    // Only this terminal's marker: another terminal that opened meanwhile (guard off) keeps its own.
    PrintLock_Release(dbDir, terminal);
    if (!now.hokkaido() && snap.s.RegisterOnUnload == 1)
        return Screen_Opening<ScreenId::DaichoForm>({IssueBookMode::FromCertificate});
    return std::nullopt;
}

bool Hoteki_KeyDown(const HotekiSnapshot& snap, int keyCode)
{
    return keyCode == 27 && snap.f.PlannedDatePanelVisible;
}

ScreenOutcome<HotekiControl> Hoteki_Resize(HotekiSnapshot& snap, const HotekiSettings& set, bool minimized)
{
    HotekiState& s = snap.s;
    if (!set.hokkaido() || s.MinimizeToRegister == 0)
        return {};
    if (minimized) {
        if (s.RegisterHandOver != 0)
            return {}; // the register is open already
        s.RegisterHandOver = 1;
        s.RegisterShown = kTrue;
        return {
            ScreenEnd::Minimise, {}, Screen_Opening<ScreenId::DaichoForm>({IssueBookMode::FromCertificate})};
    }
    if (s.RegisterHandOver == 0)
        return {}; // restored before the register opened: nothing is printed yet
    s.RegisterHandOver = 0;
    s.MinimizeToRegister = 0;
    s.DeferredPrintDue = true;
    return {};
}

} // namespace lm::certificate
