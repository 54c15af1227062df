#pragma once
// The record sheet as plain values: the job's records, the item groups of the record-book style with
// their labels and name boxes, the mark strings, the work and parts lists, the entry fields and the
// flags of the open sheet. The screen mirrors its widgets from this state; opening, mark entry, list
// commands and registration work on it alone, so they run without widgets.

#include "store/car_model_master.h"
#include "store/hoken_table.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/line_records.h"
#include "store/part_links.h"
#include "store/service_table.h"
#include "store/set_master.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"

#include <QDate>
#include <QRect>
#include <QString>
#include <QVector>
#include <array>
#include <cstdint>
#include <optional>

namespace lm::seibi
{

// Input modes of the sheet.
enum InputMode : int { ModeSiji = 0, ModeBuhin = 1, ModeMokushi = 2, ModeSeibi = 3, ModeIrai = 4 };

constexpr int kGroupCount = 7;
constexpr std::array<int, kGroupCount> kGroupStart = {0, 140, 150, 173, 180, 210, 220};
constexpr int kItemSlots = 230; // item positions 0 to 229 of every label and box array
constexpr int kListRows = 120;

// The control arrays that carry items: the labels on the maintenance picture (Label2), on the
// severe-condition picture (Label3), the trailers' backing labels (Label6) and the labels of the
// other-items tab (Label10); the name boxes likewise.
enum class LabelArray { None, Label2, Label3, Label6, Label10 };
enum class BoxArray { None, imText2, ImText3, imText10 };
constexpr int kLabelArrays = 5;
constexpr int kBoxArrays = 4;

// The surface an item array lies on: the maintenance picture, the severe-condition picture (Label3,
// ImText3), the other-items tab's frame (Label10, imText10).
enum class SheetSurface { Maintenance, SevereCondition, OtherItems };
inline SheetSurface Item_Surface(LabelArray a)
{
    return a == LabelArray::Label3    ? SheetSurface::SevereCondition
           : a == LabelArray::Label10 ? SheetSurface::OtherItems
                                      : SheetSurface::Maintenance;
}
inline SheetSurface Item_Surface(BoxArray a)
{
    return a == BoxArray::ImText3    ? SheetSurface::SevereCondition
           : a == BoxArray::imText10 ? SheetSurface::OtherItems
                                     : SheetSurface::Maintenance;
}
// The backing labels lie under the item labels and take no click.
inline bool Label_IsBacking(LabelArray a)
{
    return a == LabelArray::Label6;
}
// The name boxes of the two pictures, whose entry the pop-up name list follows.
inline bool Box_OnPicture(BoxArray a)
{
    return a == BoxArray::imText2 || a == BoxArray::ImText3;
}

// One item label: caption, back colour (0x00BBGGRR), Tag, placement (twips) and whether it exists.
struct ItemLabel {
    bool loaded = false;
    bool visible = true;
    QString caption;
    uint32_t colour = 0xE0E0E0;
    QString tag;
    QRect place; // twips, from the top-left corner of the picture (or frame)
    double fontSize = 11;
    int border = 0;
};

// One item-name box.
struct ItemBox {
    bool loaded = false;
    bool visible = true;
    QString text;
    QString tag; // the master entry's code line, WorkCodeDigits wide plus a three-digit number
    uint32_t colour = 0xE0E0E0;
    QString toolTip;
    QRect place;
    int maxLength = 50;
    // The colour and tip the box shows again when it loses the focus, each box its own.
    uint32_t colourBeforeFocus = 0xE0E0E0;
    QString toolTipBeforeFocus;
};

// A row of the work list: 番号, コード, 記号 (shown mark), 作業名, 処置 (word) and the mark code beside it.
struct SagyoRow {
    int no = 0;
    QString code;
    QString mark;
    QString name;
    QString treat;
    QString markCode;
    bool operator==(const SagyoRow&) const = default;
};

// A row of the parts list: 番号, コード, 部品名, 数量, 識別 (word), and the classification code the row
// was loaded or added with, which it is stored back with.
struct BuhinRow {
    int no = 0;
    QString code;
    QString name;
    float qty = 0;
    QString kind;
    QString kindCode;
    bool operator==(const BuhinRow&) const = default;
};

// The entry fields of the dates, mileage, tyre and pad tabs (controls named as on the screen).
struct SheetFields {
    std::array<QDate, 3> imDate1{}; // 点検日, 整備日, 検査日; a null date is empty
    std::array<bool, 3> imDate1Enabled{true, true, true};
    std::array<double, 31> ImNumber1{}; // 2 check mileage, 3 inspection mileage, 7-30 tyre and pad values
    std::array<bool, 31> ImNumber1Enabled{};
    int SSCheck3 = 0; // odometer replaced
    QString SSCheck3Tag;
    bool SSCheck3Enabled = true;
    std::array<int, 28> iCheck2{}; // 0-23 新品 checks, 24-27 double tyres
    std::array<bool, 28> iCheck2Enabled{};
    std::array<bool, 4> SSOption1{}; // 0/1 tyres 点検時/整備時, 2/3 pads
    std::array<QString, 4> SSOption1Tag;
    std::array<bool, 4> SSOption1Enabled{true, true, true, true};
    std::array<QString, 2> ImText4; // layout 15: special structures and advice as free texts
    std::array<QString, 43> Label1; // captions of the tyre and pad labels (11-42)
    std::array<bool, 43> Label1Enabled{};
    std::array<bool, 20> SSFrame1Enabled{}; // axle frames 11-14 (tyres) and 16-19 (pads)
    QString tyreFrameCaption = QStringLiteral("【 タイヤの残溝 】");
    std::array<bool, 5> tabVisible{true, true, true, true, true};
    SheetFields()
    {
        ImNumber1Enabled.fill(true);
        iCheck2Enabled.fill(true);
        Label1Enabled.fill(true);
        SSFrame1Enabled.fill(true);
    }
};

// Settings the sheet reads, taken once when it opens (defaults as the settings files give them).
struct SheetSettings {
    int KirokuboVersion = 2;
    int KirokuboKind = 0;
    std::array<int, 5> MarkMode{}; // per record-book kind: 0 glyphs, else words
    int HhcType = 0;
    int AutoSiji = 1;         // 作業指示自動追加
    int AutoSijiBlank = 1;    // 作業指示自動追加記号
    int MarkInputLimit = 0;   // 目視記号入力制限
    int ResultsReentry = 0;   // 整備結果後の作業指示再入力
    int PartsInSiji = 0;      // 作業指示で交換部品を入力
    int Learning = 0;         // 学習機能(M作業とM部品)
    int WorkCodeDigits = 15;  // 作業ｺｰﾄﾞ桁数
    int PartCodeDigits = 15;  // 部品ｺｰﾄﾞ桁数
    int WorkMasterOrder = 1;  // 作業マスター表示順序
    int PartsMasterOrder = 1; // 部品マスター表示順序
    QString WorkTableDefault, PartsTableDefault;
    int LinkCpu = 0, LinkCpuKind = 0, WorkDataLink = 0, PartsDataLink = 0;
    QString LinkSystemName;
    QString OrderNoTitleLong;
    int OrderNoDigits = 0;
    int InstrHandwritten = 1;           // 作業指示手書記入
    int PartsHandwritten = 1;           // 交換部品手書記入
    int InstrMarkPrint = 0;             // 作業指示目視印字
    std::array<int, 3> WorkDateToday{}; // 作業日(点検), (整備), (検査)
    int DateOrderCheck = 1;             // 点検日と整備日と検査日の前後関係チェック
    int PadTiming = 3;                  // パッド残厚の印字タイミング
    int TwoWheelBrake = 1;              // MESINIT.ini [ﾌﾞﾚｰｷ] 二輪ﾌﾞﾚｰｷ
    QString DataDir, DataBaseDir, BmpDir, PosDir;
    QString SagyoMstFile = QStringLiteral("作業マスター.mdb");
    QString BuhinMstFile = QStringLiteral("部品マスター.mdb");

    // The values of the loaded settings.
    static SheetSettings current();
};

// The state of one open record sheet.
struct SheetState {
    SheetSettings set;
    int inputMode = ModeSiji;
    int bookMode = 0; // for the requests: the mode of the record-book screen that opened the sheet
    QString SheetCarId;
    bool FormLoading = true;
    bool ResultsOnOpen = false;
    bool PrintOpened = false;
    bool DataChanged = false;

    // Job records.
    IndexRec index;
    KokyakuRec kokyaku;
    SharyoRec sharyo;
    ShashuRec shashu;
    CarModelRec carModel;
    HokenRec hoken;
    KensaRec kensa;
    // The visit's lines as the sheet shows them, as stored before a dealer-host refresh (given back when
    // the sheet is abandoned), and as stored once the sheet opened (what a save compares its lines with).
    SagyoRec sagyo, storedSagyo, openedSagyo;
    BuhinRec buhin, storedBuhin, openedBuhin;
    // The vehicle and visit rows as the sheet would store them once it had opened (Sheet_TakeProposed):
    // what it proposed (today's dates, the visit's mileage, marks fitted to the style) is written only
    // where the row still stores what the sheet opened on.
    // Until then (a sheet not yet opened) the rows as read.
    std::optional<SharyoRec> proposedSharyo;
    std::optional<KensaRec> proposedKensa;
    ServiceRec service;
    ServiceEstRec serviceEst;
    SetRec setPattern;

    // Record-book style.
    QString MaintStyleName, SevereStyleName, MaintPosName, SeverePosName;
    std::array<int, kGroupCount> groupStart = kGroupStart;
    std::array<int, kGroupCount> groupCount{};
    std::array<LabelArray, kGroupCount> groupLabels{};
    std::array<BoxArray, kGroupCount> groupBoxes{};
    QSize severeFrame;      // SSFrame2(0) in twips; a zero width keeps the design width
    int picture2Height = 0; // twips; 0 keeps the design height
    bool otherItemsTab = false;
    int otherColumns = 1;

    // The item controls: every label and box array by item position.
    std::array<std::array<ItemLabel, kItemSlots>, kLabelArrays> labels;
    std::array<std::array<ItemBox, kItemSlots>, kBoxArrays> boxes;

    // Marks: the code strings per group and what the labels show.
    std::array<QString, kGroupCount> AcceptMarks, ResultMarks, MarkDisplay;
    QString MarkTextCodes, PopupMarkList;
    int CurGroup = 0, PopupGroup = 0;
    bool PairClickActive = false;

    // Lists.
    QVector<SagyoRow> sagyoRows;
    QVector<BuhinRow> buhinRows;
    int sagyoCurrent = -1, buhinCurrent = -1; // current rows of the two lists, -1 none
    bool SijiListChanged = false, SijiFirstEntry = false, BuhinFirstEntry = false;
    int Aux_SijiNew = 0, Aux_BuhinNew = 0;
    QVector<PartLink> partLinks;

    // The search boxes of the two masters: open or closed, and their text.
    std::array<bool, 2> searchBoxOpen{};
    std::array<QString, 2> searchText;

    // Visit values prepared by the opening.
    int32_t PrevMileage = 0, PrevInspMileage = 0;
    int BodyShapeClass = 0;
    bool MileageSyncing = false;
    SheetFields f;

    // Helpers.
    int kind() const { return sharyo.記録簿; }
    bool wordForm() const;
    bool resultsRegistered() const;
    ItemLabel& label(LabelArray a, int position);
    const ItemLabel& label(LabelArray a, int position) const;
    ItemBox& box(BoxArray a, int position);
    const ItemBox& box(BoxArray a, int position) const;
    // The label and box of item i of group g (nullptr when the group has none).
    ItemLabel* groupLabel(int g, int i);
    ItemBox* groupBox(int g, int i);
    // The group of a position within the groups' ranges (-1 when none).
    int groupOf(int position) const;
};

// Step bits of the job tested as unsigned words.
inline bool hasBits(int32_t word, uint32_t mask)
{
    return (uint32_t(word) & mask) != 0;
}

} // namespace lm::seibi
