/*
 * Holds the tests that menu commands run before they act, each answering whether the command may
 * go on. MenuPre_VehicleGet copies the board's selection into MainFormState, and the tests that
 * read the store use the id it left there. They read their row anew on each call and close the
 * databases before returning, so a caller must not count on a database staying open across them.
 * The remaining functions look at loaded screens or bring the line settings up to date.
 */
#include "app/menu_prereq.h"

#include "base/files.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "base/text_helpers.h"
#include "line/line_state.h"
#include "platform/env/prompter.h"
#include "platform/vb/vb.h"
#include "settings/mesinit_settings.h"
#include "settings/paths.h"
#include "settings/sysinit_settings.h"
#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/job_db.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

namespace lm::app
{

namespace
{
using lm::vb::kCrLf;
const QString kErrorTitle = QStringLiteral("ｴﾗｰﾒｯｾｰｼﾞ");
constexpr qint32 kTwoWheeled = 0x2000; // 進捗状況2: two-wheeled vehicle

// The close that ends every prerequisite test: databases closed, the board's grid focused again.
void closeAfterTest(MenuHost& host)
{
    AllDB_Close();
    if (host.boardIsActiveChild())
        host.board()->focusGrid();
}
} // namespace

// Tests bits of 進捗状況1 in the current row. Example: with mask 0xC0000000 and only 0x40000000 set,
// mode 1 passes and mode 0 fails. A row that cannot be read gives false, and so does a mode other
// than 0 or 1.
bool MenuPre_StepChk(MenuHost& host, quint32 mask, int mode, const QString& stepName,
                     std::optional<bool> refuseTwoWheeled)
{
    IndexRec rec;
    rec.車両ID = host.state().vehicle.id;
    int showMsg = -1;
    bool ok = Index_Access(0, rec, showMsg) == 0;
    // The two-wheeled test comes before the step test, so such a vehicle is refused even when its
    // steps are done. Leaving the argument out means no refusal.
    if (ok && refuseTwoWheeled.value_or(false) && (rec.進捗状況2 & kTwoWheeled) != 0) {
        Msg_Exclamation(QStringLiteral("この処理はオートバイに対応していません！"),
                        QStringLiteral("注意ﾒｯｾｰｼﾞ"));
        ok = false;
    } else if (ok) {
        // Cast to unsigned because the masks reach up to bit 31, the sign bit of the stored field.
        const quint32 done = quint32(rec.進捗状況1) & mask;
        const bool passed = (mode == 0 && done == mask) || (mode == 1 && done != 0);
        // An empty step name makes this a silent query, which callers use to choose between
        // branches.
        if (!passed && !stepName.isEmpty())
            Msg_Critical(stepName + QStringLiteral("を行って下さい。"), kErrorTitle);
        ok = passed;
    }
    closeAfterTest(host);
    return ok;
}

// True means go on. Mode 1 makes one mark of the mask enough to ask; when the silent test finds
// none, the reservation goes on unasked.
bool MenuPre_ReservedChk(MenuHost& host, quint32 mask)
{
    if (!MenuPre_StepChk(host, mask, 1, QString()))
        return true;
    const QString text = QStringLiteral("[") + host.state().vehicle.id +
                         QStringLiteral("] は既に検査予約済みです。") + kCrLf +
                         QStringLiteral("更に予約を実行すると､検査ライン側の予約画面に") + kCrLf +
                         QStringLiteral("複数の同一車両が表示される場合があります。") + kCrLf +
                         QStringLiteral("検査予約を行ないますか？");
    return Msg_Question(text, QStringLiteral("予約確認")) != AnsNo;
}

bool MenuPre_FormOpenChk(MenuHost& host, int silent, ScreenId screen)
{
    const Screen* form = host.loadedForm(screen);
    if (!form)
        return false;
    if (silent != 0)
        return true;
    // The work and parts masters share this screen id, so the message names both instead of the
    // window's title.
    if (screen == ScreenId::BSMstForm)
        Msg_Critical(QStringLiteral("作業マスターまたは部品マスターが既に実行されています｡") + kCrLf +
                         QStringLiteral("これらを同時に開く事はできません｡"),
                     kErrorTitle);
    else
        Msg_Critical(form->windowTitle() + QStringLiteral("は、既に実行されています｡ "), kErrorTitle);
    return true;
}

// True means that a board exists; the id taken from it is not tested for being empty. Without a
// board the state keeps the vehicle of an earlier call.
bool MenuPre_VehicleGet(MenuHost& host, int silent, bool newJob)
{
    BoardScreen* board = host.board();
    if (!board) {
        if (silent == 0)
            Msg_Critical(QStringLiteral("作業進捗を実行して下さい。"), kErrorTitle);
        return false;
    }
    MainFormState& st = host.state();
    if (newJob) {
        st.vehicle = {};
        st.CurCarIdDisp.clear();
    } else {
        st.CurCarIdDisp = board->currentCarIdDisp();
        // CurCarIdDisp keeps the id as the board shows it, while vehicle.id is the key for the
        // store. The two differ only for an old plate, whose fields are rearranged.
        st.vehicle.id =
            board->currentOldPlate() == 0 ? st.CurCarIdDisp : FixedField_Rearrange(st.CurCarIdDisp, true);
    }
    // Derived from the first four characters of the id; after a new job the id is empty, so the
    // flag becomes false.
    st.CurChukoShinki = st.vehicle.id.left(4) == QStringLiteral("中古新規");
    return true;
}

// Tries the vehicle's own 車種 row first and falls back to the car model master, using the codes of
// its 車両 row. When neither gives a kind, VehicleKind keeps its old value and the result is false.
bool MenuPre_VehicleKindGet(MenuHost& host)
{
    bool found = false;
    ShashuRec shashu;
    shashu.車両ID = host.state().vehicle.id;
    int quiet = 0;
    const DbResult r = Shashu_Access(0, shashu, quiet);
    if (r == 0) {
        host.state().VehicleKind = shashu.・種別;
        // Only result 4 leads to the fallback; any other non-zero result ends the search.
        found = true;
    } else if (r == 4) {
        SharyoRec sharyo;
        sharyo.車両ID = host.state().vehicle.id;
        int showMsg = -1;
        if (Sharyo_Access(0, sharyo, showMsg) == 0) {
            CarModelRec model;
            model.車種コード = sharyo.車種コード;
            model.型式指定 = sharyo.型式指定;
            model.類別区分 = sharyo.類別区分;
            showMsg = -1;
            if (CarModel_Lookup(CarModelRead, model, showMsg, sharyo.車種DB) == 0) {
                host.state().VehicleKind = model.・種別;
                found = true;
            }
        }
    }
    AllDB_Close();
    line::CommPopup_Hide();
    return found;
}

// Asks only when the row was read and 検査 is neither 0 nor 3. Otherwise, also after a failed read,
// the answer is AnsYes and the command goes on. Callers compare the result with AnsNo.
int PeriodicalInspectionMsg(MenuHost& host, const QString& label)
{
    SharyoRec rec;
    rec.車両ID = host.state().vehicle.id;
    int quiet = 0;
    int answer = AnsYes;
    if (Sharyo_Access(0, rec, quiet, QString(), 0) == 0 && rec.検査 != 0 && rec.検査 != 3) {
        int buttons = 4 + 256;
        answer = Msg_Question(QStringLiteral("この車両は点検で入庫しています｡") + kCrLf + label +
                                  QStringLiteral("を実行しますか？"),
                              label, buttons);
    }
    AllDB_Close();
    return answer;
}

void LineSettings_Refresh(MenuHost& host)
{
    host.state().MesIniFolder = settings::MesIni_Folder();
    settings::MesIni_ReloadWhenChanged();
}

bool OtherPc_Check(MenuHost& host)
{
    // Only LineCpu 5 depends on another PC, and a PC already known to be reachable needs no
    // reload.
    if (settings::sysIni().LineCpu() != 5 || settings::sysIni().OtherPcReachable)
        return true;
    // Reading the settings again renews OtherPcReachable, so a PC that has come up since is
    // accepted without a message.
    settings::SysIni_Read();
    if (settings::sysIni().OtherPcReachable)
        return true;
    if (host.links().Line_PcAbsentMsg)
        host.links().Line_PcAbsentMsg();
    return false;
}

} // namespace lm::app
