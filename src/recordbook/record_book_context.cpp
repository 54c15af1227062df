#include "recordbook/record_book_context.h"

#include "base/config_paths.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/paths.h"
#include "settings/prtinit_keys.h"
#include "settings/prtinit_settings.h"
#include "settings/sysinit_settings.h"
#include "store/daicho_table.h"
#include "store/db_error.h"
#include "store/hoken_table.h"
#include "store/kensa_access.h"
#include "store/sagyo_buhin_table.h"
#include "store/shashu_table.h"
#include "vehicle/vehicle_id.h"

namespace lm::recordbook
{

namespace
{

// A [印字条件1] value by key name: its number (a text key read as a number); 0 when the key is unknown.
int cond1Int(const QString& key)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const qsizetype i = p.PrtIniKey1.indexOf(key);
    if (i < 0 || i >= p.cond1.I.size())
        return 0;
    const QString& text = p.cond1.S[i];
    return text.isEmpty() ? p.cond1.I[i] : int(vb::Val(text));
}

QString cond1Text(const QString& key)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const qsizetype i = p.PrtIniKey1.indexOf(key);
    return i < 0 || i >= p.cond1.S.size() ? QString() : p.cond1.S[i];
}

// A [印字条件2] number by key name; `fallback` when the key is unknown.
int cond2Int(const QString& key, int fallback)
{
    const settings::PrtIniSettings& p = settings::prtIni();
    const qsizetype i = p.PrtIniKey2.indexOf(key);
    return i < 0 || i >= p.cond2.I.size() ? fallback : p.cond2.I[i];
}

int sysKey(const QString& key)
{
    const settings::SysIniSettings& s = settings::sysIni();
    const qsizetype i = s.SysIniKey.indexOf(key);
    return i < 0 || i >= s.key.I.size() ? 0 : s.key.I[i];
}

} // namespace

int PrtCond1Int(const QString& key)
{
    return cond1Int(key);
}

QString PrtCond1Text(const QString& key)
{
    return cond1Text(key);
}

int PrtCond2Int(const QString& key, int fallback)
{
    return cond2Int(key, fallback);
}

namespace
{

[[noreturn]] void fail(DbResult r)
{
    throw RecordBookError(QStringLiteral("記録簿のデータを読み込めません｡(") + QString::number(int(r)) +
                          QStringLiteral(")"));
}

} // namespace

BookSettings BookSettings_FromLoaded()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    BookSettings s;
    s.KirokuboKind = p.KirokuboKind();
    s.KirokuboVersion = p.KirokuboVersion();
    for (int k = 0; k < 5; ++k)
        s.MarkMode[size_t(k)] = p.MarkMode(k);
    s.NaUnified = cond1Int(QStringLiteral("非該当文字統一"));
    s.NaText = cond1Text(QStringLiteral("非該当文字"));
    s.ShopNameMargin = cond1Int(QStringLiteral("受付店舗名余白印字"));
    s.UsedNewPrint = cond1Int(QStringLiteral("中古新規印字"));
    s.NameAddressUpper = cond1Int(QStringLiteral("記録簿氏名住所(上)"));
    s.NameAddressLower = cond1Int(QStringLiteral("記録簿氏名住所(下)"));
    s.InspectKindTitle = cond1Int(QStringLiteral("点検種別に印字"));
    s.InspectKindTitleText = cond1Text(QStringLiteral("点検種別に印字する文字"));
    s.UpperAddressOneLine = cond1Int(QStringLiteral("上部住所1行印字"));
    s.UsedNewPlateLine = cond1Int(QStringLiteral("中古新規車番横線"));
    s.ChassisOneLine = cond1Int(QStringLiteral("車台番号1行印字"));
    s.EraPrint = cond1Int(QStringLiteral("元号印字"));
    s.EraPrintMode = cond1Int(QStringLiteral("元号印字方式"));
    s.LargeSpecialInterim = cond1Int(QStringLiteral("別表5大型特殊暫定措置(2015/07/01施行)"));
    s.WeightBlack = cond1Int(QStringLiteral("重量黒印字"));
    s.ClassCircle = cond1Int(QStringLiteral("種別や用途の○"));
    s.CheckColumnOrder = cond1Int(QStringLiteral("照合欄()位置"));
    s.ModelOneLine = cond1Int(QStringLiteral("車両型式1行印字"));
    if (p.cond1.I.size() > 102)
        s.FirmVariantKey = p.cond1.I[102];
    s.UserVariantA = p.UserVariantA;
    s.UserVariantB = p.UserVariantB;
    s.OtherColumn = cond1Int(QStringLiteral("その他欄"));
    s.SacremText = cond1Text(QStringLiteral("記録簿サクレム文字"));
    s.JointPrint = cond1Int(QStringLiteral("点検簿項目同一性同時印字"));
    s.UpperHalfMono =
        settings::sysIni().MonoPrint() == 0 ? cond1Int(QStringLiteral("記録簿上半分モノクロ")) : 0;
    s.AcceptVisual = cond1Int(QStringLiteral("記録簿受入目視"));
    s.InspectDateOff = cond1Int(QStringLiteral("記録簿点検年月日"));
    s.MaintDateOff = cond1Int(QStringLiteral("記録簿整備年月日"));
    s.ChiefRed = cond1Int(QStringLiteral("整備主任者名の赤印字"));
    s.ChiefAlwaysRed = cond1Int(QStringLiteral("整備主任者名は必ず赤印字"));
    s.ChiefComment = cond1Int(QStringLiteral("整備主任者名省略コメント印字"));
    s.CompanyBlanks = cond1Int(QStringLiteral("事業場の頭SP有効"));
    s.MileageTiming = cond1Int(QStringLiteral("走行距離の印字タイミング"));
    s.MileageRed = cond1Int(QStringLiteral("走行距離赤印字"));
    s.PadTiming = cond1Int(QStringLiteral("パッド残厚の印字タイミング"));
    s.SheetKind = cond1Int(QStringLiteral("点検簿の種類"));
    s.OtherSheetKind = cond1Int(QStringLiteral("車検でも法定点検でもない点検簿の種類"));
    s.KirokuboCompany = p.KirokuboCompany;
    s.CompletionDatePrint = cond1Int(QStringLiteral("完成予定月日印字"));
    s.CompletionTimePrint = cond1Int(QStringLiteral("完成予定時刻印字"));
    s.LightFirstRegMonth = cond1Int(QStringLiteral("軽自動車の初度登録月"));
    s.ClientSame = cond1Int(QStringLiteral("依頼者＝使用者の同一印字"));
    s.ClientSameText = cond1Text(QStringLiteral("依頼者＝使用者の同一文字"));
    s.RequestRed = cond1Int(QStringLiteral("依頼事項を赤印字"));
    s.ExpiryMode = cond1Int(QStringLiteral("検査証有効期間"));
    s.ExpiryPlace = cond1Int(QStringLiteral("検査証有効期間印字位置"));
    s.InspectorColumn = cond1Int(QStringLiteral("点検者欄"));
    s.LeftTitle = cond1Int(QStringLiteral("作業者欄タイトル(左側)"));
    s.LeftTitleText = cond1Text(QStringLiteral("作業者欄タイトル文字(左側)"));
    s.RightTitle = cond1Int(QStringLiteral("作業者欄タイトル(右側)"));
    s.RightTitleText = cond1Text(QStringLiteral("作業者欄タイトル文字(右側)"));
    s.RemarkTitle = cond1Int(QStringLiteral("備考欄右下タイトル"));
    s.RemarkTitleText = cond1Text(QStringLiteral("備考欄右下タイトル文字"));
    if (const QString t = cond1Text(QStringLiteral("新品タイヤ文字")); !t.isEmpty())
        s.NewTyreText = t;
    s.SameTreadBothCircles = cond1Int(QStringLiteral("左右タイヤ溝同値左右○印字"));
    s.TreadPlain = cond1Int(QStringLiteral("タイヤ溝赤印字"));
    static const char* kFamilies[5] = {"(自家用乗用)", "(自家用貨物)", "(事業用)", "(オートバイ)",
                                       "(トレーラー)"};
    for (int k = 0; k < 5; ++k) {
        const QString family = QString::fromUtf8(kFamilies[k]);
        const qsizetype req = p.PrtIniKey1.indexOf(QStringLiteral("依頼欄") + family);
        const qsizetype rem = p.PrtIniKey1.indexOf(QStringLiteral("備考欄") + family);
        if (req >= 0 && req < p.cond1.lines.size())
            s.RequestLines[size_t(k)] = p.cond1.lines[req];
        if (rem >= 0 && rem < p.cond1.lines.size())
            s.RemarkLines[size_t(k)] = p.cond1.lines[rem];
    }
    s.FirmStyleChosen = false;
    s.MarkInputLimit = sysKey(QStringLiteral("目視記号入力制限"));
    s.HhcType = settings::sysIni().HhcType();
    s.MonoPrint = settings::sysIni().MonoPrint();
    s.JurisdictionBureau = settings::sysIni().JurisdictionBureau();
    s.IssueNoPrint = cond2Int(QStringLiteral("記録簿保適交付№印字"), 1);
    s.LastApplicationPrint = cond2Int(QStringLiteral("記録簿最終検査申請日"), 0);
    s.IssueNoColour = s.MonoPrint != 0 ? 0 : cond2Int(QStringLiteral("記録簿保適交付Noの印字色"), 0);
    if (s.MonoPrint != 0)
        s.ChiefRed = s.ChiefAlwaysRed = 0;
    // The colour swap of the mark column is a key of its own outside the loaded lists.
    settings::LoadReport report;
    settings::IniReader ini(cfgpath::join(settings::paths().DataDir, settings::prtinit::kFileName), report);
    s.ColourSwap = ini.integer(settings::prtinit::kCond1, settings::prtinit::kMokushiColorSwap, 0);
    return s;
}

CompletionSettings CompletionSettings_FromLoaded()
{
    CompletionSettings c;
    const auto i = [](const char* key) { return cond1Int(QString::fromUtf8(key)); };
    const auto t = [](const char* key) { return cond1Text(QString::fromUtf8(key)); };
    c.InspectionDateOff = i("記録簿検査年月日");
    c.NeedleStrike = i("指示針振れの斜線");
    c.AuxVisualText = t("視認文字(補助灯)");
    c.HearingText = t("聴感文字");
    c.DieselVisualText = t("視認文字(ディーゼル)");
    c.LockText = t("ブレーキロック文字");
    c.ExhaustNoiseTitle = i("近接排気騒音タイトル");
    c.TwoDiffParkingNg = i("2デフ駐車ブレーキNG");
    c.TrailerSumNg = i("トレーラー主ブレーキ総和NG");
    c.TrailerSumPrint = i("トレーラー主ブレーキ総和印字");
    c.TrailerSeparate = i("トレーラー分離ブレーキ");
    c.TractorNr = i("トラクターNR装置");
    c.InspectorPrint = i("検査員氏名印字");
    c.PassingMain = i("すれ違い主灯");
    c.PassingMainText = t("すれ違い主灯文字");
    c.WetRollerText = t("ローラー湿潤時コメント");
    c.DrivingBeamComment = i("走行灯コメント");
    c.TrailerTowing = i("トレーラー備考欄の牽引車");
    c.AxleLockPrint = i("軸単位ブレーキロック印字");
    c.PassingMainChubu = i("すれ違い主灯(中部仕様)");
    c.Driving4 = i("走行灯(4灯)");
    c.Driving2 = i("走行灯(2灯)");
    c.PassingMain4Text = t("すれ違い主灯文字(4灯)");
    c.Driving4SubText = t("走行灯副灯文字(4灯)");
    c.OverScaleText = t("光度値オーバースケール");
    c.CoZero = i("CO測定値0印字");
    c.HcZero = i("HC測定値0印字");
    c.TrailerSumPrintLocked = i("トレーラー主ブレーキ総和印字(非ロック時)");
    c.BracketDate = i("検査日カッコ併記印字");
    c.MaintDateColour = i("整備日印字色");
    c.RunningStrike = i("走行テスト斜線印字");
    c.UnmeasurableText = t("H測定不可車視認文字");
    c.TrailerParking = i("トレーラー駐車ブレーキ印字");
    c.ThresholdLine = i("閾値余白印字");
    c.InspectorRed = i("検査員氏名赤印字");
    c.mes = settings::mesIni();
    return c;
}

QString RegNo_Text(const QString& carIdDisp, const QString& shownCarIdDisp)
{
    const QString o = carIdDisp.mid(0, 4).trimmed().remove(QChar(0x3000));
    const QString c = carIdDisp.mid(5, 3).trimmed();
    const QString k = carIdDisp.mid(9, 1).trimmed().remove(QChar(0x3000));
    const QString n = carIdDisp.mid(11, 4).trimmed();
    const QString office = o + QStringLiteral(" ");
    const QString cls = c.isEmpty() ? QString() : c + QStringLiteral(" ");
    const QString kana = k.isEmpty() ? QString() : k + QStringLiteral(" ");
    if (shownCarIdDisp == carIdDisp)
        return office + cls + kana + n;
    return cls + office + kana + n;
}

void Context_DeriveNames(RecordBookContext& ctx)
{
    const auto plain = [](const std::optional<QString>& name, QString& out) {
        if (name)
            out = *name == QStringLiteral("該当なし") ? QString() : *name;
    };
    if (const std::optional<QString> shape =
            CodeList_Name(QStringLiteral("車体形状"), ctx.carModel.形状コード)) {
        ctx.BodyShapeName =
            *shape == QStringLiteral("その他") || *shape == QStringLiteral("該当なし") ? QString() : *shape;
        ctx.BodyShapeClass = BodyKind_Lookup(ctx.carModel.形状コード).value_or(0);
        ctx.FrontAxleExtraKg = ctx.carModel.軸重不明[0] == 1 ? 0 : 55;
        ctx.VehicleExtraKg = 55;
        if (ctx.BodyShapeClass == 1)
            ctx.FrontAxleExtraKg = ctx.VehicleExtraKg = 0;
    }
    plain(CodeList_Name(QStringLiteral("車名"), ctx.carModel.車名コード), ctx.CarNameText);
    plain(CodeList_Name(QStringLiteral("種別"), ctx.carModel.・種別), ctx.KindName);
    plain(CodeList_Name(QStringLiteral("燃料種類"), ctx.carModel.・燃料種類), ctx.FuelName);
    plain(CodeList_Name(QStringLiteral("用途"), ctx.sharyo.用途), ctx.UseName);
    plain(CodeList_Name(QStringLiteral("自事"), ctx.sharyo.自事), ctx.PrivBizName);
    ctx.DumpBody = ctx.BodyShapeName.contains(QStringLiteral("ﾀﾞﾝﾌﾟ")) ||
                           ctx.BodyShapeName.contains(QStringLiteral("ダンプ"))
                       ? 1
                       : 0;
}

bool Context_ReadJob(const QString& carIdDisp, RecordBookContext& ctx)
{
    int msg = 0;
    ctx.index.車両ID = carIdDisp;
    if (const DbResult r = Index_Access(ModeRead, ctx.index, msg); r != DbOk)
        fail(r);
    ctx.kokyaku.車両ID = carIdDisp;
    if (const DbResult r = Kokyaku_Access(ModeRead, ctx.kokyaku, msg); r != DbOk)
        fail(r);
    ctx.sharyo.車両ID = carIdDisp;
    if (const DbResult r = Sharyo_Access(ModeRead, ctx.sharyo, msg); r != DbOk)
        fail(r);
    // A vehicle without a record-book style stops here: nothing after its vehicle record is read.
    if (ctx.sharyo.記録簿 == 9)
        return false;
    ShashuRec shashu;
    bool own = false;
    if (const DbResult r = Shashu_ReadJobModel(ctx.sharyo, shashu, ctx.carModel, own, msg); r != DbOk)
        fail(r);
    if (own) {
        ctx.shashu = shashu;
        ctx.shashuRow = ctx.carModel;
    }
    ctx.sagyo.車両ID = carIdDisp;
    ctx.sagyo.入庫回数 = ctx.index.入庫回数;
    if (const DbResult r = Sagyo_Access(ModeRead, ctx.sagyo, msg); r != DbOk && r != DbNotFound)
        fail(r);
    ctx.kensa.車両ID = carIdDisp;
    ctx.kensa.VisitSlot = ctx.index.入庫回数;
    if (const DbResult r = Kensa_Access(ModeRead, ctx.kensa, msg); r != DbOk)
        fail(r);
    HokenRec hoken;
    hoken.車両ID = carIdDisp;
    if (const DbResult r = Hoken_Access(ModeRead, hoken, msg, QString(), std::nullopt, 0); r == DbOk) {
        ctx.HokenKeiChuKo = hoken.継中構区分;
        ctx.MarkIssued = hoken.標章 == 1;
        ctx.hoken = hoken;
    }
    ctx.CurChukoShinki = carIdDisp.contains(QStringLiteral("中古新規"));
    ctx.RegNoText = RegNo_Text(carIdDisp, carIdDisp);
    ctx.ExpiryCaption =
        QStringLiteral("有効期間満了日") + (ctx.settings.ExpiryMode == 1   ? QStringLiteral("(更新前)")
                                            : ctx.settings.ExpiryMode == 2 ? QStringLiteral("(更新後)")
                                                                           : QString());
    Context_DeriveNames(ctx);
    ctx.completion = CompletionSettings_FromLoaded();
    return true;
}

RecordBookContext Context_LoadJob(const QString& carIdDisp, const BookSettings& settings, const QDate& today)
{
    RecordBookContext ctx;
    ctx.settings = settings;
    ctx.today = today;
    ctx.dataDir = settings::paths().DataDir;
    Context_ReadJob(carIdDisp, ctx);
    // The insurance record's completion date stands in when the inspection record has none.
    QDate completed = ctx.kensa.完成検査日.date().year() > 1900 ? ctx.kensa.完成検査日.date() : QDate();
    if (!completed.isValid() && ctx.hoken.完成検査日.date().year() > 1900)
        completed = ctx.hoken.完成検査日.date();

    // The screen's fields as it fills them for the job.
    BookControls& c = ctx.controls;
    // The mark columns of the visual checks the job has: the acceptance marks once entered, the
    // maintenance results once entered.
    const auto steps = uint32_t(ctx.index.進捗状況1);
    c.SSCheck0[0] = true;
    c.SSCheck0[3] = (steps & 0x20u) != 0;
    c.SSCheck0[4] = (steps & 0x80u) != 0;
    c.imDate1[0].Value = ctx.kensa.点検日.date().year() > 1900 ? ctx.kensa.点検日.date() : today;
    c.imDate1[1].Value = ctx.sharyo.車検満了日.date().year() > 1900 ? ctx.sharyo.車検満了日.date() : QDate();
    c.imDate1[2].Value = ctx.kensa.整備日.date().year() > 1900 ? ctx.kensa.整備日.date() : today;
    c.imDate1[3].Value = completed;
    c.imDate1[4].Value = ctx.sharyo.次回点検.date().year() > 1900 ? ctx.sharyo.次回点検.date() : QDate();
    c.ImNumber1[0].Value = ctx.sharyo.走行距離[0];
    c.ImNumber1[2].Value = ctx.sharyo.燃料タンク数;
    c.ImNumber1[3].Value = ctx.sharyo.タンク容量1;
    c.ImNumber1[4].Value = ctx.sharyo.タンク容量2;
    c.SSCheck1_12 = ctx.sharyo.燃料タンク数 == 1;
    c.imText1_0 = ctx.index.受注番号;
    c.imText2 = ctx.sharyo.記録簿その他;
    c.imText1_1 = ctx.kokyaku.依頼者電話;
    c.SSFrame2Enabled = true;
    c.Combo1[0] = ctx.kensa.整備主任者;
    c.Combo1[1] = ctx.kensa.検査員氏名1;
    c.Combo1[2] = ctx.kensa.検査員氏名2;
    c.Combo1[3] = ctx.kensa.検査員氏名3;
    // The completion part is offered ticked once the job holds a completion result; the wheel-lock
    // boxes show the locks the inspection recorded.
    c.SSCheck0[5] = ctx.kensa.判定[1] != 0;
    for (size_t i = 0; i < 10; ++i)
        c.SSCheck1[i] = ctx.kensa.ブレーキロック[i] != 0;
    c.SSCheck1_11Enabled = true;
    return ctx;
}

} // namespace lm::recordbook
