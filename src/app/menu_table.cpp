#include "app/menu_table.h"

#include "app/menu_commands.h"
#include "app/menu_prereq.h"
#include "base/messages.h"
#include "base/run_state.h"
#include "platform/env/prompter.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"

namespace lm::app
{

namespace
{

using S = Step;

QVector<Prereq> one(quint32 mask, int mode, const QString& name, bool refuseTwoWheeled = false)
{
    return {Prereq{mask, mode, name, refuseTwoWheeled}};
}

std::function<QVector<Prereq>()> fixed(quint32 mask, int mode, const QString& name, bool refuse = false)
{
    return [=] { return one(mask, mode, name, refuse); };
}

MenuItemDecl row(const QString& item, const QString& parent, const QString& caption, const QString& key = {})
{
    MenuItemDecl r;
    r.item = item;
    r.parent = parent;
    r.caption = caption;
    r.key = key;
    return r;
}

MenuItemDecl sub(const QString& item, const QString& parent, const QString& caption, bool sep = false)
{
    MenuItemDecl r = row(item, parent, caption);
    r.submenu = true;
    r.separatorBefore = sep;
    return r;
}

using Opening = std::function<ScreenOpening(MenuHost&, ScreenId)>;

// The opening of screen Id in `mode`, of its hand-over's mode type.
template <ScreenId Id> Opening inMode(decltype(HandOverOf<Id>{}.mode) mode)
{
    HandOverOf<Id> h{};
    h.mode = mode;
    return [h](MenuHost&, ScreenId) { return Screen_Opening<Id>(h); };
}

// A skeleton row.
MenuItemDecl cmd(const QString& item, const QString& parent, const QString& caption, const QString& key,
                 QVector<Step> steps, ScreenId screen, Opening opening = {})
{
    MenuItemDecl r = row(item, parent, caption, key);
    r.steps = std::move(steps);
    r.screen = screen;
    r.openingOf = std::move(opening);
    return r;
}

// A master or settings screen: open check, optional vehicle, opening.
MenuItemDecl plain(const QString& item, const QString& parent, const QString& caption, ScreenId screen,
                   Opening opening = {})
{
    return cmd(item, parent, caption, {}, {S::OpenCheck, S::VehicleOptional}, screen, std::move(opening));
}

MenuItemDecl special(const QString& item, const QString& parent, const QString& caption, const QString& key,
                     std::function<void(MenuHost&, const MenuItemDecl&)> handler)
{
    MenuItemDecl r = row(item, parent, caption, key);
    r.handler = std::move(handler);
    return r;
}

MenuItemDecl sep(MenuItemDecl r)
{
    r.separatorBefore = true;
    return r;
}

MenuItemDecl& labelled(MenuItemDecl& r, const QString& label)
{
    r.label = label;
    return r;
}

// The completion-print prerequisites of the record book (completion print and print all).
QVector<Prereq> recordBookCompletion()
{
    const bool twoWheelOk = settings::prtIni().NirinLayoutExists;
    QVector<Prereq> p;
    if (settings::sysIni().EcoCsvOut() != 0)
        p << Prereq{0x2, 0, QStringLiteral("装備入力"), !twoWheelOk};
    else
        p << Prereq{0x102, 0, QStringLiteral("装備入力と測定キー"), !twoWheelOk};
    p << Prereq{0xC0000000u, 1, QStringLiteral("測定"), false};
    return p;
}

MenuItemDecl recordBook(const QString& item, const QString& caption, BookMode mode, bool completion,
                        std::function<QVector<Prereq>()> prereqs)
{
    MenuItemDecl r = row(item, QStringLiteral("mnuPrint_A"), caption);
    r.steps = completion
                  ? QVector<Step>{S::OpenCheck, S::Vehicle, S::Periodic, S::LineRefresh, S::Prerequisite}
                  : QVector<Step>{S::OpenCheck, S::Vehicle, S::Prerequisite};
    r.openChecks = {ScreenId::KirokuboForm, ScreenId::KirokuboNewForm};
    r.screenOf = [] { return Book_Screen(settings::prtIni().KirokuboVersion()); };
    r.prereqsOf = std::move(prereqs);
    r.openingOf = [mode](MenuHost&, ScreenId screen) { return Book_Opening(screen, BookOpen{mode}); };
    return r;
}

QVector<MenuItemDecl> buildTable()
{
    QVector<MenuItemDecl> t;
    const QString in = QStringLiteral("mnuInput");
    const auto soubi = [](MenuHost& h) { h.state().SoubiActive = true; };

    // 入力
    t << cmd(QStringLiteral("mnuInput_A"), in, QStringLiteral("同一性入力(&A)"), QStringLiteral("Shift+F1"),
             {S::OpenCheck, S::Vehicle}, ScreenId::DoitForm,
             inMode<ScreenId::DoitForm>(IntakeMode::Identity));
    {
        MenuItemDecl r =
            cmd(QStringLiteral("mnuInput_B"), in, QStringLiteral("装備入力(&B)"), QStringLiteral("Shift+F2"),
                {S::OpenCheck, S::Vehicle, S::LineRefresh, S::Prerequisite}, ScreenId::SoubiForm,
                inMode<ScreenId::SoubiForm>(EquipmentMode::Entry));
        r.prereqsOf = fixed(0x1, 0, QStringLiteral("同一性入力"));
        r.beforeOpen = soubi;
        t << r;
        r = cmd(QStringLiteral("mnuInput_C"), in, QStringLiteral("装備送信(&C)"), QStringLiteral("Shift+F3"),
                {S::OpenCheck, S::Vehicle, S::Prerequisite}, ScreenId::SoubiForm,
                inMode<ScreenId::SoubiForm>(EquipmentMode::Send));
        r.prereqsOf = fixed(0x2, 0, QStringLiteral("装備入力"), true);
        r.beforeOpen = soubi;
        t << r;
    }
    const struct {
        const char* item;
        const char* caption;
        const char* key;
        quint32 mask;
        const char* step;
        SheetMode input;
    } seibi[] = {{"mnuInput_D", "作業指示(&D)", "Shift+F4", 0x20, "入検目視", SheetMode::WorkInstructions},
                 {"mnuInput_E", "交換部品(&E)", "Shift+F5", 0x1, "同一性入力", SheetMode::ReplacementParts},
                 {"mnuInput_F", "目視入力(&F)", "Shift+F6", 0x20, "入検目視", SheetMode::VisualInspection},
                 {"mnuInput_G", "整備結果(&G)", "Shift+F7", 0x20, "入検目視", SheetMode::MaintenanceResults}};
    for (const auto& s : seibi) {
        MenuItemDecl r =
            cmd(QString::fromUtf8(s.item), in, QString::fromUtf8(s.caption), QString::fromUtf8(s.key),
                {S::EcrbGuard, S::OpenCheck, S::Vehicle, S::Prerequisite}, ScreenId::SeibiForm,
                inMode<ScreenId::SeibiForm>(s.input));
        r.prereqsOf = fixed(s.mask, 0, QString::fromUtf8(s.step), true);
        t << r;
    }
    t << sub(QStringLiteral("mnuInput_H"), in, QStringLiteral("検査予約(&H)"), true);
    t << sub(QStringLiteral("mnuInput_H1"), QStringLiteral("mnuInput_H"), QStringLiteral("完成検査(&1)"));
    t << special(QStringLiteral("mnuInput_H11"), QStringLiteral("mnuInput_H1"), QStringLiteral("全予約(&1)"),
                 QStringLiteral("Shift+F8"),
                 [](MenuHost& h, const MenuItemDecl&) { ReserveAll_Run(h, true); });
    const auto single = [](const char* item, const char* parent, const char* caption, const char* label,
                           ReservationKind kind, bool retest, bool completion) {
        MenuItemDecl r = row(QString::fromUtf8(item), QString::fromUtf8(parent), QString::fromUtf8(caption));
        r.steps = {S::LineGuard, S::OpenCheck,   S::Vehicle,      S::Periodic,
                   S::OtherPc,   S::LineRefresh, S::Prerequisite, S::Reserved};
        r.screen = ScreenId::ApointForm;
        r.openingOf = inMode<ScreenId::ApointForm>(kind);
        r.label = QString::fromUtf8(label);
        if (retest) {
            const quint32 failMark = completion ? 0x80000000u : 0x20000000u;
            const QString title =
                completion ? QStringLiteral("完成検査-再検予約") : QStringLiteral("前検査-再検予約");
            r.check = [failMark, title](MenuHost& h) { return Retest_FailMarkChk(h, failMark, title); };
        } else {
            r.prereqsOf = fixed(0x2, 0, QStringLiteral("装備入力"));
        }
        return r;
    };
    t << single("mnuInput_H12", "mnuInput_H1", "単独予約(&2)", "完成検査単独予約",
                ReservationKind::Completion, false, true);
    t << single("mnuInput_H13", "mnuInput_H1", "再検予約(&3)", "完成検査再予約",
                ReservationKind::CompletionRetest, true, true);
    t << sub(QStringLiteral("mnuInput_H2"), QStringLiteral("mnuInput_H"), QStringLiteral("前検査(&2)"));
    t << special(QStringLiteral("mnuInput_H21"), QStringLiteral("mnuInput_H2"), QStringLiteral("全予約(&1)"),
                 {}, [](MenuHost& h, const MenuItemDecl&) { ReserveAll_Run(h, false); });
    t << single("mnuInput_H22", "mnuInput_H2", "単独予約(&2)", "前検査単独予約",
                ReservationKind::PreInspection, false, false);
    t << single("mnuInput_H23", "mnuInput_H2", "再検予約(&3)", "前検査再予約",
                ReservationKind::PreInspectionRetest, true, false);
    t << special(QStringLiteral("mnuInput_H3"), QStringLiteral("mnuInput_H"), QStringLiteral("予約ｷｬﾝｾﾙ(&3)"),
                 {}, [](MenuHost& h, const MenuItemDecl&) { ReserveCancel_Run(h); });
    {
        MenuItemDecl r =
            cmd(QStringLiteral("mnuInput_I"), in, QStringLiteral("測定ｷｰ(&I)"), QStringLiteral("Shift+F9"),
                {S::EcrbGuard, S::OpenCheck, S::Vehicle, S::Periodic, S::LineRefresh, S::Prerequisite},
                ScreenId::SokkeyForm, inMode<ScreenId::SokkeyForm>(KeysMode::Menu));
        r.prereqsOf = fixed(0x2, 0, QStringLiteral("装備入力"));
        r.label = QStringLiteral("測定キー入力");
        t << r;
    }
    t << special(QStringLiteral("mnuInput_J"), in, QStringLiteral("検査ﾗｲﾝ校正(&J)"), {},
                 [](MenuHost& h, const MenuItemDecl&) { Calibration_Run(h); });
    t << sep(special(QStringLiteral("mnuInput_K"), in, QStringLiteral("車番変更(&K)"),
                     QStringLiteral("Shift+F11"),
                     [](MenuHost& h, const MenuItemDecl&) { NumberChange_Run(h); }));
    t << sep(cmd(QStringLiteral("mnuInput_L"), in, QStringLiteral("入庫予約(&L)"),
                 QStringLiteral("Shift+F12"), {S::OpenCheck, S::Vehicle}, ScreenId::ReserveMainForm));

    // 表示
    const QString disp = QStringLiteral("mnuDisp");
    t << special(QStringLiteral("mnuDisp_A"), disp, QStringLiteral("作業進捗(&A)"), QStringLiteral("Ctrl+F1"),
                 [](MenuHost& h, const MenuItemDecl&) {
                     if (!MenuPre_FormOpenChk(h, 1, ScreenId::ProgressForm)) {
                         h.hourglass();
                         h.loadForm(ScreenOpening(ScreenId::ProgressForm));
                     }
                 });
    {
        MenuItemDecl r =
            cmd(QStringLiteral("mnuDisp_B"), disp, QStringLiteral("検査結果(&B)"), QStringLiteral("Ctrl+F2"),
                {S::OpenCheck, S::Vehicle, S::LineRefresh, S::Prerequisite}, ScreenId::ResultForm);
        r.prereqsOf = [] {
            return settings::sysIni().NoLineLink ? one(0x2, 0, QStringLiteral("装備入力"))
                                                 : one(0xF0000000u, 1, QStringLiteral("測定"));
        };
        t << r;
    }
    const char* karte[] = {"カルテ 顧客車両情報(&C)", "カルテ 整備歴(&D)", "カルテ 検査歴(&E)"};
    const ChartMode pages[] = {ChartMode::All, ChartMode::Inspection, ChartMode::Maintenance};
    for (int i = 0; i < 3; ++i) {
        MenuItemDecl r =
            cmd(QStringLiteral("mnuDisp_%1").arg(QChar(u'C' + i)), disp, QString::fromUtf8(karte[i]),
                QStringLiteral("Ctrl+F%1").arg(3 + i), {S::OpenCheck, S::LineRefresh}, ScreenId::KarteForm,
                inMode<ScreenId::KarteForm>(pages[i]));
        r.boardUntouched = true;
        r.separatorBefore = i == 0;
        t << r;
    }
    {
        MenuItemDecl r = cmd(QStringLiteral("mnuDisp_F"), disp, QStringLiteral("後日整備(&F)"),
                             QStringLiteral("Ctrl+F6"), {S::OpenCheck}, ScreenId::AfterMenteForm);
        r.separatorBefore = true;
        r.boardUntouched = true;
        r.screenOf = [] {
            const auto& p = settings::prtIni();
            if (p.VintraMode() == 0)
                return ScreenId::AfterMenteForm;
            return p.SindanLimit() == 1 ? ScreenId::AftMent7y0Form1 : ScreenId::AftMent7y0Form2;
        };
        t << r;
    }
    t << sep(special(QStringLiteral("mnuDisp_G"), disp, QStringLiteral("外部ｼｽﾃﾑ通信ﾛｸﾞ(&G)"),
                     QStringLiteral("Ctrl+F7"), [](MenuHost& h, const MenuItemDecl&) { HostLog_Show(h); }));

    // 印字
    const QString pr = QStringLiteral("mnuPrint");
    t << sub(QStringLiteral("mnuPrint_A"), pr, QStringLiteral("指定整備記録簿(&A)"));
    t << recordBook(
        QStringLiteral("mnuPrint_A1"), QStringLiteral("入検印字(&1)"), BookMode::Entry, false,
        [] { return one(0x1, 0, QStringLiteral("同一性入力"), !settings::prtIni().NirinLayoutExists); });
    {
        MenuItemDecl r = recordBook(QStringLiteral("mnuPrint_A2"), QStringLiteral("完検印字(&2)"),
                                    BookMode::Completion, true, recordBookCompletion);
        t << labelled(r, QStringLiteral("記録簿完検印字"));
    }
    t << recordBook(QStringLiteral("mnuPrint_A3"), QStringLiteral("部品印字(&3)"), BookMode::Parts, false,
                    fixed(0x10, 0, QStringLiteral("交換部品入力"), true));
    {
        MenuItemDecl r = recordBook(
            QStringLiteral("mnuPrint_A4"), QStringLiteral("一括印字(&4)"), BookMode::AllInOne, true, [] {
                const int hhc = settings::sysIni().HhcType();
                return hhc == 5 || hhc == 6 ? QVector<Prereq>{} : recordBookCompletion();
            });
        t << labelled(r, QStringLiteral("記録簿一括印字"));
    }
    {
        MenuItemDecl r = cmd(QStringLiteral("mnuPrint_B"), pr, QStringLiteral("作業指示書(&B)"), {},
                             {S::OpenCheck, S::Vehicle, S::Prerequisite}, ScreenId::SijiprtForm,
                             inMode<ScreenId::SijiprtForm>(InstructionPrint::Menu));
        r.prereqsOf = fixed(0x8, 0, QStringLiteral("作業指示入力"), true);
        t << r;
        r = cmd(QStringLiteral("mnuPrint_C"), pr, QStringLiteral("重量税納付書(&C)"), {},
                {S::Vehicle, S::VehicleKind, S::OpenCheck, S::Periodic, S::Prerequisite},
                ScreenId::JuryoForm);
        r.separatorBefore = true;
        r.prereqsOf = fixed(0x1, 0, QStringLiteral("同一性入力"));
        r.openingOf = [](MenuHost& h, ScreenId) {
            return Screen_Opening<ScreenId::JuryoForm>(
                {h.state().VehicleKind == 2 ? WeightTaxMode::Light : WeightTaxMode::Registered});
        };
        r.label = QStringLiteral("重量税納付書印字");
        t << r;
    }
    t << special(QStringLiteral("mnuPrint_D"), pr, QStringLiteral("重量税印紙集計表(&D)"), {},
                 [](MenuHost& h, const MenuItemDecl&) { StampTally_Run(h); });
    t << special(QStringLiteral("mnuPrint_E"), pr, QStringLiteral("継続検査申請書(&E)"), {},
                 [](MenuHost& h, const MenuItemDecl&) { OcrApplication_Run(h); });
    {
        MenuItemDecl r = cmd(QStringLiteral("mnuPrint_F"), pr, QStringLiteral("自賠責保険申込書(&F)"), {},
                             {S::OpenCheck, S::Vehicle, S::Prerequisite, S::Periodic}, ScreenId::HokprtForm);
        r.prereqsOf = fixed(0x1, 0, QStringLiteral("同一性入力"));
        r.label = QStringLiteral("自賠責保険印字");
        t << r;
    }
    t << cmd(QStringLiteral("mnuPrint_G"), pr, QStringLiteral("自賠責保険料集計表(&G)"), {},
             {S::OpenCheck, S::VehicleOptional}, ScreenId::HokListForm);
    t << sep(special(QStringLiteral("mnuPrint_N"), pr, QStringLiteral("e-JIBAI メニュー(&N)"), {},
                     [](MenuHost& h, const MenuItemDecl&) { EJibaiMenu_Run(h); }));
    t << sep(special(QStringLiteral("mnuPrint_H"), pr, QStringLiteral("保安基準適合証(&H)"), {},
                     [](MenuHost& h, const MenuItemDecl&) { Hoteki_Run(h); }));
    t << cmd(QStringLiteral("mnuPrint_I"), pr, QStringLiteral("保適交付簿(&I)"), {},
             {S::OpenCheck, S::VehicleOptional}, ScreenId::DaichoForm,
             inMode<ScreenId::DaichoForm>(IssueBookMode::Menu));
    t << cmd(QStringLiteral("mnuPrint_J"), pr, QStringLiteral("保適交付実績報告書(&J)"), {},
             {S::OpenCheck, S::VehicleOptional}, ScreenId::HtkReportForm);
    t << sep(special(QStringLiteral("mnuPrint_K"), pr, QStringLiteral("愛車診断書(&K)"), {},
                     [](MenuHost& h, const MenuItemDecl&) { Diagnosis_Run(h); }));
    t << cmd(QStringLiteral("mnuPrint_L"), pr, QStringLiteral("ﾀﾞｲﾚｸﾄﾒｰﾙ(&L)"), {},
             {S::OpenCheck, S::VehicleOptional}, ScreenId::DMPrtForm);
    t << sep(cmd(QStringLiteral("mnuPrint_M"), pr, QStringLiteral("概算見積書(&M)"), {},
                 {S::OpenCheck, S::VehicleOptional}, ScreenId::MitsumoriForm));
    t << sep(special(QStringLiteral("mnuPrint_O"), pr, QStringLiteral("検査中車両写真(&O)"), {},
                     [](MenuHost& h, const MenuItemDecl&) { Photo_Run(h); }));

    // ﾏｽﾀｰ
    const QString mst = QStringLiteral("mnuMst");
    t << special(QStringLiteral("mnuMst_A"), mst, QStringLiteral("顧客(&A)"), {},
                 [](MenuHost& h, const MenuItemDecl&) { CustomerMaster_Run(h); });
    t << plain(QStringLiteral("mnuMst_B"), mst, QStringLiteral("住所(&B)"), ScreenId::AdrMstForm);
    t << special(QStringLiteral("mnuMst_C"), mst, QStringLiteral("車種(&C)"), {},
                 [](MenuHost& h, const MenuItemDecl& r) { CarMaster_Run(h, r); });
    {
        MenuItemDecl r =
            plain(QStringLiteral("mnuMst_D"), mst, QStringLiteral("作業指示(&D)"), ScreenId::BSMstForm);
        r.openingOf = [](MenuHost& h, ScreenId) {
            const bool instructions =
                h.itemCaption(QStringLiteral("mnuMst_D")).contains(QStringLiteral("作業指示"));
            return Screen_Opening<ScreenId::BSMstForm>(
                {instructions ? ItemMasterKind::Instructions : ItemMasterKind::Requests});
        };
        t << r;
    }
    t << plain(QStringLiteral("mnuMst_E"), mst, QStringLiteral("交換部品(&E)"), ScreenId::BSMstForm,
               inMode<ScreenId::BSMstForm>(ItemMasterKind::Parts));
    const ScreenId other = ScreenId::OtherMstForm;
    const auto kind = [](OtherMasterKind k) { return inMode<ScreenId::OtherMstForm>(k); };
    t << plain(QStringLiteral("mnuMst_F"), mst, QStringLiteral("陸運支局名(&F)"), other,
               kind(OtherMasterKind::Bureau));
    t << plain(QStringLiteral("mnuMst_G"), mst, QStringLiteral("車名(&G)"), other,
               kind(OtherMasterKind::CarName));
    t << plain(QStringLiteral("mnuMst_H"), mst, QStringLiteral("車体形状(&H)"), other,
               kind(OtherMasterKind::BodyShape));
    t << plain(QStringLiteral("mnuMst_I"), mst, QStringLiteral("ﾃﾞｨｰﾗｰ(所有者)(&I)"), other,
               kind(OtherMasterKind::Dealer));
    t << sub(QStringLiteral("mnuMst_J"), mst, QStringLiteral("重量税(&J)"));
    t << plain(QStringLiteral("mnuMst_J1"), QStringLiteral("mnuMst_J"), QStringLiteral("エコカー(&1)"), other,
               kind(OtherMasterKind::TaxEcoCar));
    t << plain(QStringLiteral("mnuMst_J2"), QStringLiteral("mnuMst_J"), QStringLiteral("エコカー以外(&2)"),
               other, kind(OtherMasterKind::TaxOther));
    t << plain(QStringLiteral("mnuMst_J3"), QStringLiteral("mnuMst_J"), QStringLiteral("13年経過(&3)"), other,
               kind(OtherMasterKind::Tax13Years));
    t << plain(QStringLiteral("mnuMst_J4"), QStringLiteral("mnuMst_J"), QStringLiteral("18年経過(&4)"), other,
               kind(OtherMasterKind::Tax18Years));
    t << sub(QStringLiteral("mnuMst_K"), mst, QStringLiteral("自賠責保険(&K)"));
    t << plain(QStringLiteral("mnuMst_K1"), QStringLiteral("mnuMst_K"),
               QStringLiteral("e-JIBAI 車種ｺｰﾄﾞ(&1)"), other, kind(OtherMasterKind::InsuranceCarCode));
    t << plain(QStringLiteral("mnuMst_K2"), QStringLiteral("mnuMst_K"),
               QStringLiteral("e-JIBAI 保険会社(&2)"), other, kind(OtherMasterKind::InsuranceCompany));
    t << plain(QStringLiteral("mnuMst_K3"), QStringLiteral("mnuMst_K"), QStringLiteral("使用の本拠地(&3)"),
               other, kind(OtherMasterKind::BaseOfUse));
    t << plain(QStringLiteral("mnuMst_K4"), QStringLiteral("mnuMst_K"), QStringLiteral("特殊用途(&4)"), other,
               kind(OtherMasterKind::SpecialUse));
    t << plain(QStringLiteral("mnuMst_L"), mst, QStringLiteral("受付店舗(&L)"), other,
               kind(OtherMasterKind::Store));
    t << plain(QStringLiteral("mnuMst_M"), mst, QStringLiteral("受付者(&M)"), other,
               kind(OtherMasterKind::Receptionist));
    t << plain(QStringLiteral("mnuMst_N"), mst, QStringLiteral("ｾｯﾄ(&N)"), ScreenId::SetMstForm);
    t << plain(QStringLiteral("mnuMst_O"), mst, QStringLiteral("目視検査項目(&O)"), ScreenId::BSMstForm,
               inMode<ScreenId::BSMstForm>(ItemMasterKind::VisualItems));
    t << plain(QStringLiteral("mnuMst_P"), mst, QStringLiteral("検査員(&P)"), other,
               kind(OtherMasterKind::Inspector));
    t << plain(QStringLiteral("mnuMst_Q"), mst, QStringLiteral("整備主任者(&Q)"), other,
               kind(OtherMasterKind::Chief));
    t << sub(QStringLiteral("mnuMst_R"), mst, QStringLiteral("整備料金(&R)"));
    t << sub(QStringLiteral("mnuMst_R1"), QStringLiteral("mnuMst_R"), QStringLiteral("各種名称(&1)"));
    const char* names[] = {"部品名(&1)",     "運転条件(&2)", "車格名称(&3)",
                           "難易度名称(&4)", "点検者名(&5)", "部品単位(&H6)"};
    for (int i = 0; i < 6; ++i)
        t << plain(QStringLiteral("mnuMst_R1%1").arg(i + 1), QStringLiteral("mnuMst_R1"),
                   QString::fromUtf8(names[i]), ScreenId::SKRMst1Form,
                   inMode<ScreenId::SKRMst1Form>(ServiceNameKind(i)));
    t << plain(QStringLiteral("mnuMst_R2"), QStringLiteral("mnuMst_R"), QStringLiteral("交換時期(&2)"),
               ScreenId::SKRMst2Form, inMode<ScreenId::SKRMst2Form>(ServiceTableKind::ReplacementTime));
    t << plain(QStringLiteral("mnuMst_R3"), QStringLiteral("mnuMst_R"), QStringLiteral("部品代金(&3)"),
               ScreenId::SKRMst2Form, inMode<ScreenId::SKRMst2Form>(ServiceTableKind::PartPrice));
    t << plain(QStringLiteral("mnuMst_R4"), QStringLiteral("mnuMst_R"), QStringLiteral("作業時間(&4)"),
               ScreenId::SKRMst2Form, inMode<ScreenId::SKRMst2Form>(ServiceTableKind::WorkTime));
    t << sub(QStringLiteral("mnuMst_S"), mst, QStringLiteral("概算見積(&S)"));
    t << plain(QStringLiteral("mnuMst_S1"), QStringLiteral("mnuMst_S"), QStringLiteral("各種設定(&1)"),
               ScreenId::MitsumoriSetForm);
    t << plain(QStringLiteral("mnuMst_S2"), QStringLiteral("mnuMst_S"), QStringLiteral("見積書削除(&2)"),
               ScreenId::MitsumoriDelForm);
    t << plain(QStringLiteral("mnuMst_T"), mst, QStringLiteral("各種変換(車名・車体形状)(&T)"),
               ScreenId::NameCorrectForm);
    t << sep(special(QStringLiteral("mnuMst_U"), mst, QStringLiteral("最適化(&U)"), {},
                     [](MenuHost& h, const MenuItemDecl&) { OptimizeRepair_Run(h, true); }));
    t << special(QStringLiteral("mnuMst_V"), mst, QStringLiteral("修復(&V)"), {},
                 [](MenuHost& h, const MenuItemDecl&) { OptimizeRepair_Run(h, false); });
    t << sep(
        plain(QStringLiteral("mnuMst_W"), mst, QStringLiteral("パスワード(&W)"), ScreenId::PwdSettingForm));

    // ｵﾌﾟｼｮﾝ
    const QString opt = QStringLiteral("mnuOpt");
    t << special(QStringLiteral("mnuOpt_A"), opt, QStringLiteral("動作環境(&A)"), {},
                 [](MenuHost& h, const MenuItemDecl&) { SysIniForm_Run(h); });
    t << sub(QStringLiteral("mnuOpt_B"), opt, QStringLiteral("印字環境(&B)"));
    t << plain(QStringLiteral("mnuOpt_B1"), QStringLiteral("mnuOpt_B"), QStringLiteral("基本設定(&1)"),
               ScreenId::PrtIniForm1);
    t << plain(QStringLiteral("mnuOpt_B1A"), QStringLiteral("mnuOpt_B"), QStringLiteral("継続検査関連(&A)"),
               ScreenId::PrtIniForm1A);
    t << plain(QStringLiteral("mnuOpt_B1B"), QStringLiteral("mnuOpt_B"), QStringLiteral("保適関連(&B)"),
               ScreenId::PrtIniForm1B);
    t << plain(QStringLiteral("mnuOpt_B1C"), QStringLiteral("mnuOpt_B"),
               QStringLiteral("重量税・自賠責・SK関連(&C)"), ScreenId::PrtIniForm1C);
    t << plain(QStringLiteral("mnuOpt_B2"), QStringLiteral("mnuOpt_B"), QStringLiteral("用紙ｻｲｽﾞ設定(&2)"),
               ScreenId::PrtIniForm2);
    const auto lineEditor = [](const QString& item, const QString& parent, const QString& caption,
                               ScreenId screen) {
        return cmd(item, parent, caption, {}, {S::OpenCheck, S::LineRefresh, S::VehicleOptional}, screen);
    };
    t << sub(QStringLiteral("mnuOpt_C"), opt, QStringLiteral("計測環境(&C)"));
    t << lineEditor(QStringLiteral("mnuOpt_C1"), QStringLiteral("mnuOpt_C"), QStringLiteral("計測条件(&1)"),
                    ScreenId::MeasIniForm1);
    t << lineEditor(QStringLiteral("mnuOpt_C2"), QStringLiteral("mnuOpt_C"), QStringLiteral("基準値設定(&2)"),
                    ScreenId::MeasIniForm2);
    t << sub(QStringLiteral("mnuOpt_D"), opt, QStringLiteral("損保関係(&D)"));
    t << plain(QStringLiteral("mnuOpt_D1"), QStringLiteral("mnuOpt_D"), QStringLiteral("自賠責保険料(&1)"),
               ScreenId::SonpoMstForm, inMode<ScreenId::SonpoMstForm>(InsurancePage::Premiums));
    t << plain(QStringLiteral("mnuOpt_D2"), QStringLiteral("mnuOpt_D"),
               QStringLiteral("使用本拠地/手数料設定(&2)"), ScreenId::SonpoMstForm,
               inMode<ScreenId::SonpoMstForm>(InsurancePage::BaseAndFees));
    t << plain(QStringLiteral("mnuOpt_D3"), QStringLiteral("mnuOpt_D"), QStringLiteral("損保会社名設定(&3)"),
               ScreenId::SonpoMstForm, inMode<ScreenId::SonpoMstForm>(InsurancePage::Insurers));
    t << sub(QStringLiteral("mnuOpt_E"), opt, QStringLiteral("ﾒｰﾙ環境(&E)"));
    t << plain(QStringLiteral("mnuOpt_E1"), QStringLiteral("mnuOpt_E"), QStringLiteral("DM送信設定(&1)"),
               ScreenId::MailIniForm, inMode<ScreenId::MailIniForm>(MailPage::DirectMail));
    t << plain(QStringLiteral("mnuOpt_E2"), QStringLiteral("mnuOpt_E"), QStringLiteral("予約受信設定(&2)"),
               ScreenId::MailIniForm, inMode<ScreenId::MailIniForm>(MailPage::Reservations));
    t << lineEditor(QStringLiteral("mnuOpt_F"), opt, QStringLiteral("各種関連付け(&F)"),
                    ScreenId::CodeDefForm);
    t << plain(QStringLiteral("mnuOpt_G"), opt, QStringLiteral("部品関連付け(&G)"), ScreenId::BuhinDefForm);
    t << plain(QStringLiteral("mnuOpt_H"), opt, QStringLiteral("部品交換時期(&H) Vintra用"),
               ScreenId::BuhinTermForm);

    // ﾍﾙﾌﾟ
    const QString help = QStringLiteral("mnuHelp");
    t << special(QStringLiteral("mnuHelp_C"), help, QStringLiteral("ﾍﾙﾌﾟ(&C)"), QStringLiteral("F1"),
                 [](MenuHost&, const MenuItemDecl&) {});
    t << sep(
        plain(QStringLiteral("mnuHelp_A"), help, QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報(&A)"), ScreenId::VersionForm));
    t << sep(special(QStringLiteral("mnuHelp_B"), help, QStringLiteral("ﾘﾓｰﾄ接続待ち(&B)"), {},
                     [](MenuHost&, const MenuItemDecl&) { RemoteSupport_Run(); }));
    t << sep(special(QStringLiteral("mnuHelp_X"), help, QStringLiteral("ﾙﾒｽﾀｼｽﾃﾑの終了(&X)"), {},
                     [](MenuHost& h, const MenuItemDecl&) { h.unloadMain(); }));
    return t;
}

} // namespace

QVector<std::pair<QString, QString>> MainMenus()
{
    return {{QStringLiteral("mnuInput"), QStringLiteral("入力(&I)")},
            {QStringLiteral("mnuDisp"), QStringLiteral("表示(&D)")},
            {QStringLiteral("mnuPrint"), QStringLiteral("印字(&P)")},
            {QStringLiteral("mnuMst"), QStringLiteral("ﾏｽﾀｰ(&M)")},
            {QStringLiteral("mnuOpt"), QStringLiteral("ｵﾌﾟｼｮﾝ(&O)")},
            {QStringLiteral("mnuHelp"), QStringLiteral("ﾍﾙﾌﾟ(&H)")}};
}

const QVector<MenuItemDecl>& MenuTable()
{
    static const QVector<MenuItemDecl> table = buildTable();
    return table;
}

const MenuItemDecl* MenuItem_Find(const QString& item)
{
    for (const MenuItemDecl& r : MenuTable())
        if (r.item == item)
            return &r;
    return nullptr;
}

} // namespace lm::app

namespace lm::app
{

bool MenuCommand_Open(MenuHost& host, const ScreenOpening& opening, bool boardUntouched,
                      const BoardHandOff& handOff)
{
    host.hourglass();
    if (!boardUntouched && host.board())
        host.setBoardWindowState(1);
    // The screen opens on the vehicle the board handed, else on the one the command works on.
    BoardHandOff opened = handOff;
    if (opened.vehicle.isNone() && !opened.newJob)
        opened.vehicle = host.state().vehicle;
    return host.loadForm(Screen_HandedOff(opening, opened));
}

bool MenuCommand_RunSkeleton(MenuHost& host, const MenuItemDecl& row, const BoardHandOff& handOff)
{
    const ScreenId screen = row.screenOf ? row.screenOf() : *row.screen;
    // A vehicle the board handed (its search's pick) is the one the command works on.
    if (!handOff.vehicle.isNone())
        host.state().vehicle = handOff.vehicle;
    const QVector<ScreenId> openChecks =
        row.openChecks.isEmpty() ? QVector<ScreenId>{screen} : row.openChecks;
    const auto& hooks = host.links();
    for (const Step step : row.steps) {
        switch (step) {
        case Step::EcrbGuard:
            if (hooks.ECRB_BusyGuard && hooks.ECRB_BusyGuard())
                return false;
            break;
        case Step::LineGuard:
            if (hooks.Comm_BusyChk && hooks.Comm_BusyChk())
                return false;
            break;
        case Step::OpenCheck:
            for (const ScreenId form : openChecks)
                if (MenuPre_FormOpenChk(host, 0, form))
                    return false;
            break;
        case Step::Vehicle:
            if (!MenuPre_VehicleGet(host, 0, handOff.newJob))
                return false;
            break;
        case Step::VehicleOptional:
            MenuPre_VehicleGet(host, 1, handOff.newJob);
            break;
        case Step::Periodic:
            if (PeriodicalInspectionMsg(host, row.label) == AnsNo)
                return false;
            break;
        case Step::OtherPc:
            if (!OtherPc_Check(host))
                return false;
            break;
        case Step::LineRefresh:
            LineSettings_Refresh(host);
            break;
        case Step::Prerequisite:
            if (row.check) {
                if (!row.check(host))
                    return false;
                break;
            }
            if (row.prereqsOf)
                for (const Prereq& p : row.prereqsOf())
                    if (!MenuPre_StepChk(host, p.mask, p.mode, p.stepName, p.refuseTwoWheeled))
                        return false;
            break;
        case Step::Reserved:
            if (!MenuPre_ReservedChk(host, 0xFC00))
                return false;
            break;
        case Step::VehicleKind:
            if (!MenuPre_VehicleKindGet(host))
                return false;
            break;
        }
    }
    if (row.beforeOpen)
        row.beforeOpen(host);
    const ScreenOpening opening = row.openingOf ? row.openingOf(host, screen) : ScreenOpening(screen);
    return MenuCommand_Open(host, opening, row.boardUntouched, handOff);
}

void MenuCommand_Run(MenuHost& host, const MenuItemDecl& row, const BoardHandOff& handOff)
{
    if (row.submenu)
        return;
    if (row.handler)
        row.handler(host, row);
    else
        MenuCommand_RunSkeleton(host, row, handOff);
}

bool MenuCommand_Run(MenuHost& host, const QString& item, const BoardHandOff& handOff)
{
    const MenuItemDecl* row = MenuItem_Find(item);
    if (!row)
        return false;
    MenuCommand_Run(host, *row, handOff);
    return true;
}

} // namespace lm::app
