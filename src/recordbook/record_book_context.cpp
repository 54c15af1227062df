/*
 * Gathers what drawing a record book needs: the loaded settings, the job's rows, the texts derived
 * from them and the starting values of the screen's fields. Context_LoadJob is the full path: it
 * stores the settings first, lets Context_ReadJob fetch the rows and derive the names, then fills
 * the controls from the result. A failed read of a required row leaves by exception, while missing
 * work or insurance rows are tolerated. The two FromLoaded functions only collect settings, and
 * monochrome printing overrides some of the colour ones.
 */
#include "recordbook/record_book_context.h"

#include "base/config_paths.h"
#include "lmstool/code_list.h"
#include "platform/vb/vb.h"
#include "settings/ini_reader.h"
#include "settings/key_values.h"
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

// Ends the load with a RecordBookError that carries the numeric database result in its text. It
// never returns, so the callers need no return after it.
[[noreturn]] void failContext(DbResult r)
{
    throw RecordBookError(QStringLiteral("記録簿のデータを読み込めません｡(") + QString::number(int(r)) +
                          QStringLiteral(")"));
}

} // namespace

// Builds the settings from the lists already in memory, except for one key read from the ini file
// at the end. The monochrome setting is applied here, so code that uses the result sees these
// colour options already switched off.
BookSettings BookSettings_FromLoaded()
{
    const settings::PrtIniSettings& p = settings::prtIni();
    BookSettings s;
    s.KirokuboKind = p.KirokuboKind();
    s.KirokuboVersion = p.KirokuboVersion();
    for (int k = 0; k < 5; ++k)
        s.MarkMode[size_t(k)] = p.MarkMode(k);
    s.NaUnified = settings::prt1Number(settings::prtinit::c1::kNaUnified);
    s.NaText = settings::prt1Text(settings::prtinit::c1::kNaText);
    s.ShopNameMargin = settings::prt1Number(settings::prtinit::c1::kShopNameMargin);
    s.UsedNewPrint = settings::prt1Number(settings::prtinit::c1::kUsedNewPrint);
    s.NameAddressUpper = settings::prt1Number(settings::prtinit::c1::kNameAddressUpper);
    s.NameAddressLower = settings::prt1Number(settings::prtinit::c1::kNameAddressLower);
    s.InspectKindTitle = settings::prt1Number(settings::prtinit::c1::kInspectKindTitle);
    s.InspectKindTitleText = settings::prt1Text(settings::prtinit::c1::kInspectKindTitleText);
    s.UpperAddressOneLine = settings::prt1Number(settings::prtinit::c1::kUpperAddressOneLine);
    s.UsedNewPlateLine = settings::prt1Number(settings::prtinit::c1::kUsedNewPlateLine);
    s.ChassisOneLine = settings::prt1Number(settings::prtinit::c1::kChassisOneLine);
    s.EraPrint = settings::prt1Number(settings::prtinit::c1::kEraPrint);
    s.EraPrintMode = settings::prt1Number(settings::prtinit::c1::kEraPrintMode);
    s.LargeSpecialInterim = settings::prt1Number(settings::prtinit::c1::kLargeSpecialInterim);
    s.WeightBlack = settings::prt1Number(settings::prtinit::c1::kWeightBlack);
    s.ClassCircle = settings::prt1Number(settings::prtinit::c1::kClassCircle);
    s.CheckColumnOrder = settings::prt1Number(settings::prtinit::c1::kCheckColumnOrder);
    s.ModelOneLine = settings::prt1Number(settings::prtinit::c1::kModelOneLine);
    // Entry 102 exists only when the list holds at least 103 values; with a shorter list
    // FirmVariantKey keeps its default.
    if (p.cond1.I.size() > 102)
        s.FirmVariantKey = p.cond1.I[102];
    s.UserVariantA = p.UserVariantA;
    s.UserVariantB = p.UserVariantB;
    s.OtherColumn = settings::prt1Number(settings::prtinit::c1::kOtherColumn);
    s.SacremText = settings::prt1Text(settings::prtinit::c1::kSacremText);
    s.JointPrint = settings::prt1Number(settings::prtinit::c1::kJointPrint);
    // With monochrome printing on for the whole system the separate option for the upper half is
    // forced to 0.
    s.UpperHalfMono =
        settings::sysIni().MonoPrint() == 0 ? settings::prt1Number(settings::prtinit::c1::kUpperHalfMono) : 0;
    s.AcceptVisual = settings::prt1Number(settings::prtinit::c1::kAcceptVisual);
    s.InspectDateOff = settings::prt1Number(settings::prtinit::c1::kBookCheckDate);
    s.MaintDateOff = settings::prt1Number(settings::prtinit::c1::kBookMaintDate);
    s.ChiefRed = settings::prt1Number(settings::prtinit::c1::kChiefNameRed);
    s.ChiefAlwaysRed = settings::prt1Number(settings::prtinit::c1::kChiefNameAlwaysRed);
    s.ChiefComment = settings::prt1Number(settings::prtinit::c1::kChiefComment);
    s.CompanyBlanks = settings::prt1Number(settings::prtinit::c1::kCompanyLeadingBlanks);
    s.MileageTiming = settings::prt1Number(settings::prtinit::c1::kMileageTiming);
    s.MileageRed = settings::prt1Number(settings::prtinit::c1::kMileageRed);
    s.PadTiming = settings::prt1Number(settings::prtinit::c1::kPadPrintTiming);
    s.SheetKind = settings::prt1Number(settings::prtinit::c1::kSheetKind);
    s.OtherSheetKind = settings::prt1Number(settings::prtinit::c1::kOtherSheetKind);
    s.KirokuboCompany = p.KirokuboCompany;
    s.CompletionDatePrint = settings::prt1Number(settings::prtinit::c1::kCompletionDatePrint);
    s.CompletionTimePrint = settings::prt1Number(settings::prtinit::c1::kCompletionTimePrint);
    s.LightFirstRegMonth = settings::prt1Number(settings::prtinit::c1::kLightFirstRegMonth);
    s.ClientSame = settings::prt1Number(settings::prtinit::c1::kClientSameAsUser);
    s.ClientSameText = settings::prt1Text(settings::prtinit::c1::kClientSameText);
    s.RequestRed = settings::prt1Number(settings::prtinit::c1::kRequestRed);
    s.ExpiryMode = settings::prt1Number(settings::prtinit::c1::kExpiryMode);
    s.ExpiryPlace = settings::prt1Number(settings::prtinit::c1::kExpiryPlace);
    s.InspectorColumn = settings::prt1Number(settings::prtinit::c1::kInspectorColumn);
    s.LeftTitle = settings::prt1Number(settings::prtinit::c1::kLeftWorkerTitle);
    s.LeftTitleText = settings::prt1Text(settings::prtinit::c1::kLeftWorkerTitleText);
    s.RightTitle = settings::prt1Number(settings::prtinit::c1::kRightWorkerTitle);
    s.RightTitleText = settings::prt1Text(settings::prtinit::c1::kRightWorkerTitleText);
    s.RemarkTitle = settings::prt1Number(settings::prtinit::c1::kRemarkTitle);
    s.RemarkTitleText = settings::prt1Text(settings::prtinit::c1::kRemarkTitleText);
    // An empty setting does not overwrite NewTyreText, which then keeps the default of
    // BookSettings.
    if (const QString t = settings::prt1Text(settings::prtinit::c1::kNewTyreText); !t.isEmpty())
        s.NewTyreText = t;
    s.SameTreadBothCircles = settings::prt1Number(settings::prtinit::c1::kSameTreadBothCircles);
    s.TreadPlain = settings::prt1Number(settings::prtinit::c1::kTreadRed);
    for (int k = 0; k < 5; ++k) {
        s.RequestLines[size_t(k)] = p.cond1.lines.value(settings::prtinit::c1::kRequestLines[k]);
        s.RemarkLines[size_t(k)] = p.cond1.lines.value(settings::prtinit::c1::kRemarkLines[k]);
    }
    s.FirmStyleChosen = false;
    s.MarkInputLimit = settings::sysInt(settings::sysinit::kMarkInputLimit);
    s.HhcType = settings::sysIni().HhcType();
    s.MonoPrint = settings::sysIni().MonoPrint();
    s.JurisdictionBureau = settings::sysIni().JurisdictionBureau();
    s.IssueNoPrint = settings::prt2Int(settings::prtinit::c2::kBookIssueNoPrint);
    s.LastApplicationPrint = settings::prt2Int(settings::prtinit::c2::kBookLastApplication);
    // Relies on MonoPrint having been filled a few lines above; moving this line before that one
    // would test the default instead of the setting.
    s.IssueNoColour = s.MonoPrint != 0 ? 0 : settings::prt2Int(settings::prtinit::c2::kIssueNoColour);
    // Takes back the two red options read earlier, so this has to stay after both assignments.
    if (s.MonoPrint != 0)
        s.ChiefRed = s.ChiefAlwaysRed = 0;
    // The colour swap of the mark column is a key of its own outside the loaded lists.
    settings::LoadReport report;
    // Opens the file in the data folder on each call. A missing key gives 0, and whatever the
    // reader puts in the report is not looked at here.
    settings::IniReader ini(cfgpath::join(settings::paths().DataDir, settings::prtinit::kFileName), report);
    s.ColourSwap = ini.integer(settings::prtinit::kCond1, settings::prtinit::kMokushiColorSwap, 0);
    return s;
}

// Collects the options of the completion part from the same loaded print settings, and the
// measuring settings with them. Context_ReadJob calls it last, so a job that stops early keeps the
// default completion settings.
CompletionSettings CompletionSettings_FromLoaded()
{
    CompletionSettings c;
    namespace c1 = settings::prtinit::c1;
    // Two short forms for the number and text lookups. Which one a key goes through has to match
    // the type of the member it fills.
    const auto i = [](c1::Key key) { return settings::prt1Number(key); };
    const auto t = [](c1::Key key) { return settings::prt1Text(key); };
    c.InspectionDateOff = i(c1::kBookInspectDate);
    c.NeedleStrike = i(c1::kNeedleSlash);
    c.AuxVisualText = t(c1::kAuxVisualText);
    c.HearingText = t(c1::kHearingText);
    c.DieselVisualText = t(c1::kDieselVisualText);
    c.LockText = t(c1::kLockText);
    c.ExhaustNoiseTitle = i(c1::kProximityNoiseTitle);
    c.TwoDiffParkingNg = i(c1::kTwoDiffParkingNg);
    c.TrailerSumNg = i(c1::kTrailerSumNg);
    c.TrailerSumPrint = i(c1::kTrailerTotalPrint);
    c.TrailerSeparate = i(c1::kTrailerSeparate);
    c.TractorNr = i(c1::kTractorNr);
    c.InspectorPrint = i(c1::kInspectorNamePrint);
    c.PassingMain = i(c1::kDippedMain);
    c.PassingMainText = t(c1::kDippedMainText);
    c.WetRollerText = t(c1::kWetRollerComment);
    c.DrivingBeamComment = i(c1::kDrivingBeamComment);
    c.TrailerTowing = i(c1::kTrailerTowing);
    c.AxleLockPrint = i(c1::kAxleLockPrint);
    c.PassingMainChubu = i(c1::kDippedMainChubu);
    c.Driving4 = i(c1::kRunLamp4);
    c.Driving2 = i(c1::kRunLamp2);
    c.PassingMain4Text = t(c1::kDippedMainText4);
    c.Driving4SubText = t(c1::kRunSubText4);
    c.OverScaleText = t(c1::kOverScaleText);
    c.CoZero = i(c1::kCoZero);
    c.HcZero = i(c1::kHcZero);
    c.TrailerSumPrintLocked = i(c1::kTrailerTotalUnlocked);
    c.BracketDate = i(c1::kBracketDate);
    c.MaintDateColour = i(c1::kMaintDateColour);
    c.RunningStrike = i(c1::kRunningStrike);
    c.UnmeasurableText = t(c1::kUnmeasurableText);
    c.TrailerParking = i(c1::kTrailerParking);
    c.ThresholdLine = i(c1::kThresholdLine);
    c.InspectorRed = i(c1::kInspectorRed);
    c.mes = settings::mesIni();
    return c;
}

// Cuts the vehicle ID at fixed columns: office 0 to 3, class 5 to 7, kana 9, number 11 to 14;
// columns 4, 8 and 10 are separators and are skipped. An office padded to four characters, as in
// "品川   300 あ 1234", gives "品川 300 あ 1234". If the shown ID differs from the ID, the class comes
// first: "300 品川 あ 1234". A short ID yields empty parts, not an error.
QString RegNo_Text(const QString& carIdDisp, const QString& shownCarIdDisp)
{
    // trimmed() takes the blanks at the ends; the full-width space U+3000 is removed as well
    // wherever it stands inside the name.
    const QString o = carIdDisp.mid(0, 4).trimmed().remove(QChar(0x3000));
    const QString c = carIdDisp.mid(5, 3).trimmed();
    const QString k = carIdDisp.mid(9, 1).trimmed().remove(QChar(0x3000));
    const QString n = carIdDisp.mid(11, 4).trimmed();
    const QString office = o + QStringLiteral(" ");
    // Class and kana bring their own following blank only when present, so a missing one leaves no
    // double space. The office part has its blank in every case.
    const QString cls = c.isEmpty() ? QString() : c + QStringLiteral(" ");
    const QString kana = k.isEmpty() ? QString() : k + QStringLiteral(" ");
    if (shownCarIdDisp == carIdDisp)
        return office + cls + kana + n;
    return cls + office + kana + n;
}

// Turns the codes of the vehicle and model records into names, so carModel and sharyo must be
// filled before the call. A code the list does not know leaves its text as it was, and a name
// meaning "not applicable" becomes empty.
void Context_DeriveNames(RecordBookContext& ctx)
{
    // Tells two cases apart: no entry for the code keeps the old text, while an entry reading 該当なし
    // clears it.
    const auto plain = [](const std::optional<QString>& name, QString& out) {
        if (name)
            out = *name == QStringLiteral("該当なし") ? QString() : *name;
    };
    // The class and the extra weights are set only if the shape code has a name; otherwise all of
    // them keep their earlier values.
    if (const std::optional<QString> shape =
            CodeList_Name(QStringLiteral("車体形状"), ctx.carModel.形状コード)) {
        ctx.BodyShapeName =
            *shape == QStringLiteral("その他") || *shape == QStringLiteral("該当なし") ? QString() : *shape;
        // A shape without a class counts as class 0, which takes the normal extra weights below.
        ctx.BodyShapeClass = BodyKind_Lookup(ctx.carModel.形状コード).value_or(0);
        // The front axle gets 55 unless its weight is marked unknown, and the vehicle gets 55
        // regardless. With 軸重不明[0] = 1 and class 0 the result is 0 for the axle and 55 for the
        // vehicle. Class 1 then sets both to 0, so that test must come last.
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
    // The name may be spelled in half-width or full-width kana, so both are searched. It reads
    // BodyShapeName, which must already be set above.
    ctx.DumpBody = ctx.BodyShapeName.contains(QStringLiteral("ﾀﾞﾝﾌﾟ")) ||
                           ctx.BodyShapeName.contains(QStringLiteral("ダンプ"))
                       ? 1
                       : 0;
}

// Reads the job's rows in dependency order and derives the texts from them. Returns true when
// everything was read and false when the vehicle has no record-book style; a failed read of a
// required row throws. ctx.settings must be set before the call, because the expiry caption
// depends on it.
bool Context_ReadJob(const QString& carIdDisp, RecordBookContext& ctx)
{
    // Passed as 0 to the reads below; a failure is reported by the exception instead.
    int msg = 0;
    ctx.index.車両ID = carIdDisp;
    // The index row comes first because its 入庫回数 selects the work and inspection rows further
    // down.
    if (const DbResult r = Index_Access(ModeRead, ctx.index, msg); r != DbOk)
        failContext(r);
    ctx.kokyaku.車両ID = carIdDisp;
    if (const DbResult r = Kokyaku_Access(ModeRead, ctx.kokyaku, msg); r != DbOk)
        failContext(r);
    ctx.sharyo.車両ID = carIdDisp;
    if (const DbResult r = Sharyo_Access(ModeRead, ctx.sharyo, msg); r != DbOk)
        failContext(r);
    // A vehicle without a record-book style stops here: nothing after its vehicle record is read.
    if (ctx.sharyo.記録簿 == 9)
        return false;
    ShashuRec shashu;
    bool own = false;
    // Fills ctx.carModel in either case. Only when the call reports an own model through the flag
    // are the master record and a second copy of the model row kept as well.
    if (const DbResult r = Shashu_ReadJobModel(ctx.sharyo, shashu, ctx.carModel, own, msg); r != DbOk)
        failContext(r);
    if (own) {
        ctx.shashu = shashu;
        ctx.shashuRow = ctx.carModel;
    }
    ctx.sagyo.車両ID = carIdDisp;
    ctx.sagyo.入庫回数 = ctx.index.入庫回数;
    // A visit may have no work row yet, so "not found" is accepted here; any other error ends the
    // load. The inspection row below has no such exception.
    if (const DbResult r = Sagyo_Access(ModeRead, ctx.sagyo, msg); r != DbOk && r != DbNotFound)
        failContext(r);
    ctx.kensa.車両ID = carIdDisp;
    ctx.kensa.VisitSlot = ctx.index.入庫回数;
    if (const DbResult r = Kensa_Access(ModeRead, ctx.kensa, msg); r != DbOk)
        failContext(r);
    HokenRec hoken;
    hoken.車両ID = carIdDisp;
    // Any result other than DbOk is passed over: the insurance values in ctx stay at their
    // defaults and the load goes on. It reads into a local record so that ctx.hoken changes only
    // on success.
    if (const DbResult r = Hoken_Access(ModeRead, hoken, msg, QString(), std::nullopt, 0); r == DbOk) {
        ctx.HokenKeiChuKo = hoken.継中構区分;
        ctx.MarkIssued = hoken.標章 == 1;
        ctx.hoken = hoken;
    }
    ctx.CurChukoShinki = carIdDisp.contains(QStringLiteral("中古新規"));
    // The same ID is passed twice, which selects the order with the office first.
    ctx.RegNoText = RegNo_Text(carIdDisp, carIdDisp);
    // Mode 1 adds "before renewal", mode 2 "after renewal", and any other value leaves the bare
    // caption.
    ctx.ExpiryCaption =
        QStringLiteral("有効期間満了日") + (ctx.settings.ExpiryMode == 1   ? QStringLiteral("(更新前)")
                                            : ctx.settings.ExpiryMode == 2 ? QStringLiteral("(更新後)")
                                                                           : QString());
    // Runs only now because it needs the model and vehicle rows read above.
    Context_DeriveNames(ctx);
    ctx.completion = CompletionSettings_FromLoaded();
    return true;
}

// Builds the context for one job together with the screen's starting values. today is handed in by
// the caller and serves as the default for the two work dates.
RecordBookContext Context_LoadJob(const QString& carIdDisp, const BookSettings& settings, const QDate& today)
{
    RecordBookContext ctx;
    // Has to precede Context_ReadJob, which reads ExpiryMode from it.
    ctx.settings = settings;
    ctx.today = today;
    ctx.dataDir = settings::paths().DataDir;
    // The result is not used: for a vehicle with 記録簿 9 the fields below are still filled, from the
    // index, customer and vehicle rows and from the defaults of the records not read.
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
    // The inspection and maintenance dates fall back to today when none is stored. Expiry and next
    // inspection stay empty instead, since today would be a wrong value for them.
    c.imDate1[0].Value = ctx.kensa.点検日.date().year() > 1900 ? ctx.kensa.点検日.date() : today;
    c.imDate1[1].Value = ctx.sharyo.車検満了日.date().year() > 1900 ? ctx.sharyo.車検満了日.date() : QDate();
    c.imDate1[2].Value = ctx.kensa.整備日.date().year() > 1900 ? ctx.kensa.整備日.date() : today;
    c.imDate1[3].Value = completed;
    c.imDate1[4].Value = ctx.sharyo.次回点検.date().year() > 1900 ? ctx.sharyo.次回点検.date() : QDate();
    c.ImNumber1[0].Value = ctx.sharyo.走行距離[0];
    c.ImNumber1[2].Value = ctx.sharyo.燃料タンク数;
    c.ImNumber1[3].Value = ctx.sharyo.タンク容量1;
    c.ImNumber1[4].Value = ctx.sharyo.タンク容量2;
    // Ticked only for exactly one tank; 0 and 2 both leave it clear.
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
    // The ten boxes match the stored locks index by index, so both arrays must keep the same order
    // and at least ten entries.
    for (size_t i = 0; i < 10; ++i)
        c.SSCheck1[i] = ctx.kensa.ブレーキロック[i] != 0;
    c.SSCheck1_11Enabled = true;
    return ctx;
}

} // namespace lm::recordbook
