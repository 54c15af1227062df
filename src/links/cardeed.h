#pragma once
// The scanner reader's record file CarDeedData.bin: fixed records of 2048 bytes numbered from 1, each
// one certificate as the reader read it. The conversion of a record into the certificate screen's
// values is a plain function; the screen then applies them through its code lists and field rules.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

namespace lm::links
{

inline constexpr int kCarDeedRecordSize = 2048;
// Byte offset of the taken flag inside a record ("1" once a job was registered from it).
inline constexpr int kCarDeedTakenOffset = 1635;

// One record of the file.
struct CarDeedRecord {
    QByteArray bytes; // kCarDeedRecordSize bytes

    // Text of a field (CP932; bytes that are no character are skipped).
    QString field(int offset, int length) const;
    // A field of digits as a whole number: 0 when it is blank, nothing when it holds anything but a whole
    // number that its digits can hold.
    std::optional<int> number(int offset, int length) const;
};

// The file of the reader's folder.
QString CarDeed_FilePath(const QString& readerFolder);

// Reads record `recordNo` (from 1); nothing when the file is missing or the record is not whole.
std::optional<CarDeedRecord> CarDeed_Read(const QString& file, int recordNo);
// Sets the taken flag of record `recordNo` by writing that one byte. True when done and also when the
// file does not exist; false after an error or for a record that the file does not hold (nothing is
// written then, the file never grows).
bool CarDeed_MarkTaken(const QString& file, int recordNo);

// The values of a record in the forms the certificate screen's fields take.
struct CarDeedValues {
    QString office;  // four characters, or "中古新規"
    QString classNo; // three characters
    QString kana;    // trimmed
    QString serial;  // half-width, right-aligned in four places
    QDate firstReg;  // first registration (day 1); null when no date
    bool monthUnstated = false;
    QDate expiry;        // expiry of the certificate
    QDate issueDate;     // the date the screen proposes the expiry from
    QString carName;     // trimmed name for the car-name normalisation
    QString bodyCode;    // trimmed three-character code
    QString bodyName;    // trimmed name for the body-shape normalisation
    QString designation; // "00000"
    QString category;    // "0000"
    QString userName, userAddress, ownerName, ownerAddress;
    QString userNameCode, userAddrCode, ownerNameCode, ownerAddrCode; // decimal, "" for none
    QString jijiCode, youtoCode, kindCode, fuelCode;                  // the reader's one-character codes
    QString chassis, model, engine;
    QString capacity; // a number or a formula such as "5+2/1.5"
    // ImNumber1 fields in the order they are set, with their values.
    std::vector<std::pair<int, int>> numbers;
    QString displacement;        // "#0.00"
    bool displacementKw = false; // the fuel code "6" shows the rated output in kW
    QString noiseYear;           // text of the noise-regulation year, "" for none
    // Why the record cannot be used (a number field that holds no number its digits can hold, a name,
    // address or chassis number longer than its box takes), naming the field and its text; empty when it
    // can. The other values are then not to be used.
    QString refusal;
};

// Converts a record; dates the calendar has no day for become no date.
CarDeedValues CarDeed_Values(const CarDeedRecord& record);
// The noise-regulation year named in the remarks ("" when they name none).
QString CarDeed_NoiseYear(const QString& remarks);

// Whose name and address fill the requester fields.
enum class RequesterParty { User = 0, Owner = 1, Blank = 2 };
struct RequesterFill {
    QString name, address;
    QString reqNameCode, reqAddrCode, userNameCode, userAddrCode;
};
// The requester fields and the four code texts: the user's fields are the screen's current texts; with
// codes not used every code text is empty; a user requester takes the user's address code for both.
RequesterFill CarDeed_Requester(const CarDeedValues& v, RequesterParty party, bool useCodes,
                                const QString& screenUserName, const QString& screenUserAddress);

// How the requester fields are filled after a read, by the site's settings: the requester (0 user,
// 1 owner, 2 blank, 3 the clerk chooses; others the user) and the certificate's codes (1 not used, 2 the
// clerk chooses, others used). No value: the screen asks the clerk.
struct RequesterChoice {
    std::optional<RequesterParty> party;
    std::optional<bool> useCodes;
};
RequesterChoice CarDeed_RequesterChoice(int requesterSetting, int useCodesSetting);

// Builds a record (tests and the companion simulator write files with it).
class CarDeedRecordWriter
{
public:
    CarDeedRecordWriter();
    CarDeedRecordWriter& text(int offset, int length, const QString& value);
    CarDeedRecord record() const { return rec_; }

private:
    CarDeedRecord rec_;
};

} // namespace lm::links
