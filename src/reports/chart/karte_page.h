#pragma once
// The vehicle chart's customer and vehicle page as plain values: what each field shows after the load
// (certificate, car model, history of the five visits, insurance, memo), the entry rules of its editable
// fields (the dealer and address codes, the copy from the requester to the user, the formats that follow
// the kind and the body shape), and the save of the editable fields.

#include "base/era_dates.h"
#include "reports/chart/karte_data.h"
#include "store/db_error.h"

#include <QDate>
#include <QString>
#include <array>
#include <optional>

namespace lm::reports
{

// The page's fields by their control arrays (index as on the form; unused indexes stay empty).
struct KartePage {
    std::array<QString, 22> imText1; // 4-21 the certificate texts (14, 16, 17, 19 editable)
    std::array<QString, 22> tag1;    // the code texts of the code-named fields (4-8, 12)
    QString capacity;                // ImText3
    QString baseLocation;            // CSComboBox1(0): 使用の本拠の位置 as the intake stored it
    // ImNumber1 1-23; nothing for a value the car model's master does not hold (the field shows empty).
    std::array<std::optional<double>, 24> number1{};
    bool secondDims = false;                 // ImNumber1 14-16 shown above 7-9
    bool bracketValues = false;              // ImNumber1 20-23 shown above 1, 3, 4, 6
    QString kw = QStringLiteral("1");        // LvChoice1: "1" litres, "2" kW
    DateKind firstRegKind = DateKind::Month; // imDate1(1): the year alone or the month
    std::array<QDate, 3> date1;              // imDate1: issue, first registration, expiry
    std::array<QDate, 12> date2;             // ImDate2: 0-4 the visits, 6-8 certificate dates
    std::array<double, 6> mileage{};         // imNumber2 0-4 at each reception
    std::array<QString, 12> imText2;         // 0-2 insurance, 3-4 certificate, 5-8 editable
    std::array<QDate, 2> insurance;          // the period imText2(2) shows, from and to
    QString memo;                            // ImText6
};

// The page of the loaded vehicle (with the insurance fields only for a vehicle whose customer row has
// step bits) and its body-shape number.
KartePage Karte_FillPage(const KarteData& d, int kirokuboVersion);

// Leaving a code field: what the lookup gave. A text with other characters than digits, or of another
// length than a dealer (1-5) or address code (8, 9, 11, 12), is refused with the length message.
struct KarteCodeLookup {
    enum Kind { Nothing, Dealer, Address, Refused, Failed } kind = Nothing;
    QString name, address; // the dealer's name and address, or the address of the code
};
KarteCodeLookup Karte_CodeLookup(const QString& digits, int cityCodeDigits);
// The message of a refused code (title "住所ｺｰﾄﾞ不正").
QString Karte_CodeRefusedText();

// Whether Enter in the requester's address asks the postal lookup, and with which postal-code-only flag.
std::optional<bool> Karte_AddressEnter(const QString& address, const QString& tag,
                                       const QString& requesterCode);

// The editable fields the save stores.
struct KarteEdits {
    QString requester, requesterAddress, user, userAddress;
    QString postal, phone, mail, commonName, memo;
};
KarteEdits Karte_EditsOf(const KartePage& page);
// The fields as the chart's stored rows hold them (as loaded, or as the last save wrote them).
KarteEdits Karte_LoadedEdits(const KarteData& d);
// Writes the fields the user changed from the stored rows: into the customer row, and the common name
// into the car model (the vehicle's own car-model row, or one made from the chart's car model), each row
// read again inside the transaction so that every other column, and a field left unchanged, keeps what
// is stored now; nothing is written when nothing was changed. Then the common name into the car-model
// master of the vehicle's car name. 0 when committed (a failed master write is told the user), else the
// failing write's result, reported under "カルテ顧客車両データ書き込み"; `d` takes the stored rows only
// then.
DbResult Karte_SaveCar(KarteData& d, const KarteEdits& e);

} // namespace lm::reports
