#pragma once
// The bits of a job's step words by name (Fインデックス 進捗状況1 and 進捗状況2, and 汎用フラグ1), and the
// elements a merge of the words keeps whole: a code that several bits hold together (a stage verdict, the
// line reservation, the vehicle kind) is one element, every other bit an element of its own.

#include <array>
#include <cstdint>

namespace lm::steps
{

// Every bit of the two step words of a job (Fインデックス 進捗状況1 and 進捗状況2) by name. The words are
// stored as signed 32-bit numbers: test and change them through their unsigned value.
namespace prog1
{
inline constexpr uint32_t Registered = 0x1;        // certificate data entered
inline constexpr uint32_t Equipment = 0x2;         // equipment entered
inline constexpr uint32_t EquipmentSent = 0x4;     // equipment sent to the handheld terminal
inline constexpr uint32_t Instructions = 0x8;      // work instructions entered
inline constexpr uint32_t Parts = 0x10;            // replacement parts entered
inline constexpr uint32_t AcceptVisual = 0x20;     // acceptance visual check entered
inline constexpr uint32_t CompletionVisual = 0x40; // completion visual check entered
inline constexpr uint32_t MaintResults = 0x80;     // maintenance results entered
inline constexpr uint32_t MeasureKeys = 0x100;     // measurement keys entered
inline constexpr uint32_t SkInspection = 0x200;    // ＳＫ車検 (inspection kind 3)
inline constexpr uint32_t PreReserved = 0x400;     // pre-inspection reserved (also 0x4000)
inline constexpr uint32_t CompReserved = 0x800;    // completion inspection reserved (also 0x8000)
inline constexpr uint32_t PreSingle = 0x1000;      // pre-inspection reserved as a single test
inline constexpr uint32_t CompSingle = 0x2000;     // completion inspection reserved as a single test
inline constexpr uint32_t PreReserved2 = 0x4000;
inline constexpr uint32_t CompReserved2 = 0x8000;
inline constexpr uint32_t LineReservations = 0xFC00; // every reservation mark of the line
inline constexpr uint32_t BookVehicle = 0x10000;     // record book: vehicle data printed
inline constexpr uint32_t BookAccept = 0x20000;      // record book: acceptance visual check printed
inline constexpr uint32_t BookCompletion = 0x40000;  // record book: completion section printed
inline constexpr uint32_t InstrPrinted = 0x80000;    // work-instruction sheet printed
inline constexpr uint32_t PartsPrinted = 0x100000;   // replacement-parts list printed
inline constexpr uint32_t WeightTax = 0x200000;      // weight-tax slip printed
inline constexpr uint32_t OcrPrinted = 0x400000;     // OCR application printed
inline constexpr uint32_t InsurancePrinted = 0x800000;
inline constexpr uint32_t CertIssued = 0x1000000;  // conformity certificate printed
inline constexpr uint32_t DiagPrinted = 0x2000000; // diagnosis sheet printed
inline constexpr uint32_t CertEntered = 0x4000000; // conformity certificate data entered
inline constexpr uint32_t DiagEntered = 0x8000000; // diagnosis data entered
inline constexpr uint32_t PrePassed = 0x10000000;
inline constexpr uint32_t PreFailed = 0x20000000;
inline constexpr uint32_t CompPassed = 0x40000000;
inline constexpr uint32_t CompFailed = 0x80000000;
} // namespace prog1

namespace prog2
{
inline constexpr uint32_t KindPassenger = 0x1; // 乗
inline constexpr uint32_t KindGoods = 0x2;     // 貨
inline constexpr uint32_t KindBusiness = 0x4;  // 事
inline constexpr uint32_t KindLight = 0x8;     // 軽
inline constexpr uint32_t OnBoard = 0x10;      // the vehicle entered the board at intake (not read here)
inline constexpr uint32_t AcceptVisualGaps = 0x20;
inline constexpr uint32_t CompletionVisualGaps = 0x40;
inline constexpr uint32_t MaintGaps = 0x80;
inline constexpr uint32_t AcceptSheet = 0x100; // acceptance inspection registered on the record sheet
inline constexpr uint32_t InsuranceEntered = 0x200;
inline constexpr uint32_t InsuranceEJibai = 0x400;
inline constexpr uint32_t RequestsEntered = 0x800;
inline constexpr uint32_t RequestsPrinted = 0x1000;
inline constexpr uint32_t KindTwoWheel = 0x2000; // 二
inline constexpr uint32_t KeysFlagged = 0x4000;
inline constexpr uint32_t KindTrailer = 0x8000; // ト
// Every vehicle-kind bit: the intake clears them all before it sets the vehicle's own.
inline constexpr uint32_t KindMask =
    KindPassenger | KindGoods | KindBusiness | KindLight | KindTwoWheel | KindTrailer;
inline constexpr uint32_t OnLine2 = 0x10000;
inline constexpr uint32_t PreUnmeasured = 0x20000;
inline constexpr uint32_t CompUnmeasured = 0x40000;
inline constexpr uint32_t SideSlipDiagnosis = 0x80000; // the line's side-slip diagnosis was asked for
inline constexpr uint32_t Statutory = 0x100000;        // 法定点検 (inspection kind 4)
inline constexpr uint32_t OtherJob = 0x200000;         // その他 (inspection kind 5)
inline constexpr uint32_t BookMaint = 0x400000;        // record book: maintenance results printed
inline constexpr uint32_t ECert = 0x800000;
inline constexpr uint32_t ECertInspector = 0x1000000;
inline constexpr uint32_t ECertIssuer = 0x2000000;
inline constexpr uint32_t ECertUpload = 0x4000000;
inline constexpr uint32_t StickerUnconfirmed = 0x8000000;
// The same bit as the certificate screen sets it: issued as an electronic certificate (the board then asks
// whether its sticker was handed over).
inline constexpr uint32_t ECertIssued = StickerUnconfirmed;
inline constexpr uint32_t ECertError = 0x10000000;
} // namespace prog2

// 汎用フラグ1 of a job: the items of a single-test reservation, one bit each; in a whole-job reservation
// bit 0x10 says that the diesel smoke is measured numerically.
namespace general1
{
inline constexpr uint32_t SideSlip = 0x1;
inline constexpr uint32_t FrontBrake = 0x2;
inline constexpr uint32_t RearBrake = 0x4;
inline constexpr uint32_t Speedometer = 0x8;
inline constexpr uint32_t Exhaust = 0x10;
inline constexpr uint32_t Headlight = 0x20;
inline constexpr uint32_t ParkingBrake = 0x40;
inline constexpr uint32_t SeparateBrake = 0x80;
inline constexpr uint32_t Items = 0xFF;
inline constexpr uint32_t SmokeNumeric = 0x10;
} // namespace general1

// The codes of several bits of each step word, each merged as one element (Row_MergeWord): the verdict pair
// of each inspection stage and the line reservation in 進捗状況1, the vehicle kind in 進捗状況2.
inline constexpr std::array<uint32_t, 3> kProg1Codes{
    prog1::PrePassed | prog1::PreFailed, prog1::CompPassed | prog1::CompFailed, prog1::LineReservations};
inline constexpr std::array<uint32_t, 1> kProg2Codes{prog2::KindMask};

} // namespace lm::steps
