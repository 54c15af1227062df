#pragma once
// The e-JIBAI parameter file e_jibaiprm.ini: the application's keys of section BODY in their order, built
// from the screen's values and the code tables, the address and name parts, the telephone and postal
// parts, and the file written whole (CP932, its keys in order) for the launcher.

#include <QDate>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVector>
#include <functional>
#include <optional>

namespace lm::forms
{

using ParamKeys = QVector<QPair<QString, QString>>;

// The screen's values the file takes.
struct EJibaiValues {
    QString insurerTag; // the chosen insurer's e-JIBAI code
    QString carId;      // the job's vehicle ID in display form
    bool noPlates = false;
    bool usedNewPrint = false;
    QDate applied, start, expiry;
    QString chassis;                 // the chassis field
    QString periodText, periodValue; // the chosen period's text and value columns
    QString address, kana, name, phone, postal;
    bool kanaShown = false;
    QString cls; // the chosen insurance class
    QString specialUse, base;
    int islandKind = 0;
    QString carName;        // 車種DB of the vehicle record
    QString vehicleChassis; // 車台番号 of the vehicle record (the return file's name)
    QString returnDir;      // eJibaiReturnDir
    bool ossLink = false;
};

// The lookups the file needs; each throws DbError when its table cannot be read.
struct EJibaiLookups {
    std::function<std::optional<QString>(const QString& office)> officeCode; // M支局名
    std::function<std::optional<QString>(const QString& cls)> classCode;     // the premium table in use
    std::function<QString(const QString& name)> specialUseCode;              // 特種用途
    std::function<QString(const QString& name)> baseCode;                    // 本拠地
    std::function<QString(const QString& carName)> carNameOf;                // 車名(eJIBAI).ini
};

// The keys, or the reason nothing may be sent (a part that would be lost, a chassis number that cannot
// name the return file); a missing office or class is thrown as DbError (4) with its table.
struct ParamResult {
    ParamKeys keys;
    QString refusal;
};
ParamResult EJibaiParam_Keys(const EJibaiValues& v, const EJibaiLookups& lookups, const QString& classTable);

// The parts of an address or name of at most 15 full-width characters ("漢字住所１" …); `overflow` set
// when a fourth part would be needed.
ParamKeys EJibai_TextParts(const QString& key, const QString& text, bool& overflow);
// The telephone parts "電話番号１" to "電話番号３".
ParamKeys EJibai_PhoneParts(const QString& phone);
// The postal parts "郵便番号１", "郵便番号２".
ParamKeys EJibai_PostalParts(const QString& postal);

// The car name as e-JIBAI takes it: [車名変換] of the conversion file, else the name itself.
QString EJibai_CarName(const QString& iniFile, const QString& carName);

// Deletes the file and writes the keys into section BODY in one replacement. False when it could not be
// written.
bool EJibaiParam_Write(const QString& path, const ParamKeys& keys);

} // namespace lm::forms
