#pragma once
// The bits of 進捗状況1 and 進捗状況2 that the vehicle intake reads or sets.

#include <cstdint>

namespace lm::intake::bits
{

// 進捗状況1
inline constexpr int32_t P1CertificateEntered = 0x1;     // certificate entry done
inline constexpr int32_t P1EquipmentEntered = 0x2;       // equipment entry done
inline constexpr int32_t P1AcceptanceInspection = 0x20;  // acceptance inspection done
inline constexpr int32_t P1ServicePlanKind = 0x200;      // inspection kind 3 (service plan)
inline constexpr int32_t P1DefaultItemsKept = 0x10000;   // the visit's item lists are not replaced
inline constexpr int32_t P1OcrPrinted = 0x400000;        // OCR form or power of attorney printed
inline constexpr int32_t P1InsuranceTallied = 0x800000;  // insurance tallied
inline constexpr int32_t P1ConformityIssued = 0x1000000; // conformity certificate issued
inline constexpr int32_t P1InsuranceEntered = 0x4000000; // insurance entry done

// 進捗状況2
inline constexpr int32_t P2Passenger = 0x1;
inline constexpr int32_t P2Goods = 0x2;
inline constexpr int32_t P2Business = 0x4;
inline constexpr int32_t P2Light = 0x8;
inline constexpr int32_t P2OnBoard = 0x10; // the vehicle entered the board
inline constexpr int32_t P2InsuranceIssue = 0x200;
inline constexpr int32_t P2TwoWheeled = 0x2000;
inline constexpr int32_t P2Trailer = 0x8000;
inline constexpr int32_t P2KindMask = int32_t(0xFFFF5FF0); // clears the kind bits
inline constexpr int32_t P2InspectionKind4 = 0x100000;
inline constexpr int32_t P2InspectionKind5 = 0x200000;
inline constexpr int32_t P2ElectronicCertificate = 0x800000;

} // namespace lm::intake::bits
