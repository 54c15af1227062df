#pragma once
// The equipment screen as plain values: the job's records, the equipment items with their codes, enabled
// states, hints and messages, the set-pattern list and the marks it brings, the side-slip special case
// and the confirmation flags. The screen mirrors its widgets from this state; loading, the field rules,
// the pattern reaction and the save work on it alone, so they run without widgets.

#include "store/car_model_master.h"
#include "store/index_table.h"
#include "store/kensa_record.h"
#include "store/kokyaku_table.h"
#include "store/part_links.h"
#include "store/sagyo_buhin_table.h"
#include "store/set_master.h"
#include "store/sharyo_table.h"
#include "store/shashu_table.h"
#include "vehicle/model_rules.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <cstdint>
#include <memory>

namespace lm::soubi
{

// Settings the screen reads, taken once when it opens.
struct SoubiSettings {
    int HhcType = 0;
    int KirokuboVersion = 2;
    int KirokuboKind = 0;
    int MountHeightDetect = 1; // [ﾍｯﾄﾞﾗｲﾄ] 取り付け高さ検出
    int SingleLampRight = 1; // [ﾍｯﾄﾞﾗｲﾄ] 二輪1灯式: not 0, a single headlamp is measured as the right lamp
    int Sst4ws = 0; // [ｻｲﾄﾞｽﾘｯﾌﾟ] SST後輪検査(4WS), 0 unless the line kind is 4 or 7
    int SpeedoNew = 0; // [ｽﾋﾟｰﾄﾞﾒｰﾀｰ] 速度計誤差新基準対応, 1 for line kinds 4 and 7
    std::array<double, 4> speedo{31.0, 44.4, 31.0, 42.5}; // lower, upper, lower2, upper2
    int BrakeTesters = 0;                                 // [ﾌﾞﾚｰｷ] 本体使用台数
    int GsmInstalled = 1, OpacityInstalled = 0, SmokeAverageDisplay = 1;
    std::array<int, 6> hc{1200, 7800, 3300, 300, 500, 2000};
    std::array<double, 6> co{4.5, 4.5, 4.5, 1, 2, 4.5};
    std::array<double, 6> smoke{50, 40, 35, 30, 25, 0};
    std::array<double, 6> absorption{2.76, 1.62, 1.27, 1.01, 0.8, 0.5};
    std::array<double, 6> threshold{2.2, 1.29, 1.01, 0.8, 0.64, 0.4};
    double sideSlip = 5.0, sideSlipOwn = 5.0; // 合格基準値, 合格基準値(社)
    int AutoPattern = 0;                      // セットパターン自動選択
    int SevereAuto = 1;                       // シビアコンディション自動反映
    int EcoCsvOut = 0;
    QString OrderNoTitleLong; // caption of the order-number item
    int OrderNoDigits = 0;    // 0: the shop uses no order numbers and the item is hidden
    bool NoLineLink = false;  // no inspection line is linked: the handheld terminal takes the reservation
    ExhaustRelation relation; // the fuels each exhaust regulation allows
    QString DataDir, DataBaseDir, CsvDataDir, BmpDir;

    // The values of the loaded settings.
    static SoubiSettings current();
};

// One code field: the shown name, the entry line (code in characters 1-5, number in 6-8), states.
struct CodeField {
    QString text;
    QString tag;
    bool enabled = true;
    bool frameEnabled = true;
    bool grey = false; // back colour button face
    QString hint;
    // The number in the first five characters of the tag; 0 when there is none.
    int code() const;
};

// Code field indexes.
enum Field : int { FLamps = 0, FSpeed = 1, FParking = 2, FAxles = 3, FExhaust = 4, FSeparate = 5 };
// Number field indexes.
enum Number : int {
    NRight = 0,
    NLeft = 1,
    NWheelbase = 2,
    NMileage = 3,
    NSstCentre = 4,
    NSstTol = 5,
    NOwnCentre = 6,
    NOwnTol = 7
};

struct SoubiState {
    SoubiSettings set;
    int FormMode = 0; // 0 entry, 1 send
    QString SbCarId;

    IndexRec index;
    KokyakuRec kokyaku;
    KensaRec kensa;
    SharyoRec sharyo;
    ShashuRec shashu;
    CarModelRec model, modelWork;
    SagyoRec sagyo;
    BuhinRec buhin;

    int ShapeKind = 0;
    QString FuelText;
    int32_t PrevMileage = 0;
    std::array<int, 4> MarkLen{};
    bool obd = false; // the kind and edition have an OBD item
    QString KindName;

    // Items.
    std::array<CodeField, 6> code;
    QString speedKind = QStringLiteral("速度検出");
    QString exhaustKind = QStringLiteral("エンジン");
    std::array<double, 8> num{};
    std::array<bool, 8> numEnabled{true, true, true, true, true, true, true, true};
    bool wheelbaseVisible = false;
    bool fourWs = false, fourWsEnabled = true;
    bool exhaustFrameEnabled = true;
    std::array<bool, 2> exhaustOpt{}; // 黒煙, オパシメータ
    std::array<bool, 2> exhaustOptEnabled{true, true};
    QString exhaustLabel;
    bool exhaustLabelEnabled = true;
    bool runTest = false, runTestEnabled = true;
    bool hUnmeasurable = false, hUnmeasurableEnabled = true;
    bool speedoEnabled = true;
    int speedoCode = 0;
    QString speedoLine, speedoCaption = QStringLiteral("速度計誤差判定");
    bool speedoFrameVisible = true;

    // Side-slip special case.
    bool sstFrameEnabled = true;
    bool sstAllowed = false;
    std::array<int, 2> sstDir{}; // statutory, in-house direction codes (0 none, 1 イン, 2 アウト)
    bool sstRowsEnabled = false;

    // Set patterns.
    QStringList patternCodes; // hidden codes in list order
    int patternPos = -1;      // -1: nothing chosen
    bool PatternReady = false;
    bool patternItemVisible = false;
    bool runTestInPatternPlace = false; // the road-test item moved up where the pattern list would be
    SetRec setPattern;
    bool setPatternRead = false;
    std::array<QString, 4> AcceptMarks, ResultMarks;
    QVector<PartLink> partLinks;
    QByteArray hhcFrame;

    std::array<bool, 15> Confirmed{};
    bool Loading = true;
    bool MileageEntered = false;
    bool ApplyPattern = false;
    bool PatternMissing = false;
    // Step bits the register step adds to or drops from the stored words with this save.
    uint32_t addBits1 = 0, dropBits1 = 0, addBits2 = 0, dropBits2 = 0;
    bool Severe = false;
    // The screen as it stood once opened (Soubi_Open): what its boxes showed, against which the save
    // judges what the clerk changed.
    std::shared_ptr<const SoubiState> opened;

    QString patternCode() const
    {
        return patternPos >= 0 && patternPos < patternCodes.size() ? patternCodes[patternPos] : QString();
    }
    bool diesel() const { return model.・燃料種類 == 1 || model.・燃料種類 == 8; }
};

// Step bits tested as unsigned words.
inline bool hasBits(int32_t word, uint32_t mask)
{
    return (uint32_t(word) & mask) != 0;
}

} // namespace lm::soubi
