#pragma once
// The compulsory-insurance application's plain rules: the period and rate-kind lists, the end date of a
// period, the net premium, the island suffix of a base location, the class text the form prints, the
// class preselected from the vehicle's data, the hand-entered period rebuilt from two dates, the insurer
// and base-location lists, the certificate set an application fills, the checks before a save and the
// tally mark it stores.

#include <QDate>
#include <QString>
#include <QStringList>
#include <QVector>
#include <cstdint>
#include <optional>

namespace lm::forms
{

// The period list: code;months;text. Code 7 (該当ﾅｼ) opens the hand entry, 8 is a period entered by hand.
const QStringList& Period_Entries();
inline constexpr int kPeriodNone = 7;
inline constexpr int kPeriodByHand = 8;
// The hand-entered entry: "8;" + length + ";" + length + unit text.
QString Period_HandEntry(int length, const QString& unitText);
// The rate kinds: code;name (the code is the premium rows' 離島識別).
const QStringList& RateKind_Entries();

// The end of a period from its start: N calendar months (a day the month lacks becomes its last day, and
// a start on a month's last day ends on the last day of its month) or N days.
QDate Period_End(const QDate& start, int length, bool months);
// A saved period entered by hand, from its two dates: months when one month after the start is not later
// than the end, else days; the number of unit boundaries between the two.
struct HandPeriod {
    bool months = true;
    int length = 0;
};
HandPeriod HandPeriod_FromDates(const QDate& start, const QDate& end);

// The premium less the agency commission (the setting as a whole number, halves to even), never below 0.
double NetPremium(double premium, const QString& fee);
// The commission as the form shows it.
int Fee_Yen(const QString& fee);

// The base location's text for a rate kind: " 離島" added for the island kinds 1 and 3, a "離島"
// removed for 0 and 2 (full-width blanks half-width, trimmed). A rate kind outside 0-3 leaves it.
QString IslandSuffix(const QString& baseText, int rateKind);

// The two lines of the insurance class the form prints: the first 18 characters, half-width, blank runs
// single, split at the first blank; the markers (本土), (本島), (離島) blanked; each trimmed.
struct ClassLines {
    QString head, tail;
};
ClassLines ClassText_Split(const QString& classText);

// The vehicle's data the class preselection works with.
struct PreselectVehicle {
    bool towed = false;    // the body shape's code-list number is 1
    uint8_t use = 0;       // 用途
    uint8_t business = 0;  // 自事
    uint8_t sizeClass = 0; // ・種別: 0 普通, 1 小型, 2 軽, 3 大特
    int32_t load1 = 0, load2 = 0;
};
struct PreselectWords {
    QString w1, w2, w3;
};
PreselectWords Preselect_Words(const PreselectVehicle& v);
// Whether a class name (compared half-width, case-sensitive) passes the three words.
bool Preselect_Matches(const QString& className, const PreselectWords& w);
// The first class of the list that matches, -1 for none.
int Preselect_Find(const QStringList& classes, const PreselectWords& w);

// Whether an insurer's name (half-width, upper case) holds "JA".
bool Insurer_IsJa(const QString& name);
// The insurers of a form: on the JA form those with "JA" in the name, alone; on the standard form the
// others, each as its name, ";" and its formal name ("設定なし" when empty).
struct InsurerRow {
    QString name, formalName;
    QStringList agencyCodes; // 代理店コード１ to ４
    QString code;            // 損保会社コード
};
QStringList Insurer_Entries(const QVector<InsurerRow>& rows, bool ja);

// The base locations in use (each followed by ":" in the setting), then "該当なし".
QStringList BaseLocation_Entries(const QString& setting);

// Whether the application goes into certificate set 3: set 3 as stored is not blank.
bool CertSet_IsThree(const QString& holder3, const QString& certificate3, const QString& insurer3);

// What the checks before a save look at.
struct ApplicationEntries {
    bool ja = false;
    QString chassis;
    QString period, base, cls, insurer; // the codes (column 0) of the four lists
    QDate start, end, applied;
    double premium = 0, fee = 0, net = 0;
};
// The entries missing for an application, named as the screen labels them, in the screen's order.
QStringList Application_Missing(const ApplicationEntries& e);
// "未入力の項目があります。" and the missing entries' names for a missing entry, the amount message (its
// first line, LF, its second line) for a zero amount; empty when the entries may be saved.
QString Application_Check(const ApplicationEntries& e);

// The tally mark 集計識別 a save stores in print mode: 2 when the application is printed now or was
// printed before, 1 when it is only registered.
uint8_t TallyMark_ForSave(bool printNow, bool printedBefore);

} // namespace lm::forms
