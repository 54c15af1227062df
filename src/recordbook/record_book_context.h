#pragma once
// Everything a record-book print run reads, gathered once before the run and read-only during it: the
// job's records, the names and weights derived from them, a snapshot of the print screen's controls and
// the print settings. No section reads a widget or a settings global.

#include "base/screen_fields.h"
#include "recordbook/completion_settings.h"
#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/service_table.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <stdexcept>

namespace lm::recordbook
{

// A failure of a section or of the check before a run: the text tells the user what is wrong.
class RecordBookError : public std::runtime_error
{
public:
    explicit RecordBookError(const QString& text) : std::runtime_error(text.toStdString()), text_(text) {}
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The screen's fields (base/screen_fields.h): a number field's Text is its value as the box shows it.
using lm::DateField;
using lm::NumberField;

// The screen's controls as the sections read them (ticked = value 1).
struct BookControls {
    std::array<bool, 6> SSCheck0{}; // print-data selection: 0 vehicle data, 3 acceptance, 4 intermediate
    bool SSCheck1_11 = false;       // アドバイスを印字する (wheel-nut notice)
    bool SSCheck1_11Enabled = false;
    bool SSCheck1_12 = false;      // 1個だけ: one fuel tank only
    bool SSCheck3 = false;         // odometer replaced at the maintenance
    std::array<QString, 4> Combo1; // 0 chief mechanic, 1 to 3 inspectors
    std::array<bool, 4> Combo1Enabled{true, true, true, true};
    QStringList Combo1List1;              // the names of the first inspector list
    std::array<DateField, 5> imDate1;     // 0 inspection, 1 expiry, 2 maintenance, 3 completion, 4 next check
    std::array<NumberField, 5> ImNumber1; // 0, 1 mileages; 2 tank count; 3, 4 tank capacities
    QString imText1_0;                    // order number
    bool SSFrame1_1Visible = false;       // order-number frame
    bool SSFrame1_19Enabled = false;      // fuel-tank frame
    bool SSFrame2Enabled = false;         // その他 frame
    QString imText2;                      // その他 text
    QString imText1_1;                    // requester's telephone
    int SSOption5 = -1;                   // telephone kind: 0 自宅, 1 勤務先, -1 none
    // Completion part: 0-7 wheel locks (left, right of axles 1-4), 8 parking, 9 separate brake, 10 the
    // load-bed formula box.
    std::array<bool, 11> SSCheck1{};
    bool SSFrame1_17Enabled = false; // NR装置 frame
    bool SSFrame1_18Enabled = false; // リコール車対策 frame
    int SSOption3 = -1;              // NR device: 0 有, 1 無, -1 none selected
    int SSOption4 = -1;              // recall: 0 対策済, 1 非該当, -1 none selected
};

// The print settings the sections read (PRTINIT.ini [印字条件1] unless noted).
struct BookSettings {
    int KirokuboKind = 0;          // 記録簿の種類: the layout number
    int KirokuboVersion = 4;       // 記録簿バージョン: the regulation edition
    std::array<int, 5> MarkMode{}; // 目視記号 per record-book kind: 0 marks, otherwise words
    int NaUnified = 0;             // 非該当文字統一
    QString NaText;                // 非該当文字
    int ShopNameMargin = 0;        // 受付店舗名余白印字
    int UsedNewPrint = 0;          // 中古新規印字
    int NameAddressUpper = 0;      // 記録簿氏名住所(上)
    int NameAddressLower = 0;      // 記録簿氏名住所(下)
    int InspectKindTitle = 0;      // 点検種別に印字
    QString InspectKindTitleText;  // 点検種別に印字する文字
    int UpperAddressOneLine = 0;   // 上部住所1行印字
    int UsedNewPlateLine = 0;      // 中古新規車番横線
    int ChassisOneLine = 0;        // 車台番号1行印字
    int EraPrint = 0;              // 元号印字
    int EraPrintMode = 0;          // 元号印字方式
    int LargeSpecialInterim = 0;   // 別表5大型特殊暫定措置(2015/07/01施行)
    int WeightBlack = 0;           // 重量黒印字
    int ClassCircle = 0;           // 種別や用途の○
    int CheckColumnOrder = 0;      // 照合欄()位置
    int ModelOneLine = 0;          // 車両型式1行印字
    int FirmVariantKey = 0;        // key number 102: 4 with the firm's own style chosen is the firm variant
    bool FirmStyleChosen = false;
    bool UserVariantA = false;
    bool UserVariantB = false;
    int OtherColumn = 0;         // その他欄
    QString SacremText;          // 記録簿サクレム文字
    int ColourSwap = 0;          // 目視欄赤黒印字反転
    int JointPrint = 0;          // 点検簿項目同一性同時印字
    int UpperHalfMono = 0;       // 記録簿上半分モノクロ
    int AcceptVisual = 0;        // 記録簿受入目視
    int InspectDateOff = 0;      // 記録簿点検年月日
    int MaintDateOff = 0;        // 記録簿整備年月日
    int ChiefRed = 0;            // 整備主任者名の赤印字
    int ChiefAlwaysRed = 0;      // 整備主任者名は必ず赤印字
    int ChiefComment = 0;        // 整備主任者名省略コメント印字
    int CompanyBlanks = 0;       // 事業場の頭SP有効
    int MileageTiming = 0;       // 走行距離の印字タイミング
    int MileageRed = 0;          // 走行距離赤印字
    int PadTiming = 0;           // パッド残厚の印字タイミング
    int SheetKind = 0;           // 点検簿の種類
    int OtherSheetKind = 0;      // 車検でも法定点検でもない点検簿の種類
    QStringList KirokuboCompany; // 記録簿会社名0-4
    int CompletionDatePrint = 0; // 完成予定月日印字
    int CompletionTimePrint = 0; // 完成予定時刻印字
    int LightFirstRegMonth = 0;  // 軽自動車の初度登録月
    int ClientSame = 0;          // 依頼者＝使用者の同一印字
    QString ClientSameText;      // 依頼者＝使用者の同一文字
    int RequestRed = 0;          // 依頼事項を赤印字
    int ExpiryMode = 0;          // 検査証有効期間
    int ExpiryPlace = 0;         // 検査証有効期間印字位置
    int InspectorColumn = 0;     // 点検者欄
    int LeftTitle = 0, RightTitle = 0, RemarkTitle = 0; // 作業者欄タイトル(左側), (右側), 備考欄右下タイトル
    QString LeftTitleText, RightTitleText, RemarkTitleText;
    std::array<QStringList, 5> RequestLines;      // 依頼欄(<kind>)0-14 by record-book kind
    std::array<QStringList, 5> RemarkLines;       // 備考欄(<kind>)0-9
    QString NewTyreText = QStringLiteral("新品"); // 新品タイヤ文字
    int SameTreadBothCircles = 0;                 // 左右タイヤ溝同値左右○印字
    int IssueNoPrint = 1;                         // [印字条件2] 記録簿保適交付№印字
    int LastApplicationPrint = 0;                 // [印字条件2] 記録簿最終検査申請日
    int IssueNoColour = 0; // [印字条件2] 記録簿保適交付Noの印字色 (0 whenever MonoPrint is set)
    int TreadPlain = 0;    // タイヤ溝赤印字 (1: the treads print in the default colour)
    int MarkInputLimit = 0;     // SYSINIT.ini 目視記号入力制限
    int HhcType = 0;            // SYSINIT.ini: how visual checks are entered
    int MonoPrint = 0;          // SYSINIT.ini 黒一色印字
    int JurisdictionBureau = 0; // SYSINIT.ini: the transport bureau (4 中部)
};

// Reads the settings the sections use from the loaded PRTINIT.ini and SYSINIT.ini.
BookSettings BookSettings_FromLoaded();

struct RecordBookContext {
    // The job's records of the current visit.
    IndexRec index;
    KokyakuRec kokyaku;
    SharyoRec sharyo;
    CarModelRec carModel;
    SagyoRec sagyo;
    KensaRec kensa;
    ServiceRec service;
    ShashuRec shashu;      // the job's own car-model record as read (empty when the job has none)
    HokenRec hoken;        // the insurance record (empty when the vehicle has none)
    CarModelRec shashuRow; // the job's own car-model row (empty when the master filled the model)

    // Values derived when the job was loaded.
    QString RegNoText;
    QString CarNameText, KindName, UseName, FuelName, PrivBizName, BodyShapeName;
    int BodyShapeClass = 0;
    int FrontAxleExtraKg = 55;
    int VehicleExtraKg = 55;
    QString ExpiryCaption = QStringLiteral("有効期間満了日");
    bool MaxLoadOneLine = false;
    int LastIssueNo = 0;
    int HokenKeiChuKo = 0;
    bool MarkIssued = false;
    bool CurChukoShinki = false;   // the vehicle has no plates yet
    int DumpBody = 0;              // 1: the body-shape name holds ﾀﾞﾝﾌﾟ or ダンプ
    bool EcoMarksImported = false; // the completion marks came from the eco-diagnosis device

    // The vehicle state the completion part tests, each over the one field that holds it.
    int BodyShapeKind() const { return BodyShapeClass; } // 0 none, 1 trailer, 2 two-wheeled, 3 tractor
    int DriverWeightFront() const { return FrontAxleExtraKg; }
    int DriverWeightTotal() const { return VehicleExtraKg; }
    int VehicleCategory() const { return sharyo.記録簿; } // 0 自家用乗用 … 4 トレーラー, 9 none
    int BrakeUnit() const { return kensa.ブレーキ単位; }  // 0 kg, 1 N

    BookControls controls;
    BookSettings settings;
    CompletionSettings completion;
    int FormMode = 0;
    QDate today;
    QString dataDir; // where the item lists lie
};

// The registration number as the record book prints it, from the display-form vehicle ID (office,
// class, kana and serial separated by single blanks; class first when the shown ID differs).
QString RegNo_Text(const QString& carIdDisp, const QString& shownCarIdDisp);

// The names and weight allowances derived from the code lists: body shape (name, class, allowances), car
// name, class, fuel, use and private/business. Each lookup that finds nothing leaves its value as it is.
void Context_DeriveNames(RecordBookContext& ctx);

// Reads the job's records of the current visit and derives the names; false, with nothing read after
// the vehicle record, for a vehicle without a record-book style (kind 9). Throws RecordBookError when a
// record cannot be read.
bool Context_ReadJob(const QString& carIdDisp, RecordBookContext& ctx);

// The job's records read from the store (visit slot of its index row) and the derived values; the
// controls as the print screen would show them for a vehicle-data and acceptance print. Throws
// RecordBookError when a record cannot be read.
RecordBookContext Context_LoadJob(const QString& carIdDisp, const BookSettings& settings, const QDate& today);

} // namespace lm::recordbook
