#pragma once
// The set master セットマスター.mdb (table Mセット): named ready-made lists of work items and parts with
// quantities and the visual-inspection marks of a record-book form, applied to a job in one step.

#include "store/accessor_frame.h"

#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <optional>

namespace lm
{

constexpr int SetItemSlots = 31; // elements 0 to 30; items use 0 to 29
constexpr int SetItemsPerColumn = 15;

struct SetRec {
    QString テーブル名;
    uint8_t 種別 = 0;
    QString 受入目視記号;
    QString シビア目視記号;
    QString 完検目視記号;
    std::array<uint8_t, SetItemSlots> SagyoTblNo{};
    std::array<QString, SetItemSlots> SagyoCode;
    std::array<QString, SetItemSlots> SagyoName;
    int16_t SagyoCount = 0;                      // items whose code is set (found or not)
    std::array<bool, SetItemSlots> SagyoKnown{}; // the code was found in its master table
    std::array<uint8_t, SetItemSlots> BuhinTblNo{};
    std::array<QString, SetItemSlots> BuhinCode;
    std::array<float, SetItemSlots> BuhinQty{}; // -1: no quantity
    std::array<QString, SetItemSlots> BuhinName;
    int16_t BuhinCount = 0;
    std::array<bool, SetItemSlots> BuhinKnown{};
    QString OBD診断目視記号;
};

// ---- item columns -----------------------------------------------------------------------------------------

// One column group of items as stored: per item of the group with a code, the table number as two digits
// and the code in 15 characters (cut or blank-filled). nullopt for a table number above 99, which the
// two digits cannot hold.
std::optional<QString> SetItems_Pack(const std::array<uint8_t, SetItemSlots>& tblNo,
                                     const std::array<QString, SetItemSlots>& code, int group);
// Reads a stored column into the elements of group `group`.
void SetItems_Unpack(const QString& text, int group, std::array<uint8_t, SetItemSlots>& tblNo,
                     std::array<QString, SetItemSlots>& code);
// Quantities of one group as "00.0" numbers, one per part of the group with a code, in the order of the
// codes: a part without a quantity (-1) keeps its place as four blanks, so later quantities stay with
// their parts. Values outside 0 to 99.9 are refused (nullopt).
std::optional<QString> SetQty_Pack(const std::array<QString, SetItemSlots>& code,
                                   const std::array<float, SetItemSlots>& qty, int group);
void SetQty_Unpack(const QString& text, int group, std::array<float, SetItemSlots>& qty);

// Names of the master tables of an item: M目視nn for table numbers 80 to 82, else M作業nn; M部品nn.
QString SetMaster_WorkTable(uint8_t tblNo);
QString SetMaster_PartTable(uint8_t tblNo);

// The work and parts masters whose item names a read fetches; empty: the files the operating settings
// name (SagyoMstFile / BuhinMstFile), by default 作業マスター.mdb and 部品マスター.mdb.
struct SetMasterFiles {
    QString sagyo;
    QString buhin;
};

// Whether two patterns store the same (category, marks, the items' tables and codes, the quantities); the
// item names come from the masters and are not compared.
bool SetRec_SameStored(const SetRec& a, const SetRec& b);

// The pattern テーブル名 as stored now, read inside the caller's workspace transaction (without the item
// names): nullopt when there is none. A failure is reported as the accessor reports it and thrown as
// WriteFailed.
std::optional<SetRec> SetMaster_Stored(const QString& テーブル名);

// Mode 0 reads the pattern テーブル名 with the names of its items, 1 adds or updates it, 4 deletes it.
// No result for a missing pattern (0). Runs inside the caller's workspace transaction when it writes.
DbResult SetMaster_Access(int mode, SetRec& rec, int& ShowMsg, NotFoundFlag ShowNotFound = std::nullopt,
                          const SetMasterFiles& files = {});

// The save of a pattern the set-pattern screen edits, inside the caller's workspace transaction: the
// pattern of rec.テーブル名 is read again and handed to `refusal` (nothing when none is stored); a text
// it returns refuses the save (`refused` takes it, nothing is written, DbOk). Otherwise `rec` is written
// (the accessor's result; a failing read throws WriteFailed).
DbResult SetMaster_Save(SetRec& rec, const std::function<QString(const std::optional<SetRec>& now)>& refusal,
                        QString& refused);

} // namespace lm
