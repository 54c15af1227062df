#pragma once
// Every print setting (PRTINIT.ini) in memory: record-book conditions, conformity-certificate
// conditions, form conditions, print offsets, stretch, paper, and the layout names and item-list counts
// worked out at the end of the load.

#include "settings/ini_reader.h"
#include "settings/prtinit_keys.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>

namespace lm::settings
{

// One sheet family of the OCR application forms: 0 registered vehicles, 1 light vehicles (2009 sheets).
struct OcrPrintSet {
    int Style = 0, ChassisDigitMode = 0, ChassisDigits = 7, ChassisForm = 2;
    int MidStyle = 0, MidChassisDigitMode = 1, MidFixed = 23, MidChassisForm = 0;
    int CityForm = 0, RegistrationForm = 1;
    QString OfficeName;
    QString Font = QStringLiteral("OCR丸ｺﾞｼｯｸP改");
    int ChassisDigitsOnly = 0;
};

inline constexpr std::array<float, 22> fullScale()
{
    std::array<float, 22> a{};
    for (float& v : a)
        v = 100;
    return a;
}

struct PrtIniSettings {
    QStringList PrtIniKey1, PrtIniKey2, HotekiPrtKey, PrtIniKey4;
    QStringList KirokuboPosKey, FormPosKey, ScaleKey, PaperDocKey;

    SectionValues cond1{141};             // [印字条件1] by key index
    SectionValues cond2{69};              // [印字条件2]
    SectionValues cond4{88};              // [印字条件4]
    std::array<int, 147> HotekiPrtFlag{}; // [印字条件3], kind × 21 + field

    QStringList KirokuboCompany; // 記録簿会社名0-4
    QStringList HotekiCompany;   // 保適会社名0-4
    int ProcessListKind = 0;     // 工程情報リストの種類
    QString BodyName;            // value of the customer body's key
    bool UserVariantA = false;
    bool UserVariantB = false;

    std::array<OcrPrintSet, 2> OcrPrtSet;
    QStringList OcrCompany, ExamineeName, ExamineeAddress, AttorneyName, AttorneyAddress;
    QStringList WeightTaxCompany, DmCompany, OcrCertPresets;
    std::array<std::array<int, 2>, 7> OcrRemarkExaminee{}; // per OCR sheet: remark, examinee

    std::array<float, 54> KirokuboPos{}, KirokuboPosPv{};
    std::array<float, 56> FormPos{};
    // Scales in percent; 100 until read, as for a key the file lacks (a zero scale would draw every item
    // at the page's corner).
    std::array<float, 22> PrtScale = fullScale(), PrtScalePv = fullScale();
    QString PaperPrinterName, PaperPrinterNamePv;

    // Lines of the item list of each use (index 1 乗用, 2 貨物, 3 事業用, 4 トレーラー): the main items, the
    // OBD line and the severe-condition lines. Mark lengths come from print::kirokuStyleLengths.
    std::array<int, 5> MarkItemCount{};
    bool NirinLayoutExists = false;

    int KirokuboKind() const { return cond1.I[prtinit::c1::kKirokuboKind]; }
    int KirokuboVersion() const { return cond1.I[prtinit::c1::kKirokuboVersion]; }
    int MarkMode(int kind) const { return cond1.I[12 + kind]; }
    // 1: compulsory-insurance data go to e-JIBAI ([印字条件4] eJIBAI連携); the small masters, the board's
    // menus and marks and the certificate screen follow it.
    int EJibaiLink() const { return cond4.I[prtinit::c4::kEJibaiLink]; }
    int SindanLimit() const { return cond4.I[prtinit::c4::kDiagnosisLimit]; }
    int VintraMode() const { return cond4.I[prtinit::c4::kVintraMode]; }
    // How the older-family screens are used: 0 and 1 print their sheets, 2 stores only; 1 also turns a
    // printed schedule's states into computed ones.
    int UsageMode() const { return cond4.I[prtinit::c4::kUsageMode]; }
    // The older-family combined sheet on the standard layout 愛車診断(整備) (not 0) or on 整備POS名 (0).
    int HyojunYoshiki() const { return cond4.I[prtinit::c4::kStandardSheet]; }
    QString RegisterLayout() const { return cond2.S[prtinit::c2::kRegisterLayout]; }        // 台帳POS名
    QString DiagnosisLayout() const { return cond4.S[prtinit::c4::kDiagnosisLayout]; }      // 整備POS名
    QString DmFrontLayout() const { return cond4.S[prtinit::c4::kDmFrontLayout]; }          // DM表POS名
    QString DmBackLayout() const { return cond4.S[prtinit::c4::kDmBackLayout]; }            // DM裏POS名
    QString AttorneyLayout() const { return cond4.S[prtinit::c4::kPowerOfAttorneyLayout]; } // 委任状POS名
    QString RequestLayout() const { return cond4.S[prtinit::c4::kRequestLayout]; }          // 依頼書POS名

    // A [印字条件1] value of these settings by its key.
    int cond1Int(prtinit::c1::Key key) const { return cond1.I.value(key); }

    void reset() { *this = PrtIniSettings{}; }
};
PrtIniSettings& prtIni();

// Adds `lines` to a layout file unless it holds `itemName` (the print layer's Layout_AddMissingItems, which
// sits above this layer): true when the lines were added.
using LayoutItemAdder =
    std::function<bool(const QString& layoutName, const QString& itemName, const QStringList& lines)>;

// Loads PRTINIT.ini. Bad values take their defaults and are shown in one message at the end; a missing
// item list counts 0 items and is reported the same way. The older record-book layouts and the group
// diagnosis layout get the items they lack through `addItems`; without one no layout file is changed.
void PrtIni_Read(const LayoutItemAdder& addItems = {});

// The built-in running-test text of [印字条件1] SMT走行テスト.
QString builtInRunningTestText();

} // namespace lm::settings
